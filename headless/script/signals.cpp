/*
 * Keeps script functions in the Lua registry, one list for each signal id, and calls them when the
 * engine fires that signal. AddSignalListener appends to a list. FireEvent goes to TellListeners,
 * which finds the list and has Tell push the sender and the arguments for one function after
 * another. Tell catches and logs a listener's LuaError, so the loop can go on to the next.
 */
#include "headless/script/signals.h"

#include <algorithm>
#include <lua.hpp>

#include "binding/signal_names.h"
#include "engine/kernel/signals.h"
#include "headless/kernel/game_code.h"
#include "headless/script/machine.h"

namespace headless {
namespace {

/// In the registry: for each signal, the list of its listeners.
constexpr const char* LISTENERS_KEY = "signal listeners";

/// The signals that some class gives: the engine's own, and the teleport's. A class's table names the messages that
/// it takes, but not the signals that it gives.
constexpr std::string_view GIVEN_SIGNALS[] = {
    eg::signals::evt_entered,      eg::signals::evt_left,          eg::signals::evt_turn_on,
    eg::signals::evt_turn_off,     eg::signals::evt_banned_on,     eg::signals::evt_banned_off,
    eg::signals::evt_dangerous_on, eg::signals::evt_dangerous_off, mvx::signals::evt_teleported,
};

template <class T>
bool PushIfHeld(lua_State* state, const xti::variant& value) {
    const T* held = value.GetIf<T>();
    return held && lua::lua_values<T>::put(state, *held) != 0;
}

template <class... Types>
void PushAnyOf(lua_State* state, const xti::variant& value) {
    // The fold stops at the first type that fits, and nil stands in when none does. So each
    // argument takes exactly one stack slot, as the argument count in Tell requires.
    if (!(PushIfHeld<Types>(state, value) || ...))
        lua_pushnil(state);
}

/// Calls the listener on top of the stack.
void Tell(lua_State* state, const eg::Signal& signal) {
    lua::PushEntity(state, signal.sender);
    for (const xti::variant& argument : signal.arguments)
        PushAnyOf<bool, int, u32, float, com::qjstring, mt::Vector3, mt::Angles, eg::EntityRef>(state, argument);
    try {
        CallHandlerFunction(state, 1 + static_cast<int>(signal.arguments.size()), 0);
    } catch (const LuaError& error) {
        LogHandlerError(com::qjstring("a listener to ") + signal.id, {}, error);
    }
}

bool TellListeners(const eg::Signal& signal) {
    if (!CanCallHandlers())
        return false;
    lua_State* state = lua::GetSeniorVM();
    const StackGuard guard(state);
    // The second lookup runs only if the first gave a table, as indexing nil would raise a Lua
    // error.
    if (lua_getfield(state, LUA_REGISTRYINDEX, LISTENERS_KEY) != LUA_TTABLE ||
        lua_getfield(state, -1, signal.id) != LUA_TTABLE)
        return false;

    const GameCodeScope scope(signal.sender.Get());
    // Counted once, so a listener that is added during the loop waits for the next signal.
    const auto count = static_cast<lua_Integer>(lua_rawlen(state, -1));
    for (lua_Integer i = 1; i <= count && CanCallHandlers(); ++i) {
        lua_rawgeti(state, -1, i);
        Tell(state, signal);
    }
    // True says that the signal has a list, even if a listener failed.
    return true;
}

}  // namespace

void AddSignalListener(lua_State* state, const com::qjstring& signal, int index) {
    if (std::find(std::begin(GIVEN_SIGNALS), std::end(GIVEN_SIGNALS), signal.view()) == std::end(GIVEN_SIGNALS))
        throw LuaError("unknown signal '" + signal + "'");
    const StackGuard guard(state);
    // Made absolute before the two subtables are pushed above it.
    const int listener = lua_absindex(state, index);
    luaL_getsubtable(state, LUA_REGISTRYINDEX, LISTENERS_KEY);
    luaL_getsubtable(state, -1, signal.c_str());
    lua_pushvalue(state, listener);
    // With two listeners in the list, the new one goes to 3. A function that is added twice is
    // called twice.
    lua_rawseti(state, -2, static_cast<lua_Integer>(lua_rawlen(state, -2)) + 1);
}

}  // namespace headless

bool eg::MsgTarget::FireEvent(const Signal& signal) { return headless::TellListeners(signal); }
