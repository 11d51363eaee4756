#pragma once

#include <lua.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "headless/kernel/entities.h"

// The script values that are the same in every run, and so can be put in order and saved.
namespace headless {

enum class ActorId : u32 {};
using Scalar = std::variant<bool, lua_Integer, lua_Number, com::qjstring, ActorId>;

/// Nothing for a table, a function and the like, and for an actor that is gone.
std::optional<Scalar> ToScalar(lua_State* state, int index);

struct ScalarPusher {
    void operator()(lua_Integer value) const { lua_pushinteger(state, value); }
    void operator()(lua_Number value) const { lua_pushnumber(state, value); }
    void operator()(ActorId id) const { lua::PushEntity(state, FindEntity(static_cast<u32>(id))); }
    void operator()(const auto& value) const { lua::PushValue(state, value); }

    lua_State* state;
};

/// Those keys of the table at `index` that are scalars, in order. Lua's own order differs from run to run.
std::vector<Scalar> GetScalarKeys(lua_State* state, int index);

/// Takes the place of `pairs`. It visits the scalar keys in order, and then the others.
int OrderedPairs(lua_State* state);

}  // namespace headless
