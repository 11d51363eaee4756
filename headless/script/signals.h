#pragma once

#include "binding/lua/stack.h"

namespace headless {

/// The function at `index` hears that signal from every actor, after those that listen already. A signal that no
/// class gives is a LuaError.
void AddSignalListener(lua_State* state, const com::qjstring& signal, int index);

}  // namespace headless
