#pragma once

#include "binding/qjstring.h"

namespace rtl {

/// How many scopes of that name have run to their end.
u32 GetProfileCount(const com::qjstring& name);

}  // namespace rtl
