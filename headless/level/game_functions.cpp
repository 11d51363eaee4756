// What a level script can do with the game as a whole: its time, its saves and its console.

#include <cmath>
#include <lua.hpp>

#include "engine/kernel/managers.h"
#include "headless/kernel/game_code.h"
#include "headless/kernel/save_game.h"
#include "headless/level/functions.h"
#include "headless/level/level_runner.h"
#include "headless/level/options.h"
#include "headless/runtime/console.h"
#include "headless/script/values.h"

namespace headless {
namespace {

// Waiting runs whole frames and loading replaces the state of the level, so neither may start
// while game code is still in the middle of a call. A runner must exist as well.
void RequireLevelScript() {
    if (IsGameCodeRunning() || !LevelRunner::GetCurrent())
        throw LuaError("only from the level script itself, not from a handler");
}

int Wait(lua_State* state) {
    RequireLevelScript();
    lua::lua_values<float>::get(state, 1);  // Held to the rule for numbers, but waited for in full precision.
    LevelRunner::GetCurrent()->Wait(lua_tonumber(state, 1));
    return 0;
}

u32 Time() { return eg::g_pTimeManager->GetTime(); }

int Save(lua_State* state) {
    const std::string save = SaveLevel();
    // Pushed with its length, so zero bytes inside the save are kept.
    lua_pushlstring(state, save.data(), save.size());
    return 1;
}

int Load(lua_State* state) {
    RequireLevelScript();
    // Held in a local because LoadLevel works on a view of it. A wrong argument is refused outside
    // the `try` and stays a script error.
    const auto save = ReadText(state, 1);
    try {
        LoadLevel(save.view());
    } catch (const QJException& error) {
        // A save that cannot be loaded gives false and the reason, so the script can go on, in the
        // manner of Lua's own `io.open`.
        lua::PushValue(state, false);
        lua_pushstring(state, error.what());
        return 2;
    }
    lua::PushValue(state, true);
    return 1;
}

rtl::ConsoleVariable& RequireVariable(const com::qjstring& name) {
    rtl::ConsoleVariable* variable = rtl::FindConsoleVariable(name);
    if (!variable)
        throw LuaError("unknown variable '" + name + "'");
    return *variable;
}

com::qjstring GetVariable(const com::qjstring& name) { return RequireVariable(name).text; }

/// A number must be finite, as the seconds of `level.wait` must: its text would be "inf" or "-nan".
com::qjstring ReadVariableText(lua_State* state, int index, const com::qjstring& name) {
    // Booleans are handled first because lua_tostring returns null for them.
    if (lua_isboolean(state, index))
        return lua_toboolean(state, index) ? "1" : "0";
    // The exact type is asked for, since lua_isstring also accepts numbers and would let an
    // infinite one past the check below.
    if (lua_type(state, index) == LUA_TSTRING)
        return ReadText(state, index);
    if (lua_type(state, index) != LUA_TNUMBER)
        RefuseType(state, index, "string, number or boolean");
    if (!std::isfinite(lua_tonumber(state, index)))
        Options::Refuse(name, "not a finite number");
    // This turns the argument on the stack into a string in place, so it comes after the checks
    // that need the number.
    return lua_tostring(state, index);
}

int SetVariable(lua_State* state) {
    const com::qjstring name = ReadText(state, 1);
    rtl::ConsoleVariable& variable = RequireVariable(name);
    const com::qjstring text = ReadVariableText(state, 2, name);
    // Stays open during Set, so that code called on the change counts as game code.
    const GameCodeScope subscribers;
    // An empty text means that the variable took the value. Otherwise it is the reason for the
    // refusal.
    if (const com::qjstring refusal = variable.Set(text); !refusal.empty())
        Options::Refuse(name, refusal);
    return 0;
}

const LevelFunctions s_levelFunctions{
    "level", {{"wait", Wait}, {"time", lua::InvokeFunction<Time>}, {"save", Save}, {"load", Load}}};
const LevelFunctions s_consoleFunctions{"console", {{"get", lua::InvokeFunction<GetVariable>}, {"set", SetVariable}}};

}  // namespace
}  // namespace headless
