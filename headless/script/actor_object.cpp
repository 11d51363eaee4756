/*
 * Gives an entity one Lua userdata, with its storage, script class and members as user values. The
 * storage table is itself the metatable's __index, so Lua finds a stored key without a call; a
 * miss runs IndexBeyondStorage, which gets back from the storage to the object through ACTOR_MARK.
 * Writes go through NewIndex. A registry reference in the entity's record keeps the object alive
 * until ReleaseActorObject clears its pointer and drops the reference. KeptActorObjects takes
 * references of its own, so that objects can outlast their entities and be pointed at successors.
 */
#include "headless/script/actor_object.h"

#include <lua.hpp>

#include "headless/kernel/entities.h"
#include "headless/kernel/entity_record.h"
#include "headless/runtime/reflection.h"
#include "headless/script/machine.h"
#include "headless/script/native_call.h"

namespace headless {
namespace {

/// The bytes of the object.
struct ActorObject {
    const void* mark;
    eg::Entity* entity;  ///< Null once it is gone.
};

struct ScriptField {
    Native getter;
    Native setter;
};

// Only the addresses of these two matter.
const char ACTOR_MARK = 0;  ///< Tells the object from other user data; in the storage, it is the key of the object.
const char STORAGE_METATABLE_KEY = 0;

ActorObject* ToActorObject(lua_State* state, int index) {
    auto* object = static_cast<ActorObject*>(lua_touserdata(state, index));
    // The size is compared before the mark is read, so that a smaller block of other user data is
    // not read past its end.
    return object && lua_rawlen(state, index) == sizeof(ActorObject) && object->mark == &ACTOR_MARK ? object : nullptr;
}

/// Pops a member into the table below it, unless a derived class has one of that name.
void AddMember(lua_State* state, const char* name) {
    const bool hidden = lua_getfield(state, -2, name) != LUA_TNIL;
    // Pops the found value and the member with it, or just the nil, which leaves the member on top
    // for lua_setfield.
    lua_pop(state, hidden ? 2 : 1);
    if (!hidden)
        lua_setfield(state, -2, name);
}

void AddOwnMembers(lua_State* state, const meta::Table& table) {
    for (const lua::MethodEntry* method : meta::GetOwnItems<lua::MethodEntry>(table)) {
        PushMethod(state, {method->function, method->name});
        AddMember(state, method->name);
    }
    for (const lua::FieldEntry* entry : meta::GetOwnItems<lua::FieldEntry>(table)) {
        const char* name = entry->name.c_str();
        const meta::Field* field = meta::FindPropertyByName(&table, entry->name);
        // A field is user data and a method a function, and lookups tell them apart by that type.
        // The Native keeps the pointer `name`, so the entry has to live as long as this table.
        new (lua_newuserdatauv(state, sizeof(ScriptField), 0)) ScriptField{
            {entry->getter, name, Native::Side::GAME, field}, {entry->setter, name, Native::Side::GAME, field}};
        AddMember(state, name);
    }
}

// Built for the first object of a class and kept in the registry under the address of its meta
// table; later objects of the class share it.
void PushMembers(lua_State* state, const meta::Table* table) {
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, table) == LUA_TTABLE)
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    // Goes from the class up to its ancestors. AddMember keeps the first of a name, so this order
    // is what lets a derived class hide an inherited member.
    for (const meta::Table* owner = table; owner; owner = owner->GetParent())
        AddOwnMembers(state, *owner);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, table);
}

/// With the object at 1 and a key at 2: pushes the member of that name, and returns its type.
int PushMember(lua_State* state) {
    lua_getiuservalue(state, 1, ACTOR_MEMBERS);
    lua_pushvalue(state, 2);
    return lua_rawget(state, -2);
}

/// With the object at 1 and a key at 2: stores the value at `index` under it.
void Store(lua_State* state, int index) {
    lua_getiuservalue(state, 1, ACTOR_STORAGE);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, index);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

