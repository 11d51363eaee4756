/*
 * Converts between Lua values and the engine's types. Each ReadValue checks the Lua type first and
 * hands a misfit to RefuseType or RefuseValue, which throw, so on a normal return the value has
 * been set. The PushValue overloads go the other way. Vectors and angles travel as tables with
 * three named keys, and ReadTriple and PushTriple use the same key lists. The table helpers at the
 * end use raw access, so they run no metamethods.
 */
#include "headless/script/values.h"

#include <algorithm>
#include <array>
#include <lua.hpp>

#include "headless/script/actor_object.h"
#include "headless/script/machine.h"

namespace headless {

// Only a positive index is an argument's number. For one such as -1 the reason stands alone.
void RefuseValue(int index, const com::qjstring& reason) {
    throw LuaError(index > 0 ? com::va("bad argument #%d (", index) + reason + ")" : reason);
}

void RefuseType(lua_State* state, int index, const char* expected) {
    RefuseValue(index, DescribeMismatch(state, index, expected));
}

// To Lua an actor is a userdata, which would tell a script's author little, so it is named apart.
com::qjstring DescribeMismatch(lua_State* state, int index, const char* expected) {
    return com::va("%s expected, got %s", expected,
                   IsActorObject(state, index) ? "actor" : luaL_typename(state, index));
}

}  // namespace headless

namespace lua {
namespace {

using Triple = std::array<float, 3>;
using TripleKeys = std::array<const char*, 3>;

constexpr TripleKeys VECTOR_KEYS{"x", "y", "z"};
constexpr TripleKeys ANGLES_KEYS{"roll", "pitch", "yaw"};

// Refuses a text such as "5", which lua_isnumber would accept.
double ReadNumber(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TNUMBER)
        headless::RefuseType(state, index, "number");
    return lua_tonumber(state, index);
}

Triple ReadTriple(lua_State* state, int index, const TripleKeys& keys, const char* typeName) {
    if (!lua_istable(state, index))
        headless::RefuseType(state, index, typeName);
    const headless::StackGuard guard(state);
    // The walk pushes keys and values, so it needs an absolute index. The messages still use the
    // index as given.
    const int table = lua_absindex(state, index);
    // A key that is left out stays 0: for a vector, {y = 2} reads as 0, 2, 0.
    Triple triple{};
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        // Must come before lua_tostring, which would turn a number key into a text in place and so
        // confuse lua_next.
        if (lua_type(state, -2) != LUA_TSTRING)
            headless::RefuseValue(index, com::va("the keys must be %s, %s and %s", keys[0], keys[1], keys[2]));
        const char* key = lua_tostring(state, -2);
        const auto* known = std::find(keys.begin(), keys.end(), std::string_view(key));
        if (known == keys.end())
            headless::RefuseValue(index, com::va("unknown key '%s' in %s", key, typeName));
        if (lua_type(state, -1) != LUA_TNUMBER)
            headless::RefuseValue(index, com::va("'%s': ", key) + headless::DescribeMismatch(state, -1, "number"));
        const auto component = static_cast<float>(lua_tonumber(state, -1));
        // Checked after the narrowing, since 1e300 is finite in Lua but not as a float.
        if (!std::isfinite(component))
            headless::RefuseValue(index, com::va("'%s' is not a finite number", key));
        triple[known - keys.begin()] = component;
    }
    return triple;
}

void PushTriple(lua_State* state, const Triple& triple, const TripleKeys& keys) {
    lua_createtable(state, 0, static_cast<int>(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        lua_pushnumber(state, triple[i]);
        lua_setfield(state, -2, keys[i]);
    }
}

}  // namespace

void ReadValue(lua_State* state, int index, bool& value) {
    // LUA_TNONE, LUA_TNIL and LUA_TBOOLEAN are -1, 0 and 1. So a missing argument and nil both
    // read as false, while the number 0 is refused.
    if (lua_type(state, index) > LUA_TBOOLEAN)
        headless::RefuseType(state, index, "boolean");
    value = lua_toboolean(state, index) != 0;
}

