#include "binding/lua/table_link.h"

#include <lua.hpp>

#include "headless/kernel/game_code.h"
#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/native_call.h"

namespace lua {
namespace {

/// Pushes a part of the actor object at `actor`, and above it what that part itself holds under `name`.
int PushOwnValue(lua_State* state, int actor, headless::ActorPart part, const char* name) {
    if (lua_getiuservalue(state, actor, part) != LUA_TTABLE) {
        lua_pushnil(state);
        return LUA_TNIL;
    }
    lua_pushstring(state, name);
    return lua_rawget(state, -2);
}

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

/// Whether the actor object at `actor`, the top, has that handler. It is then on top, above some scratch values.
bool FindHandler(lua_State* state, int actor, const char* name) {
    const int stored = PushOwnValue(state, actor, headless::ACTOR_STORAGE, name);
    if (stored != LUA_TNIL && !headless::IsMethod(state, -1))
        return stored == LUA_TFUNCTION;
    const int defined = PushOwnValue(state, actor, headless::ACTOR_SCRIPT_CLASS, name);
    if (defined != LUA_TNIL || !lua_getmetatable(state, -2))
        return defined == LUA_TFUNCTION;
    return PushInheritedValue(state, lua_absindex(state, -3), name) == LUA_TFUNCTION;
}

}  // namespace

void TableLinkBase::MakeHandlerCall(int argumentCount, int resultCount) {
    headless::CallHandlerFunction(GetSeniorVM(), argumentCount, resultCount);
}

void TableLinkBase::HandleCallError(const char* name, const LuaError& error) {
    headless::LogHandlerError(name, {}, error);
}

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
    const bool found = FindSubtable(state, path);
    if (!found)
        lua_pushnil(state);
    lua_setiuservalue(state, -2, headless::ACTOR_SCRIPT_CLASS);
    lua_pop(state, 1);
    return found;
}

bool ObjectTableLink::PrepareHandlerCall(const char* name) {
    if (!headless::HasActorObject(m_owner) || !headless::CanCallHandlers())
        return false;
    lua_State* state = GetSeniorVM();
    headless::PushActorObject(state, m_owner);
    const int actor = lua_gettop(state);
    try {
        const headless::GameCodeScope scope(&m_owner);
        if (FindHandler(state, actor, name)) {
            lua_copy(state, actor, actor + 1);
            lua_copy(state, -1, actor);
            lua_settop(state, actor + 1);
            return true;
        }
    } catch (const LuaError& error) {
        HandleCallError(name, error);
    }
    lua_settop(state, actor - 1);
    return false;
}

void ObjectTableLink::MakeHandlerCall(int argumentCount, int resultCount) {
    const headless::GameCodeScope scope(&m_owner);
    TableLinkBase::MakeHandlerCall(argumentCount, resultCount);
}

void ObjectTableLink::HandleCallError(const char* name, const LuaError& error) {
    headless::LogHandlerError(m_sClassName + " handler " + name, m_owner.GetObjectString(), error);
}

bool ObjectTableLink::MyTableToStack() const {
    return GetSeniorVM() && headless::PushActorStorage(GetSeniorVM(), m_owner);
}

}  // namespace lua

namespace meta {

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
