/*
 * Numbers the entities, finds them by id or name, ticks them and destroys them. Entities enter the
 * id map through ListEntity as they are constructed and leave it through UnlistEntity. All but the
 * fixtures also have a slot, in order of creation, whose number their record keeps. A destroyed
 * entity leaves a null gap until TidyEntityList closes it, which moves slots and so must not
 * happen during a walk over them.
 */
#include "headless/kernel/entities.h"

#include <charconv>
#include <unordered_map>

#include "binding/archive.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/entity_record.h"
#include "headless/kernel/game_code.h"
#include "headless/script/machine.h"

namespace headless {
namespace {

constexpr u32 FIRST_ID = 1;
constexpr u32 FIRST_FIXTURE_ID = 2000000000;
constexpr std::size_t SLOTS_PER_TOLERATED_GAP = 4;

std::unordered_map<u32, eg::Entity*> s_entitiesById;
std::vector<eg::Entity*> s_slots;
std::size_t s_uiGaps = 0;

u32 s_uiNextId = FIRST_ID;
u32 s_uiNextFixtureId = FIRST_FIXTURE_ID;
// 0 means that no particular id is expected.
u32 s_uiExpectedId = 0;

/// Starts over at the limit, to which a damaged save can bring the count at once.
u32 TakeFreeId() {
    // With the count at 5, and 5 and 6 taken, this returns 7 and leaves 8.
    while (s_uiNextId >= SAVED_ID_LIMIT || s_entitiesById.contains(s_uiNextId))
        s_uiNextId = s_uiNextId < SAVED_ID_LIMIT ? s_uiNextId + 1 : FIRST_ID;
    return s_uiNextId++;
}

template <class Visitor>
void ForEachFixture(Visitor visit) {
    // Each id is looked up anew, so a visitor may destroy fixtures on the way.
    for (u32 id = FIRST_FIXTURE_ID; id < s_uiNextFixtureId; ++id) {
        if (eg::Entity* fixture = FindEntity(id); Exists(fixture))
            visit(*fixture);
    }
}

}  // namespace

u32 ListEntity(eg::Entity& entity) {
    // An expected id is used up at once, so it goes to one entity only.
    const u32 id = s_uiExpectedId ? std::exchange(s_uiExpectedId, 0) : TakeFreeId();
    s_entitiesById.emplace(id, &entity);
    if (id < FIRST_FIXTURE_ID) {
        entity.GetRecord().slot = static_cast<u32>(s_slots.size());
        s_slots.push_back(&entity);
    }
    return id;
}

void UnlistEntity(const eg::Entity& entity) {
    s_entitiesById.erase(entity.GetId());
    if (!IsFixture(entity)) {
        // Emptied rather than erased, so that the slot numbers of the others still hold.
        s_slots[entity.GetRecord().slot] = nullptr;
        ++s_uiGaps;
    }
}

void TidyEntityList() {
    // Works only once gaps exceed a quarter of the slots: of 10 slots, 2 gaps are left alone (8 <=
    // 10), and 3 are closed (12 > 10).
    if (s_uiGaps * SLOTS_PER_TOLERATED_GAP <= s_slots.size())
        return;
    // Keeps the order, on which the search for the oldest relies. The records need their new
    // numbers afterwards, because UnlistEntity uses them as indices.
    std::erase(s_slots, nullptr);
    s_uiGaps = 0;
    for (u32 slot = 0; slot < s_slots.size(); ++slot)
        s_slots[slot]->GetRecord().slot = slot;
}

void ExpectEntityId(u32 id) { s_uiExpectedId = id; }
void ExpectFixture() { ExpectEntityId(s_uiNextFixtureId++); }
// Can only raise the count: from 5, a highest id of 20 makes it 21.
void ReserveEntityIds(u32 highest) { s_uiNextId = std::max(s_uiNextId, highest + 1); }

std::vector<eg::Entity*> GetFamily(eg::Entity& root) {
    std::vector<eg::Entity*> family{&root};
    // The list grows while it is walked, hence an index and not an iterator. A parent comes before
    // its descendants.
    for (std::size_t i = 0; i < family.size(); ++i) {
        const std::vector<eg::Entity*>& children = family[i]->GetChildren();
        family.insert(family.end(), children.begin(), children.end());
    }
    return family;
}

void AddToLevel(std::unique_ptr<eg::Entity> entity, eg::Entity* parent) {
    // Insert marks the child as owned by the level too, so both branches hand over ownership.
    if (parent)
        parent->Insert(entity.release());
    else
        entity.release()->GetRecord().ownedByLevel = true;
}

void FinishSpawning(eg::Entity& entity) {
    entity.UpdateProperties();
    const GameCodeScope scope(&entity);
    entity.OnCreate();
}

eg::Entity* FindEntity(u32 id) {
    const auto found = s_entitiesById.find(id);
    return found == s_entitiesById.end() ? nullptr : found->second;
}

eg::Entity* FindEntityByName(const com::qjstring& name) {
    for (eg::Entity* entity : s_slots) {
        if (Exists(entity) && entity->GetName() == name)
            return entity;
    }
    eg::Entity* found = nullptr;
    ForEachFixture([&](eg::Entity& fixture) {
        // The walk cannot stop early, so the first match, the oldest, is kept by this test.
        if (!found && fixture.GetName() == name)
            found = &fixture;
    });
    return found;
}

eg::BaseCreature* FindHero() { return eg::g_pEntityManager ? eg::g_pEntityManager->GetHero() : nullptr; }

bool Exists(const eg::Entity* entity) { return entity && entity->GetRecord().life == eg::EntityRecord::Life::ALIVE; }
bool IsFixture(const eg::Entity& entity) { return entity.GetId() >= FIRST_FIXTURE_ID; }
const std::vector<eg::Entity*>& GetEntitySlots() { return s_slots; }

void TickEntities() {
    const GameCodeScope walk;
    ForEachEntity([](eg::Entity& entity) {
        // Asked when the entity's turn comes, so one whose ticking was turned off earlier in the
        // same walk is skipped.
        if (entity.GetState() & eg::Entity::STATE_TICKED) {
            const GameCodeScope scope(&entity);
            entity.TimeTick();
        }
    });
}

void DestroyActors() {
    // Lasts until the function returns, and so covers the deferred work as well.
    const ScriptSilence silence;
    ForEachEntity([](eg::Entity& entity) { entity.Delete(); });
    RunDeferredWork();
}

void DestroyLevel() {
    DestroyActors();
    ForEachFixture([](eg::Entity& fixture) { fixture.Delete(); });
    RunDeferredWork();
    // The counts restart only now, because the walk over the fixtures needs the old one for its
    // end.
    s_uiNextId = FIRST_ID;
    s_uiNextFixtureId = FIRST_FIXTURE_ID;
}

}  // namespace headless

// An entity's path is its id in decimal.

com::qjstring eg::GetEntityPathString(const EntityRef& entity) {
    // An entity that waits to be destroyed gets an empty path, like a null reference.
    return headless::Exists(entity.Get()) ? UIntToString(entity->GetId()) : com::qjstring();
}

eg::Entity* eg::FromEntityPathString(const com::qjstring& path) {
    u32 id = 0;
    const char* end = path.data() + path.length();
    // The whole text must be digits: "12" finds entity 12, "12a" gives null. Empty text and a
    // number too big for u32 leave `id` at 0, which no entity has.
    return std::from_chars(path.data(), end, id).ptr == end ? headless::FindEntity(id) : nullptr;
}

com::qjstring rtl::ToString(const eg::EntityRef& value, u32 /*precision*/) { return eg::GetEntityPathString(value); }
void rtl::FromString(const com::qjstring& text, eg::EntityRef& value) { value.Set(eg::FromEntityPathString(text)); }

void io::MemArchive::ReadEntityRef(eg::EntityRef& entity) {
    com::qjstring path;
    ReadString(path);
    entity.Set(eg::FromEntityPathString(path));
}
