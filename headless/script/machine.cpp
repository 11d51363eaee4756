/*
 * Creates and closes the Lua state, and runs script functions under lua_pcall, turning their
 * errors into LuaError. CallHandlerFunction puts an error describer below the function and passes
 * on to CallPreparedHandler, which limits the nesting before CallProtected makes the call; level
 * scripts go straight to CallProtected. CanCallHandlers is to be asked before anything is pushed
 * for a handler, since it reserves the stack room and refuses during a silence or a runaway
 * recursion.
 */
#include "headless/script/machine.h"

#include <cstring>
#include <lua.hpp>

#include "binding/lua/global_event.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/game_code.h"
#include "headless/script/actor_object.h"
#include "headless/script/native_call.h"
#include "headless/script/scalars.h"

namespace headless {
namespace {

constexpr u32 MAX_HANDLER_NESTING = 32;
constexpr int HANDLER_STACK_ROOM = 28;

lua_State* s_pMainState = nullptr;
u32 s_uiSilences = 0;
u32 s_uiHandlerNesting = 0;
/// The nesting has hit its limit. No handler is called until it has unwound, or one that calls itself twice
/// would take an age to end.
bool s_bRunaway = false;

int Print(lua_State* state) {
    com::qjstring line;
    for (int i = 1, count = lua_gettop(state); i <= count; ++i) {
        line += i > 1 ? "\t" : "";
        line += luaL_tolstring(state, i, nullptr);
        lua_pop(state, 1);
    }
    *rtl::g_pLog << line << endl;
    return 0;
}

int DescribeErrorWithTraceback(lua_State* state) {
    DescribeError(state);
    // Level 1 leaves this function itself out of the traceback.
    luaL_traceback(state, state, lua_tostring(state, -1), 1);
    return 1;
}

/// Below the function lie `slotCount` values, of which the first describes errors. They go with the call.
void CallProtected(lua_State* state, int slotCount, int argumentCount, int resultCount) {
    // With one slot, two arguments and a height of 4, the function is at 2 and the describer at 4
    // - 2 - 1 = 1.
    const int firstSlot = lua_gettop(state) - argumentCount - slotCount;
    if (lua_pcall(state, argumentCount, resultCount, firstSlot) != LUA_OK) {
        // Pops the slots and the error value, but only after the exception has been built from
        // that value.
        const lua::ScopedPop pop(state, slotCount + 1);
        throw LuaError(lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "an error without a text");
    }
    if (resultCount != 0)
        lua_rotate(state, firstSlot, -slotCount);
    lua_pop(state, slotCount);
}

void InsertBelowCall(lua_State* state, lua_CFunction describe, int argumentCount) {
    lua_pushcfunction(state, describe);
    // With two arguments the index is -4, that of the function, so the describer lands just below
    // it.
    lua_insert(state, -argumentCount - 2);
}

}  // namespace

void StartScripts() {
    s_pMainState = luaL_newstate();
    if (!s_pMainState)
        throw std::bad_alloc();
    // Takes away the tables that PushGlobalTable leaves on the stack.
    const StackGuard guard(s_pMainState);
    luaL_openlibs(s_pMainState);
    lua_register(s_pMainState, "print", Print);
    lua_register(s_pMainState, "pairs", OrderedPairs);
    for (const char* category : {"ActorClasses", "CreatureClasses", "WeaponClasses"})
        PushGlobalTable(s_pMainState, category);
    InstallExportedFunctions();
}

void StopScripts() {
    // Needs the state to be still open, as releasing an object goes through the registry.
    ForEachPresent(GetEntitySlots(), ReleaseActorObject);
    // The pointer is cleared before lua_close starts, so finalizers that it runs find no main
    // state.
    if (s_pMainState)
        lua_close(std::exchange(s_pMainState, nullptr));
}

lua_State* GetMainState() { return s_pMainState; }

void PushGlobalTable(lua_State* state, const char* name) {
    lua_pushglobaltable(state);
    lua_pushstring(state, name);
    // A global of another type under this name is replaced by the new table.
    if (lua_rawget(state, -2) != LUA_TTABLE) {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushstring(state, name);
        lua_pushvalue(state, -2);
        lua_rawset(state, -4);
    }
    lua_remove(state, -2);
}

int DescribeError(lua_State* state) {
    // Numbers pass this test too. The copy matters, as lua_tostring below turns a number into a
    // string in place.
    if (lua_isstring(state, 1))
        lua_pushvalue(state, 1);
    else if (!luaL_callmeta(state, 1, "__tostring") || !lua_isstring(state, -1))
        lua_pushfstring(state, "a %s value was raised", luaL_typename(state, 1));
    const char* message = lua_tostring(state, -1);

    lua_Debug frame{};
    // Level 0 is this function. C functions have no current line and are skipped, so an error from
    // native code is placed at the script line that led to it.
    for (int level = 1; lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sl", &frame);
        if (frame.currentline <= 0)
            continue;
        // A message that already opens with the file, as in "a.lua:3: bad", is not given a second
        // position.
        if (std::strncmp(message, frame.short_src, std::strlen(frame.short_src)) != 0)
            lua_pushfstring(state, "%s:%d: %s", frame.short_src, frame.currentline, message);
        break;
    }
    return 1;
}

bool CanCallHandlers() {
    // Nesting is back at 0 only once the outermost handler has ended, so this is where a runaway
    // is over.
    if (s_uiHandlerNesting == 0)
        s_bRunaway = false;
    return s_pMainState && s_uiSilences == 0 && !s_bRunaway && lua_checkstack(lua::GetSeniorVM(), HANDLER_STACK_ROOM);
}

void CallHandlerFunction(lua_State* state, int argumentCount, int resultCount) {
    const GameCodeScope scope;
    InsertBelowCall(state, DescribeError, argumentCount);
    CallPreparedHandler(state, 1, argumentCount, resultCount);
}

void CallPreparedHandler(lua_State* state, int slotCount, int argumentCount, int resultCount) {
    if (s_uiHandlerNesting == MAX_HANDLER_NESTING) {
        s_bRunaway = true;
        // Removes slots, function and arguments, so that nothing is left on the stack, as after
        // any other failure.
        lua_pop(state, slotCount + 1 + argumentCount);
        throw LuaError("runaway recursion: handlers are nested too deeply");
    }
    const lua::Nesting nesting(s_uiHandlerNesting);
    CallProtected(state, slotCount, argumentCount, resultCount);
}

void CallLevelScript(lua_State* state, int resultCount) {
    InsertBelowCall(state, DescribeErrorWithTraceback, 0);
    CallProtected(state, 1, 0, resultCount);
}

void LogHandlerError(const com::qjstring& handler, const com::qjstring& owner, const LuaError& error) {
    *rtl::g_pError << "Script error in " << handler << (owner.empty() ? "" : " of ") << owner << ": " << error.what()
                   << endl;
}

// A count and not a flag, so that silences can overlap.
ScriptSilence::ScriptSilence() { ++s_uiSilences; }
ScriptSilence::~ScriptSilence() { --s_uiSilences; }

StackGuard::StackGuard(lua_State* state) : m_pState(state), m_iTop(lua_gettop(state)) {}

StackGuard::~StackGuard() { lua_settop(m_pState, m_iTop); }

}  // namespace headless
