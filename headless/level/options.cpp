/*
 * Reads Lua tables strictly for script-facing functions. Lists and tables of named values are
 * walked by pushing one value at a time and calling a reader, which finds it at index -1. A
 * LuaError thrown by a reader is caught on the way out and rethrown with the item number or key in
 * front, so nested tables build up a path such as "'faces': item 2: item 1: ...".
 */
#include "headless/level/options.h"

#include <algorithm>
#include <lua.hpp>

#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/values.h"

namespace headless {
namespace {

/// Returns its index from the bottom.
int CheckTable(lua_State* state, int index) {
    if (!lua_istable(state, index))
        RefuseType(state, index, "table");
    // Every nested table needs stack slots of its own for the walk, so each level reserves them
    // before it pushes anything.
    if (!lua_checkstack(state, LUA_MINSTACK))
        throw std::bad_alloc();
    // A relative index such as -1 would mean another slot as soon as the walk pushes a key or a
    // value.
    return lua_absindex(state, index);
}

std::vector<com::qjstring> GetSortedKeys(lua_State* state, int table) {
    const StackGuard guard(state);
    std::vector<com::qjstring> keys;
    // lua_next visits keys in no set order, so they are gathered and sorted before anything is
    // read.
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        // A number is refused and not turned into a name, so a list with items is no table of
        // named values.
        if (lua_type(state, -2) != LUA_TSTRING)
            throw LuaError("a table of named values has a key that is no name");
        keys.push_back(lua::lua_values<com::qjstring>::get(state, -2));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void ReadNamedValue(lua_State* state, int table, const com::qjstring& key, const std::function<void()>& read) {
    const StackGuard guard(state);
    lua::PushValue(state, key);
    // The raw access passes over metamethods. The value replaces the key on top of the stack; for
    // an absent key `read` is not called.
    if (lua_rawget(state, table) == LUA_TNIL)
        return;
    try {
        read();
    } catch (const LuaError& error) {
        Options::Refuse(key, error.what());
    }
}

}  // namespace

eg::EntityRef StrictValue<eg::EntityRef>::get(lua_State* state, int index) {
    // Only nil and false are falsy in Lua, so they go on to ToEntity, while the number 0 is
    // refused like other values that are no actor.
    if (lua_toboolean(state, index) && !IsActorObject(state, index))
        RefuseType(state, index, "actor");
    return ToEntity(state, index);
}

void ForEachListItem(lua_State* state, int index, const std::function<void()>& read) {
    const int list = CheckTable(state, index);
    // The first nil ends the list: of {1, nil, 3} only the first item is read.
    for (int position = 1;; ++position) {
        const StackGuard guard(state);
        if (lua_rawgeti(state, list, position) == LUA_TNIL)
            return;
        try {
            read();
        } catch (const LuaError& error) {
            throw LuaError(com::qjstring(com::va("item %d: ", position)) + error.what());
        }
    }
}

void ForEachNamedValue(lua_State* state, int index, const std::function<void(const com::qjstring& key)>& read) {
    const int table = CheckTable(state, index);
    for (const com::qjstring& key : GetSortedKeys(state, table))
        ReadNamedValue(state, table, key, [&] { read(key); });
}

// Keeps an index and no copy, so the table must stay in its stack slot while the options are read.
// Index 0 is no valid Lua index and marks the left-out argument, for which Read does nothing.
Options::Options(lua_State* state, int index, std::initializer_list<const char*> keys)
    : m_pState(state), m_iIndex(lua::ValuePresent(state, index) ? CheckTable(state, index) : 0) {
    if (m_iIndex == 0)
        return;
    for (const com::qjstring& key : GetSortedKeys(state, m_iIndex)) {
        if (std::find(keys.begin(), keys.end(), key.view()) == keys.end())
            throw LuaError("unknown key '" + key + "'");
    }
}

void Options::Refuse(const com::qjstring& key, const com::qjstring& reason) {
    throw LuaError("'" + key + "': " + reason);
}

void Options::Read(const char* key, const std::function<void()>& read) const {
    if (m_iIndex != 0)
        ReadNamedValue(m_pState, m_iIndex, key, read);
}

}  // namespace headless
