#pragma once

#include <vector>

#include "engine/shooter/harpoon.h"

namespace headless {

/// Oldest first.
std::vector<const eg::Harpoon*> GetHarpoons();
void FlyHarpoons();

}  // namespace headless
