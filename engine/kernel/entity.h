#pragma once

#include <memory>
#include <vector>

#include "binding/log.h"
#include "binding/lua/methods.h"
#include "binding/lua/records.h"
#include "binding/math/shapes.h"
#include "binding/meta/table_pointers.h"
#include "engine/kernel/content.h"
#include "engine/kernel/damage.h"
#include "engine/kernel/signals.h"

namespace io {
class MemArchive;
}
namespace ph {
class DBodyAbstr;
}
namespace vm {
class VisualObject;
}

namespace eg {

class Movable;
struct EntityRecord;

/// Anything that a level holds. The engine owns it.
///
/// Script handlers may do anything, but the engine puts off what would pull the ground from under running
/// code: while any game code is on the stack no entity is destroyed and none but a new one gets a heavy
/// update, and an entity whose own code is on the stack gets no update at all.
class Entity : public Object, public meta::Reflected, public MsgTarget {
public:
    QJ_REFLECTED_RECORD;

    // The bits of the state word.
    static constexpr u32 STATE_TICKED = 0x1;
    static constexpr u32 STATE_SCRIPTED = 0x4000;  ///< Has been handed to a script.
    static constexpr u32 STATE_NO_SCRIPT_EVENTS = 0x100000;
    static constexpr u32 STATE_OF_CLASS = 0xFF000000;  ///< Left to its class, and saved with the rest.

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* storage) noexcept;

    /// It has its id from here on.
    Entity();
    ~Entity() override;

    virtual const meta::Table* RetrieveClassMetadata() const { return &m_classMetaData; }
    const meta::Table* GetClassMetadata() const { return m_pClass ? m_pClass : (m_pClass = RetrieveClassMetadata()); }

    u32 GetId() const { return m_uiId; }
    virtual const com::qjstring& GetName() const { return EMPTY_STRING; }
    virtual void SetName(const com::qjstring& /*name*/) {}
    /// For messages: "'Bot2::guard', " and three numbers.
    com::qjstring GetObjectString() const;
    void LogObjectInfo(rtl::Log& log) const override;

    u32 GetState() const { return m_uiState; }
    void SetStateBits(u32 bits, bool on) { m_uiState = on ? m_uiState | bits : m_uiState & ~bits; }
    void EnableTimeTick(bool on) { SetStateBits(STATE_TICKED, on); }

    u32 GetContent() const { return m_uiContent; }
    bool HasContent(u32 anyOf) const { return (m_uiContent & anyOf) != 0; }
    void SetContent(u32 content) { m_uiContent = content; }
    void SetContentBits(u32 bits, bool on) { m_uiContent = on ? m_uiContent | bits : m_uiContent & ~bits; }

    Entity* GetParent() const { return m_pParent; }
    const std::vector<Entity*>& GetChildren() const { return m_children; }
    /// Makes a new entity the last child; from then on the engine owns it.
    void Insert(Entity* child);
    /// Removes it and its children from the level, as soon as no game code runs.
    void Delete();
    /// `OnKilled`, then `Delete`.
    void KillEntity();

    virtual bool QueryBox(mt::Box3D& /*box*/) const { return false; }
    /// By default the box of `QueryBox`.
    virtual bool QueryObb(mt::Obb& box) const;
    virtual ph::DBodyAbstr* QueryPhysBody() { return nullptr; }
    virtual vm::VisualObject* QueryVisualObject() { return nullptr; }
    virtual Movable* QueryMovable() { return nullptr; }

    /// After the first update of a new entity; a loaded one gets `OnAfterLoading` instead.
    virtual void OnCreate() {}
    virtual void OnAfterLoading() {}
    virtual void OnKilled() {}
    /// Before it is destroyed, while it is still whole.
    virtual void OnDelete() {}
    /// Once a frame while STATE_TICKED is set.
    virtual void TimeTick() {}
    virtual void BinarySerialize(io::MemArchive& archive);

    void MakeDamage(const Damage& damage) { ApplyDamage(&damage); }
    virtual void ApplyDamage(const Damage* /*damage*/) {}

