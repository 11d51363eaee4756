// What a level script can do with any actor.

#include <lua.hpp>

#include "engine/kernel/managers.h"
#include "headless/animation/model.h"
#include "headless/kernel/classes.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/entity_record.h"
#include "headless/kernel/game_code.h"
#include "headless/level/functions.h"
#include "headless/level/options.h"
#include "headless/runtime/reflection.h"
#include "headless/script/actor_object.h"
#include "headless/script/signals.h"
#include "headless/script/values.h"

namespace headless {
namespace {

/// A table of properties is read and checked in full before the first is written.
using PropertyWrite = std::function<void(eg::Entity&)>;

// Reads the value on top of the script stack now and returns the write for later. The closure
// refers to the field instead of copying it, so the class table must outlive the write, as the
// static tables do.
template <class T>
PropertyWrite ReadPropertyValue(lua_State* state, const meta::TypedField<T>& field) {
    return [&field, value = StrictValue<T>::get(state, -1)](eg::Entity& entity) {
        field.SetValue(entity, value);
        entity.PropertyChanged(field);
    };
}

std::vector<PropertyWrite> ReadProperties(lua_State* state, int index, const meta::Table& table) {
    constexpr u32 READ_ONLY = meta::FIELD_COMPUTED | meta::FIELD_LOCKED;
    std::vector<PropertyWrite> writes;
    // While the visitor runs, the value that belongs to `name` is on top of the stack, where
    // ReadPropertyValue expects it.
    ForEachNamedValue(state, index, [&](const com::qjstring& name) {
        const meta::Field* field = FindProperty(table, name);
        if (!field)
            throw LuaError("unknown property of " + table.GetName());
        // Both flags must be set for a refusal. A field that is only computed or only locked can
        // be written.
        if ((field->GetFlags() & READ_ONLY) == READ_ONLY)
            throw LuaError("the property is read-only");
        // VisitField hands over the field with its value type, and that type selects the
        // StrictValue that checks the script's value.
        writes.push_back(meta::VisitField(*field, [&](const auto& typed) { return ReadPropertyValue(state, typed); }));
    });
    return writes;
}

void WriteProperties(eg::Entity& entity, const std::vector<PropertyWrite>& writes) {
    // One scope spans the whole batch, so setters and change notices all count as game code of
    // this entity.
    const GameCodeScope scope(&entity);
    for (const PropertyWrite& write : writes)
        write(entity);
}

// Class, properties and parent are all read before anything is created, so a bad argument leaves
// no actor behind.
int Spawn(lua_State* state) {
    const com::qjstring className = ReadText(state, 1);
    const meta::Table* table = FindActorClass(className);
    if (!table)
        throw LuaError("unknown class '" + className + "'");
    const auto writes = lua::ValuePresent(state, 2) ? ReadProperties(state, 2, *table) : std::vector<PropertyWrite>();
    eg::Entity* parent = lua::ValuePresent(state, 3) ? &ReadActor(state, 3) : nullptr;

    std::unique_ptr<eg::Entity> created = CreateEntity(*table);
    // Taken before the move below, which empties `created`. From then on the level owns the
    // entity.
    eg::Entity& entity = *created;
    AddToLevel(std::move(created), parent);
    try {
        // The properties are written before FinishSpawning, so that the last step of spawning
        // works with the script's values and not with the defaults.
        WriteProperties(entity, writes);
        FinishSpawning(entity);
    } catch (const std::exception&) {
        // The entity is already in the level at this point. Without this a failed spawn would
        // leave a half-made actor there.
        entity.Delete();
        throw;
    }
    return lua::PushEntity(state, &entity);
}

template <class T>
int PushProperty(lua_State* state, const eg::Entity& entity, const meta::TypedField<T>& field) {
    // The number of values pushed is passed up through Get, where it tells Lua how many results
    // there are.
    return lua::lua_values<T>::put(state, field.GetValue(entity));
}

int Get(lua_State* state) {
    const eg::Entity& entity = ReadActor(state, 1);
    const com::qjstring name = ReadText(state, 2);
    // The lookup starts from the metadata that the actor itself reports, so the properties on
    // offer depend on its class.
    const meta::Field* field = FindProperty(*entity.GetClassMetadata(), name);
    if (!field)
        Options::Refuse(name, "unknown property of " + entity.GetClassMetadata()->GetName());
    return meta::VisitField(*field, [&](const auto& typed) { return PushProperty(state, entity, typed); });
}

int Set(lua_State* state) {
    eg::Entity& entity = ReadActor(state, 1);
    WriteProperties(entity, ReadProperties(state, 2, *entity.GetClassMetadata()));
    // Called once after the whole batch, so the entity takes in all new values together.
    entity.UpdateProperties();
    return 0;
}

eg::EntityRef Find(const com::qjstring& name) {
    // Without an actor manager the result is an empty reference, not an error.
    return eg::g_pActorManager ? eg::g_pActorManager->FindByName(name) : nullptr;
}

int ActorExists(lua_State* state) {
    // An absent argument and an actor that is gone both give false, but a value of another type is
    // refused by ReadActorIfThere.
    lua::PushValue(state, lua::ValuePresent(state, 1) && Exists(ReadActorIfThere(state, 1)));
    return 1;
}

int Delete(lua_State* state) {
    eg::Entity* entity = ReadActorIfThere(state, 1);
    // Deleting an actor that is already gone does nothing, so a script may do it twice.
    if (!entity)
        return 0;
    // An entity that the level does not own belongs to some other object, which would lose its
    // part if a script deleted it.
    if (!entity->GetRecord().ownedByLevel)
        RefuseValue(1, entity->GetObjectString() + " is part of something else");
    entity->Delete();
    return 0;
}

/// A hit box that the victim's model lacks would only be a warning on its next tick. Without a model there is
/// nothing to check: the damage is dropped.
void CheckHitBox(eg::Entity& victim, int hitBox) {
    auto* holder = dynamic_cast<eg::AnimatedMeshHolder*>(&victim);
    const Model* model = holder ? Model::Of(holder->GetAnimatedMesh()) : nullptr;
    // A negative hit box passes unchecked. Past this point the number is not negative, so the cast
    // below keeps its value.
    if (!model || hitBox < 0)
        return;
    const u32 count = model->GetSkeleton().GetHitBoxCount();
    // With three hit boxes, 2 passes and 3 is refused with "0 to 2".
    if (static_cast<u32>(hitBox) < count)
        return;
    if (count == 0)
        Options::Refuse("hit_box", "the model has no hit boxes");
    Options::Refuse("hit_box", count == 1 ? com::qjstring("the model has only hit box 0")
                                          : com::va("the model has only hit boxes 0 to %u", count - 1));
}

int Damage(lua_State* state) {
    eg::Entity& victim = ReadActor(state, 1);
    const Options options(state, 2, {"amount", "type", "hit_box", "issuer"});
    eg::Damage damage;
    damage.amount = options.Require<float>("amount");
    // The fallbacks are the values that eg::Damage starts with, so only the amount has to be
    // given.
    damage.type = options.Get("type", damage.type);
    damage.hitBox = options.Get("hit_box", damage.hitBox);
    CheckHitBox(victim, damage.hitBox);
    // The one option fills both fields, so a script cannot name a source that differs from the
    // issuer.
    damage.issuer = damage.source = options.Get<eg::EntityRef>("issuer");

    const GameCodeScope scope(&victim);
    victim.MakeDamage(damage);
    return 0;
}

int Send(lua_State* state) {
    eg::Entity& receiver = ReadActor(state, 1);
    const com::qjstring message = ReadText(state, 2);
    const eg::MessageHandlerMetaItem* item = FindMessageHandler(*receiver.GetClassMetadata(), message);
    if (!item)
        throw LuaError(receiver.GetClassMetadata()->GetName() + " knows no message '" + message + "'");

    const GameCodeScope scope(&receiver);
    // The handler is called at once, with an empty sender, and what it returns becomes the
    // script's result.
    lua::PushValue(state, (receiver.*item->handler)({.sender = {}, .id = item->message}));
    return 1;
}

int On(lua_State* state) {
    const com::qjstring signal = ReadText(state, 1);
    // Checked here so that a wrong listener fails where the script registers it, and not when the
    // signal is sent.
    if (!lua_isfunction(state, 2))
        RefuseType(state, 2, "function");
    AddSignalListener(state, signal, 2);
    return 0;
}

// `find` has a plain C++ signature, from which InvokeFunction derives the reading and pushing. The
// others work on the script stack themselves.
const LevelFunctions s_functions{"level",
                                 {
                                     {"spawn", Spawn},
                                     {"get", Get},
                                     {"set", Set},
                                     {"find", lua::InvokeFunction<Find>},
                                     {"exists", ActorExists},
                                     {"delete", Delete},
                                     {"damage", Damage},
                                     {"send", Send},
                                     {"on", On},
                                 }};

}  // namespace
}  // namespace headless