/// The storage's __index. A method goes into the storage, where Lua then finds it without a call.
int IndexBeyondStorage(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    // Lua passes the storage here, not the object. The object takes its place at 1, where
    // PushMember and Store expect it.
    lua_rawgetp(state, 1, &ACTOR_MARK);
    lua_replace(state, 1);
    const ActorObject* object = ToActorObject(state, 1);
    luaL_argexpected(state, object, 1, "actor");

    const int type = PushMember(state);
    if (type == LUA_TFUNCTION) {
        // The index has to be counted from the bottom, as Store pushes other values before it
        // reads this one. Fields are not stored, since each read has to run the getter.
        Store(state, lua_gettop(state));
        return 1;
    }
    if (type == LUA_TUSERDATA) {
        const auto* field = static_cast<const ScriptField*>(lua_touserdata(state, -1));
        // A field of an actor that is gone reads as nil.
        return object->entity ? CallNative(state, field->getter, object->entity) : 0;
    }
    if (lua_getiuservalue(state, 1, ACTOR_SCRIPT_CLASS) != LUA_TTABLE)
        return 0;
    lua_pushvalue(state, 2);
    // Not a raw access, so a script class can inherit through a metatable of its own.
    lua_gettable(state, -2);
    return 1;
}

int NewIndex(lua_State* state) {
    const ActorObject* object = ToActorObject(state, 1);
    luaL_argexpected(state, object, 1, "actor");
    // Anything but a script field is stored, even under the name of a method. The stored value is
    // found first from then on, so a script can override a method for one object.
    if (PushMember(state) != LUA_TUSERDATA) {
        Store(state, 3);
        return 0;
    }
    const auto* field = static_cast<const ScriptField*>(lua_touserdata(state, -1));
    // Puts the new value where the object was, so that the setter finds it as its first argument.
    lua_copy(state, 3, 1);
    return object->entity ? CallNative(state, field->setter, object->entity) : 0;
}

int ToText(lua_State* state) {
    const eg::Entity* entity = ToEntity(state, 1);
    lua::PushValue(state, entity ? entity->GetObjectString() : "an actor that is gone");
    return 1;
}

void SetFunction(lua_State* state, const char* key, lua_CFunction function) {
    lua_pushcfunction(state, function);
    lua_setfield(state, -2, key);
}

/// Pushes a storage for the object on top.
void CreateStorage(lua_State* state) {
    lua_newtable(state);
    lua_pushvalue(state, -2);
    // The way back from the storage to its object. The two refer to each other, which does not
    // keep them from being collected.
    lua_rawsetp(state, -2, &ACTOR_MARK);
    // One metatable serves the storages of all objects; it is made with the first.
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, &STORAGE_METATABLE_KEY) != LUA_TTABLE) {
        lua_pop(state, 1);
        lua_newtable(state);
        SetFunction(state, "__index", IndexBeyondStorage);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, LUA_REGISTRYINDEX, &STORAGE_METATABLE_KEY);
    }
    lua_setmetatable(state, -2);
}

/// Pushes the metatable for the object whose storage is on top.
void CreateMetatable(lua_State* state) {
    constexpr int KEY_COUNT = 4;
    lua_createtable(state, 0, KEY_COUNT);
    lua_pushvalue(state, -2);
    lua_setfield(state, -2, "__index");
    SetFunction(state, "__newindex", NewIndex);
    SetFunction(state, "__tostring", ToText);
    // What getmetatable gives a script in place of the real table.
    lua_pushliteral(state, "actor");
    lua_setfield(state, -2, "__metatable");
}

