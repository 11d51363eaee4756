#pragma once

#include <fstream>
#include <lua.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "headless/script/machine.h"

namespace fuzz {

/// Pushes the chunk of fuzz/NAME.lua, which error texts call by that path, whatever the working folder.
inline void LoadScript(lua_State* state, const std::string& name) {
    const std::string path = "fuzz/" + name + ".lua";
    std::ifstream file(FUZZ_DIR "/" + name + ".lua");
    if (!file)
        throw LuaError(("cannot read " + path).c_str());
    std::ostringstream text;
    text << file.rdbuf();
    const std::string chunk = std::move(text).str();
    if (luaL_loadbufferx(state, chunk.data(), chunk.size(), ("@" + path).c_str(), "t") != LUA_OK) {
        const lua::ScopedPop pop(state, 1);
        throw LuaError(lua_tostring(state, -1));
    }
}

/// Plays fuzz/NAME.lua as LevelRunner::RunFile plays a level, with `arguments` in `arg`, but under its path in the
/// repository, as the stage that it requires is: a fuzzer learns from what error texts it compares, and these then
/// hold no path of the machine.
inline void PlayScript(const std::string& name, const std::vector<std::string>& arguments = {}) {
    lua_State* state = lua::GetSeniorVM();
    {
        const headless::StackGuard guard(state);
        headless::PushGlobalTable(state, "package");
        lua_getfield(state, -1, "preload");
        LoadScript(state, "stage");
        lua_setfield(state, -2, "stage");
        lua_createtable(state, static_cast<int>(arguments.size()), 1);
        lua_pushstring(state, ("fuzz/" + name + ".lua").c_str());
        lua_rawseti(state, -2, 0);
        lua_Integer position = 0;
        for (const std::string& argument : arguments) {
            lua_pushlstring(state, argument.data(), argument.size());
            lua_rawseti(state, -2, ++position);
        }
        lua_setglobal(state, "arg");
    }
    LoadScript(state, name);
    headless::CallLevelScript(state, 0);
}

}  // namespace fuzz
