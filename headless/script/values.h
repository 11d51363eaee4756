#pragma once

#include "binding/lua/stack.h"

namespace headless {

/// Throws a LuaError about the value at `index`. One that is an argument is named by its number.
[[noreturn]] void RefuseValue(int index, const com::qjstring& reason);
/// The same for a value of the wrong type.
[[noreturn]] void RefuseType(lua_State* state, int index, const char* expected);
/// "number expected, got string": what RefuseType says.
com::qjstring DescribeMismatch(lua_State* state, int index, const char* expected);

}  // namespace headless
