/*
 * Turns Lua values into a variant that can be compared, and uses it to walk a table in the same
 * order in every run. GetScalarKeys collects and sorts the keys that ToScalar accepts; PushKeyList
 * turns them back into Lua values and appends the rest. OrderedPairs builds that list once and
 * gives it to NextInOrder as an upvalue, together with the table and a position.
 */
#include "headless/script/scalars.h"

#include <algorithm>

#include "headless/script/actor_object.h"

namespace headless {
namespace {

// The upvalues of NextInOrder.
constexpr int WALKED_TABLE = lua_upvalueindex(1);
constexpr int KEY_LIST = lua_upvalueindex(2);
constexpr int KEYS_VISITED = lua_upvalueindex(3);

// `table` must be an absolute index, as the pushes here would shift a relative one.
void PushKeyList(lua_State* state, int table) {
    lua_newtable(state);
    lua_Integer count = 0;
    for (const Scalar& key : GetScalarKeys(state, table)) {
        std::visit(ScalarPusher{state}, key);
        lua_rawseti(state, -2, ++count);
    }
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        if (!ToScalar(state, -2)) {
            lua_pushvalue(state, -2);
            lua_rawseti(state, -4, ++count);
        }
    }
}

/// Passes over a key that has been cleared since the walk began.
int NextInOrder(lua_State* state) {
    // The position lives in the closure, so the call's own arguments are ignored. With keys a, b,
    // c and b cleared during the walk, the second call finds nil for b, pops both and returns c.
    for (lua_Integer position = lua_tointeger(state, KEYS_VISITED) + 1;
         lua_rawgeti(state, KEY_LIST, position) != LUA_TNIL; ++position) {
        lua_pushvalue(state, -1);
        if (lua_rawget(state, WALKED_TABLE) != LUA_TNIL) {
            lua_pushinteger(state, position);
            lua_replace(state, KEYS_VISITED);
            return 2;
        }
        lua_pop(state, 2);
    }
    // The nil that ended the list goes back as the key, which ends the script's loop.
    return 1;
}

}  // namespace

std::optional<Scalar> ToScalar(lua_State* state, int index) {
    if (lua_isboolean(state, index))
        return lua_toboolean(state, index) != 0;
    if (lua_isinteger(state, index))
        return lua_tointeger(state, index);
    // lua_isnumber would also accept the text "10", which has to stay a text.
    if (lua_type(state, index) == LUA_TNUMBER)
        return lua_tonumber(state, index);
    if (lua_type(state, index) == LUA_TSTRING)
        return lua::lua_values<com::qjstring>::get(state, index);
    if (const eg::Entity* entity = ToEntity(state, index); Exists(entity))
        return ActorId{entity->GetId()};
    return std::nullopt;
}

std::vector<Scalar> GetScalarKeys(lua_State* state, int index) {
    const int table = lua_absindex(state, index);
    std::vector<Scalar> keys;
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        if (const std::optional<Scalar> key = ToScalar(state, -2))
            keys.push_back(*key);
    }
    // Variants compare by alternative first, so the integer 10 comes before the number 2.5, and
    // both before any text.
    std::sort(keys.begin(), keys.end());
    return keys;
}

int OrderedPairs(lua_State* state) {
    constexpr int RESULT_COUNT = 3;
    constexpr int UPVALUE_COUNT = 3;
    lua_settop(state, 1);
    if (luaL_getmetafield(state, 1, "__pairs") != LUA_TNIL) {
        lua_pushvalue(state, 1);
        lua_call(state, 1, RESULT_COUNT);
        return RESULT_COUNT;
    }
    luaL_checktype(state, 1, LUA_TTABLE);
    // These pushes must keep the order of the upvalue constants: table, key list, position.
    lua_pushvalue(state, 1);
    PushKeyList(state, 1);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, NextInOrder, UPVALUE_COUNT);
    lua_pushvalue(state, 1);
    lua_pushnil(state);
    return RESULT_COUNT;
}

}  // namespace headless
