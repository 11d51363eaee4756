/*
 * Connects engine objects to their Lua side: it finds and calls script handlers, and gives access
 * to the tables that hold stored values. CreateLinkedTable attaches a script class to an actor
 * object. A handler call starts with PrepareHandlerCall, which leaves the search slots, the
 * function and the actor on the stack; further arguments go above them, and MakeHandlerCall then
 * runs the function. LuaSerializator moves single values between engine fields and a subtable of
 * its link.
 */
#include "binding/lua/table_link.h"

#include <lua.hpp>

#include "headless/kernel/entity_record.h"
#include "headless/kernel/game_code.h"
#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/native_call.h"

namespace lua {
namespace {

/// What the search for a handler leaves on the stack. It stays below the call, which is quicker than tidying it away.
enum SearchSlot { ERROR_DESCRIBER, ACTOR, NAME, STORAGE, STORED_VALUE, SCRIPT_CLASS, SEARCH_SLOT_COUNT };

/// Pushes a part of the actor object, and above it what that part itself holds under the name.
int PushOwnValue(lua_State* state, int firstSlot, headless::ActorPart part) {
    // Both ways out push exactly two values, so that the later slots keep their places.
    if (lua_getiuservalue(state, firstSlot + ACTOR, part) != LUA_TTABLE) {
        lua_pushnil(state);
        return LUA_TNIL;
    }
    lua_pushvalue(state, firstSlot + NAME);
    return lua_rawget(state, -2);
}

// A full lookup, metamethods included. It is a C function so that CallHandlerFunction can run it,
// and an error in a script's `__index` comes back as a LuaError.
int Index(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

/// Pushes what the table at `table` inherits under `name`. That may run a script, and so throw LuaError.
int PushInheritedValue(lua_State* state, int table, const char* name) {
    lua_pushcfunction(state, Index);
    lua_pushvalue(state, table);
    lua_pushstring(state, name);
    headless::CallHandlerFunction(state, 2, 1);
    return lua_type(state, -1);
}

/// Fills the slots above the actor's, and pushes what it has under `name`. Returns its type.
int PushHandler(lua_State* state, int firstSlot, const eg::Entity& owner, const char* name) {
    lua_pushstring(state, name);
    const int stored = PushOwnValue(state, firstSlot, headless::ACTOR_STORAGE);
    const int defined = PushOwnValue(state, firstSlot, headless::ACTOR_SCRIPT_CLASS);
    // A stored value hides the class's own, unless IsMethod accepts it; then only the class and
    // what it inherits count.
    if (stored != LUA_TNIL && !headless::IsMethod(state, firstSlot + STORED_VALUE)) {
        // Overwrites the class's value on top, so the result stands right above the search slots
        // here too.
        lua_copy(state, firstSlot + STORED_VALUE, -1);
        return stored;
    }
    // A class without a metatable inherits nothing, and the nil on top is then the result.
    if (defined != LUA_TNIL || !lua_getmetatable(state, firstSlot + SCRIPT_CLASS))
        return defined;
    // Removes the metatable and the nil, so that the inherited value lands in the nil's place.
    lua_pop(state, 2);
    const headless::GameCodeScope scope(&owner);
    return PushInheritedValue(state, firstSlot + SCRIPT_CLASS, name);
}

}  // namespace

void TableLinkBase::MakeHandlerCall(int argumentCount, int resultCount) {
    headless::CallHandlerFunction(GetSeniorVM(), argumentCount, resultCount);
}

void TableLinkBase::HandleCallError(const char* name, const LuaError& error) {
    headless::LogHandlerError(name, {}, error);
}

// 0 marks a value that is no table, as no Lua stack index is 0. An absolute index stays right
// while more is pushed.
ParameterTableLink::ParameterTableLink(lua_State* state, int index)
    : m_pState(state), m_iIndex(lua_istable(state, index) ? lua_absindex(state, index) : 0) {}

bool ParameterTableLink::MyTableToStack() const {
    if (m_iIndex != 0)
        lua_pushvalue(m_pState, m_iIndex);
    return m_iIndex != 0;
}

ObjectTableLink::ObjectTableLink(const com::qjstring& className, eg::Entity& owner)
    : m_sClassName(className), m_owner(owner) {}

ObjectTableLink::~ObjectTableLink() = default;

bool ObjectTableLink::CreateLinkedTable(const com::qjstring& path) {
    lua_State* state = GetSeniorVM();
    if (!state || !headless::PushActorObject(state, m_owner))
        return false;
    lua_pushglobaltable(state);
    // FindSubtable takes the global table off the stack when it fails, so the nil below takes its
    // place. That nil also replaces a class that was attached before.
    const bool found = FindSubtable(state, path);
    if (!found)
        lua_pushnil(state);
    lua_setiuservalue(state, -2, headless::ACTOR_SCRIPT_CLASS);
    lua_pop(state, 1);
    return found;
}

bool ObjectTableLink::PrepareHandlerCall(const char* name) {
    const int actorObject = m_owner.GetRecord().scriptObject;
    if (actorObject == 0 || !headless::CanCallHandlers())
        return false;
    lua_State* state = GetSeniorVM();
    // With firstSlot 1, the search fills 1 to 6, the function stands at 7, and the actor, its
    // first argument, at 8.
    const int firstSlot = lua_gettop(state) + 1;
    lua_pushcfunction(state, headless::DescribeError);
    lua_rawgeti(state, LUA_REGISTRYINDEX, actorObject);
    try {
        if (PushHandler(state, firstSlot, m_owner, name) == LUA_TFUNCTION) {
            lua_pushvalue(state, firstSlot + ACTOR);
            return true;
        }
    } catch (const LuaError& error) {
        HandleCallError(name, error);
    }
    // Reached when the value is no function or the search threw. The stack is back at its height
    // on entry, so after false there is nothing to call or to pop.
    lua_settop(state, firstSlot - 1);
    return false;
}

void ObjectTableLink::MakeHandlerCall(int argumentCount, int resultCount) {
    const headless::GameCodeScope scope(&m_owner);
    // The slot count tells how much of the search lies below the function.
    headless::CallPreparedHandler(GetSeniorVM(), SEARCH_SLOT_COUNT, argumentCount, resultCount);
}

void ObjectTableLink::HandleCallError(const char* name, const LuaError& error) {
    headless::LogHandlerError(m_sClassName + " handler " + name, m_owner.GetObjectString(), error);
}

bool ObjectTableLink::MyTableToStack() const {
    return GetSeniorVM() && headless::PushActorStorage(GetSeniorVM(), m_owner);
}

}  // namespace lua

namespace meta {

// Both directions go through here with the same path and name, so a value is looked for where it
// was written.
template <class T>
void LuaSerializator::Transfer(T& value, const com::qjstring& name) {
    if (IsWriting())
        lua::SetSubtableValue(m_link, m_sPath, name, value);
    else
        lua::GetSubtableValue(m_link, m_sPath, name, value);
}

void LuaSerializator::Serialize(mt::Angles& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(mt::Vector3& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(com::qjstring& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(float& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(u32& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(int& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(bool& value, const com::qjstring& name) { Transfer(value, name); }
void LuaSerializator::Serialize(eg::EntityRef& value, const com::qjstring& name) { Transfer(value, name); }

}  // namespace meta
