#pragma once

#include "engine/kernel/services.h"

namespace eg::Services {

/// Creates the registered services. One that is not ready is asked again for as long as others come up;
/// one that fails, or never gets ready, is reported.
void Start();
/// Destroys those that stand, the last first.
void Stop();

}  // namespace eg::Services
