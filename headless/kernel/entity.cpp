/*
 * Implements what all entities share: their listing, the links between parent and child, their
 * end, and the handling of changed properties. An entity is listed while it is constructed and
 * unlisted at the end of its destructor. KillEntity tells the entity before deleting it.
 * PropertyChanged notes whether a heavy update is needed, and OnUpdateProperties passes an update
 * on to the heavy and light hooks.
 */
#include "engine/kernel/entity.h"

#include "binding/archive.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/entity_record.h"
#include "headless/kernel/game_code.h"
#include "headless/script/actor_object.h"

namespace eg {

const meta::Table Entity::m_classMetaData{"Entity", sizeof(Entity), nullptr, {}};

// The default hit box of -1 is the number that picks report for objects without numbered boxes.
const meta::Table Damage::m_classMetaData{"Damage",
                                          sizeof(Damage),
                                          nullptr,
                                          {
                                              meta::MakeMemberVarField("type", &Damage::type),
                                              meta::MakeMemberVarField("amount", &Damage::amount),
                                              meta::MakeMemberVarField("point", &Damage::point),
                                              meta::MakeMemberVarField("direction", &Damage::direction),
                                              meta::MakeMemberVarField("impulse", &Damage::impulse),
                                              meta::MakeMemberVarField("factor", &Damage::factor, 1),
                                              meta::MakeMemberVarField("hitBox", &Damage::hitBox, -1),
                                              meta::MakeMemberVarField("bodyPart", &Damage::bodyPart),
                                              meta::MakeMemberVarField("source", &Damage::source),
                                              meta::MakeMemberVarField("issuer", &Damage::issuer),
                                              meta::MakeMemberVarField("crushing", &Damage::crushing),
                                              meta::MakeMemberVarField("material", &Damage::material),
                                          }};

// Being noexcept, it makes a `new` expression yield null without running the constructor when
// storage runs out. Callers have to check for that, as CreateEntity does.
void* Entity::operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
void Entity::operator delete(void* storage) noexcept { ::operator delete(storage); }

// ListEntity writes the slot into the record, so the record must exist first. Members are
// initialised in the order of their declaration, so `m_pRecord` has to be declared before
// `m_uiId`.
Entity::Entity() : m_pRecord(std::make_unique<EntityRecord>()), m_uiId(headless::ListEntity(*this)) {}

Entity::~Entity() {
    headless::ReleaseActorObject(*this);
    if (m_pParent)
        std::erase(m_pParent->m_children, this);
    // Only a helper, which its owner may destroy at any time, still has children here.
    for (Entity* child : m_children) {
        // Cleared before the deletion, so that the child's destructor does not erase from the list
        // being walked here or reach for a parent that is gone.
        child->m_pParent = nullptr;
        child->Delete();
    }
    headless::UnlistEntity(*this);
}

com::qjstring Entity::GetObjectString() const {
    // An entity of class Solid named "door", with id 7, parent 3 and 2 children, gives
    // 'Solid::door', 7/3/2. Without a name and a parent it would begin 'Solid', 7/0.
    const com::qjstring name = GetName().empty() ? EMPTY_STRING : "::" + GetName();
    return "'" + GetClassMetadata()->GetName() + name +
           com::va("', %d/%d/%d", static_cast<int>(m_uiId), static_cast<int>(m_pParent ? m_pParent->m_uiId : 0),
                   static_cast<int>(m_children.size()));
}

void Entity::LogObjectInfo(rtl::Log& log) const {
    log.Entry("entity", 0, GetObjectString());
    log.Entry("state", 1, com::va("0x%x", m_uiState));
    log.Entry("content", 1, com::va("0x%x", m_uiContent));
}

void Entity::Insert(Entity* child) {
    child->m_pParent = this;
    child->m_pRecord->ownedByLevel = true;
    m_children.push_back(child);
    // A parent that is already waiting to be destroyed must not be left with a living child.
    if (!headless::Exists(this))
        child->Delete();
}

void Entity::KillEntity() {
    // An entity that is already waiting to be destroyed does not get OnKilled again.
    if (!headless::Exists(this))
        return;
    const headless::GameCodeScope scope(this);
    OnKilled();
    Delete();
}

bool Entity::QueryObb(mt::Obb& box) const {
    mt::Box3D upright;
    // Without an upright box, `box` keeps its old value.
    if (!QueryBox(upright))
        return false;
    box = mt::Obb(upright);
    return true;
}

void Entity::BinarySerialize(io::MemArchive& archive) {
    // The scripted bit belongs to the live entity and not to the archive. It is masked out before
    // the transfer and again after it, so a load replaces the other bits and keeps this one as it
    // is.
    u32 state = m_uiState & ~STATE_SCRIPTED;
    archive.Transfer(state, m_uiContent);
    m_uiState = (state & ~STATE_SCRIPTED) | (m_uiState & STATE_SCRIPTED);
}

void Entity::PropertyChanged(const meta::Field& field) {
    // Noted apart from the hook below, so a class that ignores the change there still has it on
    // record.
    if (field.GetFlags() & meta::FIELD_HEAVY)
        m_pRecord->needsHeavyUpdate = true;
    OnPropertyChanged(field);
}

void Entity::OnUpdateProperties(bool heavy) {
    // A heavy update includes the light one, which runs second and can build on its results.
    if (heavy)
        OnHeavyUpdate();
    OnLightUpdate();
}

}  // namespace eg