void ReadValue(lua_State* state, int index, int& value) { value = mt::ToInteger(ReadNumber(state, index)); }
/// A negative number would name another: -1 is no hit box, but it would read as 0, the first.
void ReadValue(lua_State* state, int index, u32& value) {
    const double number = ReadNumber(state, index);
    // Comes before the conversion, so -0.5 is refused as well.
    if (number < 0)
        headless::RefuseValue(index, "must not be negative");
    value = mt::ToInteger<u32>(number);
}
void ReadValue(lua_State* state, int index, float& value) { value = static_cast<float>(ReadNumber(state, index)); }

void ReadValue(lua_State* state, int index, com::qjstring& value) {
    if (lua_type(state, index) != LUA_TSTRING)
        headless::RefuseType(state, index, "string");
    std::size_t length = 0;
    // The length comes from Lua, so a text with zero bytes in it is measured and copied whole.
    const char* text = lua_tolstring(state, index, &length);
    if (length > com::qjstring::max_size)
        headless::RefuseValue(index, "the text is too long");
    value.assign(text, static_cast<u32>(length));
}

void ReadValue(lua_State* state, int index, mt::Vector3& value) {
    const auto [x, y, z] = ReadTriple(state, index, VECTOR_KEYS, "vector");
    value = {x, y, z};
}

void ReadValue(lua_State* state, int index, mt::Angles& value) {
    const auto [roll, pitch, yaw] = ReadTriple(state, index, ANGLES_KEYS, "angles");
    value = {roll, pitch, yaw};
}

void ReadValue(lua_State* state, int index, Fraction& value) {
    ReadValue(state, index, value.value);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(value.value >= 0 && value.value <= 1))
        headless::RefuseValue(index, "must be from 0 to 1");
}

void PushValue(lua_State* state, bool value) { lua_pushboolean(state, value); }
void PushValue(lua_State* state, int value) { lua_pushinteger(state, value); }
void PushValue(lua_State* state, u32 value) { lua_pushinteger(state, value); }
void PushValue(lua_State* state, float value) { lua_pushnumber(state, value); }
void PushValue(lua_State* state, const com::qjstring& value) { lua_pushlstring(state, value.data(), value.length()); }
void PushValue(lua_State* state, const mt::Vector3& value) {
    PushTriple(state, {value.x, value.y, value.z}, VECTOR_KEYS);
}

void PushValue(lua_State* state, const mt::Angles& value) {
    PushTriple(state, {value.roll, value.pitch, value.yaw}, ANGLES_KEYS);
}

void PushNil(lua_State* state) { lua_pushnil(state); }
void CreateEmptyTable(lua_State* state) { lua_newtable(state); }

// Starts from the table on top of the stack and replaces it with the one found, or pops it on
// failure. For "a.b", start goes from 0 to 2 to 4, which is past the size of 3 and ends the loop.
// An empty path gives the starting table itself.
bool FindSubtable(lua_State* state, const com::qjstring& path) {
    const std::string_view names = path.view();
    for (std::size_t start = 0; !names.empty() && start <= names.size() && lua_istable(state, -1);) {
        const std::size_t end = std::min(names.find('.', start), names.size());
        lua_pushlstring(state, names.data() + start, end - start);
        lua_rawget(state, -2);
        // Removes the parent, so that only the part reached so far stays on the stack.
        lua_remove(state, -2);
        start = end + 1;
    }
    // A name that leads to something other than a table ends the loop early and is caught here.
    const bool found = lua_istable(state, -1);
    if (!found)
        lua_pop(state, 1);
    return found;
}

// Expects the key on top and the table below it; the value takes the key's place.
void TableGet(lua_State* state) { lua_rawget(state, -2); }
// Expects table, key and value, and leaves only the table.
void TableSet(lua_State* state) { lua_rawset(state, -3); }
bool ValuePresent(lua_State* state, int index) { return !lua_isnoneornil(state, index); }
void StackPop(lua_State* state, int count) { lua_pop(state, count); }

}  // namespace lua