    /// Notes a write to a property; `UpdateProperties` then has the entity catch up.
    void PropertyChanged(const meta::Field& field);
    void UpdateProperties();
    /// By default the heavy update if it is called for, then the light one. The first update is heavy.
    virtual void OnUpdateProperties(bool heavy);
    /// Rebuilds what depends on its configuration.
    virtual void OnHeavyUpdate() {}
    /// Refreshes what depends on its pose.
    virtual void OnLightUpdate() {}
    /// Hears of a write at once, while the update may come later.
    virtual void OnPropertyChanged(const meta::Field& /*field*/) {}

    virtual void Ed_OnEnterEditor() {}
    virtual void Ed_OnLeaveEditor() {}

    /// Where its script events go; null if nowhere.
    virtual lua::ObjectTableLink* Lua_GetObjectLink() const { return nullptr; }
    virtual const com::qjstring& Lua_GetSubclassName() const { return EMPTY_STRING; }

    template <class... Args>
    void FireScriptEvent(const char* handler, const Args&... args) {
        if (lua::ObjectTableLink* link = GetEventLink())
            link->CallHandler(handler, args...);
    }
    /// What the handler answers, or `fallback` where none answers.
    bool AskScript(const char* handler, bool fallback) {
        if (lua::ObjectTableLink* link = GetEventLink())
            link->CallHandlerBool(handler, fallback);
        return fallback;
    }

    /// What the engine keeps about it.
    EntityRecord& GetRecord() const { return *m_pRecord; }

private:
    lua::ObjectTableLink* GetEventLink() const {
        return m_uiState & STATE_NO_SCRIPT_EVENTS ? nullptr : Lua_GetObjectLink();
    }

    std::unique_ptr<EntityRecord> m_pRecord;
    u32 m_uiId;
    u32 m_uiState = 0;
    u32 m_uiContent = 0;
    mutable const meta::Table* m_pClass = nullptr;
    Entity* m_pParent = nullptr;
    std::vector<Entity*> m_children;
};

/// Throws ActorPropertyNotFound, or meta::ActorPropertyBadTypeException.
template <meta::PropertyType T>
T GetActorProperty(const Entity& entity, const com::qjstring& name) {
    const meta::Field* field = meta::FindPropertyByName(entity.GetClassMetadata(), name);
    if (!field)
        throw ActorPropertyNotFound(entity.GetObjectString(), name);
    return field->GetTyped<T>(entity);
}

/// The box that an actor's "origin", "angles" and "scale" describe. Throws like GetActorProperty.
inline mt::Obb GetActorBox(const Entity& entity) {
    const auto origin = GetActorProperty<mt::Vector3>(entity, "origin");
    const auto angles = GetActorProperty<mt::Angles>(entity, "angles");
    return mt::Obb(mt::MatrixDirectTransform(origin, angles, GetActorProperty<mt::Vector3>(entity, "scale")));
}

}  // namespace eg

namespace lua {

/// Empty unless the value at `index` is an entity.
inline eg::EntityRef SelfObjectReference(lua_State* state, int index) {
    const meta::Table* table = TablePointerStatics::Get().entity;
    return table ? static_cast<eg::Entity*>(ObjectPtrFromMeta(state, table, index)) : nullptr;
}

/// Pushes the entity's script object, or nil.
inline int PushEntity(lua_State* state, const eg::EntityRef& entity) {
    const int count = entity ? PutWeakObjectToStack(state, entity.Get(), entity->GetClassMetadata()) : 0;
    if (count == 0) {
        PushNil(state);
        return 1;
    }
    entity->SetStateBits(eg::Entity::STATE_SCRIPTED, true);
    return count;
}

template <>
struct lua_values<eg::EntityRef> {
    static eg::EntityRef get(lua_State* state, int index) { return SelfObjectReference(state, index); }
    static int put(lua_State* state, const eg::EntityRef& entity) { return PushEntity(state, entity); }
};

template <>
struct lua_values<eg::Damage> {
    static int put(lua_State* state, const eg::Damage& damage) {
        return PushRecord(state, damage, TablePointerStatics::Get().damage);
    }
};

}  // namespace lua
