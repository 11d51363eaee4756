#pragma once

#include <cstddef>

/// How often the process has asked for heap memory so far, from C++ or from Lua.
std::size_t CountAllocations();