void CreateActorObject(lua_State* state, eg::Entity& entity) {
    // ACTOR_MEMBERS is the last part, so its number is also the count of user values.
    new (lua_newuserdatauv(state, sizeof(ActorObject), ACTOR_MEMBERS)) ActorObject{&ACTOR_MARK, &entity};
    PushMembers(state, entity.GetClassMetadata());
    lua_setiuservalue(state, -2, ACTOR_MEMBERS);
    CreateStorage(state);
    CreateMetatable(state);
    // The stack holds object, storage and metatable. Each call pops the top one, until luaL_ref
    // takes the object.
    lua_setmetatable(state, -3);
    lua_setiuservalue(state, -2, ACTOR_STORAGE);
    entity.GetRecord().scriptObject = luaL_ref(state, LUA_REGISTRYINDEX);
}

void PointObjectAt(lua_State* state, int reference, eg::Entity* entity) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    if (ActorObject* object = ToActorObject(state, -1))
        object->entity = entity;
    lua_pop(state, 1);
}

}  // namespace

// luaL_ref gives positive numbers for objects, so 0 is free to mean none.
bool HasActorObject(const eg::Entity& entity) { return entity.GetRecord().scriptObject != 0; }

bool PushActorObject(lua_State* state, eg::Entity& entity) {
    if (!HasActorObject(entity)) {
        // Concerns only the making: an object that exists is still pushed while its entity is
        // being destroyed.
        if (entity.GetRecord().life == eg::EntityRecord::Life::BEING_DESTROYED || !lua_checkstack(state, LUA_MINSTACK))
            return false;
        CreateActorObject(state, entity);
    }
    lua_rawgeti(state, LUA_REGISTRYINDEX, entity.GetRecord().scriptObject);
    return true;
}

bool PushActorStorage(lua_State* state, eg::Entity& entity) {
    if (!PushActorObject(state, entity))
        return false;
    lua_getiuservalue(state, -1, ACTOR_STORAGE);
    lua_remove(state, -2);
    return true;
}

void ReleaseActorObject(eg::Entity& entity) {
    // With no reference the Lua state is not touched, so this also works while the machine is
    // stopped.
    if (const int reference = std::exchange(entity.GetRecord().scriptObject, 0)) {
        lua_State* state = lua::GetSeniorVM();
        PointObjectAt(state, reference, nullptr);
        luaL_unref(state, LUA_REGISTRYINDEX, reference);
    }
}

bool IsActorObject(lua_State* state, int index) { return ToActorObject(state, index) != nullptr; }

eg::Entity* ToEntity(lua_State* state, int index) {
    const ActorObject* object = ToActorObject(state, index);
    return object ? object->entity : nullptr;
}

KeptActorObjects::KeptActorObjects() {
    lua_State* state = lua::GetSeniorVM();
    ForEachEntity([&](eg::Entity& entity) {
        // A second reference to the same object, which therefore survives when ReleaseActorObject
        // drops the first.
        if (HasActorObject(entity) && PushActorObject(state, entity))
            m_objects.emplace_back(entity.GetId(), luaL_ref(state, LUA_REGISTRYINDEX));
    });
}

KeptActorObjects::~KeptActorObjects() {
    for (const auto& [id, reference] : m_objects)
        luaL_unref(lua::GetSeniorVM(), LUA_REGISTRYINDEX, reference);
}

void KeptActorObjects::GiveBack() {
    for (auto& [id, reference] : m_objects) {
        eg::Entity* successor = FindEntity(id);
        // A successor that already has an object keeps it; the old one stays here until the
        // destructor lets it go.
        if (successor && !HasActorObject(*successor)) {
            PointObjectAt(lua::GetSeniorVM(), reference, successor);
            // The reference now belongs to the successor's record. luaL_unref ignores the
            // LUA_NOREF left here, so the destructor does not free it.
            successor->GetRecord().scriptObject = std::exchange(reference, LUA_NOREF);
        }
    }
}

}  // namespace headless

int lua::PutWeakObjectToStack(lua_State* state, meta::Reflected* object, const meta::Table* table) {
    const bool isEntity = object && table && table->IsKindOf(&eg::Entity::m_classMetaData);
    return isEntity && headless::PushActorObject(state, *static_cast<eg::Entity*>(object)) ? 1 : 0;
}
