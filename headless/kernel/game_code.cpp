/*
 * Lets game code delete and update entities at any moment, while work that would disturb running
 * calls waits in a queue. Scopes count the calls in progress, overall and per entity.
 * Entity::Delete only marks a family as doomed and queues its root; Entity::UpdateProperties
 * queues an entity whose update may not run yet. RunDeferredWork drains the queue once the overall
 * count is back to zero.
 */
#include "headless/kernel/game_code.h"

#include <deque>

#include "headless/kernel/entities.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/entity_record.h"
#include "headless/script/actor_object.h"

namespace headless {
namespace {

using Life = eg::EntityRecord::Life;

/// Work that keeps giving rise to more is left, after this many rounds, for the end of the next stage.
constexpr int MAX_ROUNDS = 8;

u32 s_uiActiveCalls = 0;
std::deque<eg::EntityRef> s_deferred;  ///< The doomed are to be destroyed, the others updated.

/// Children go before their parents, and all hear of it before the first is destroyed.
void DestroyFamily(eg::Entity& root) {
    const GameCodeScope scope;
    const std::vector<eg::Entity*> told = GetFamily(root);
    for (auto entity = told.rbegin(); entity != told.rend(); ++entity) {
        const GameCodeScope own(*entity);
        (*entity)->OnDelete();
    }

    // OnDelete runs game code, which may change who belongs to the family, so the members are
    // collected afresh.
    const std::vector<eg::Entity*> family = GetFamily(root);
    for (eg::Entity* entity : family) {
        entity->GetRecord().life = Life::BEING_DESTROYED;
        entity->OrphanReferences();
        ReleaseActorObject(*entity);
    }
    for (auto entity = family.rbegin(); entity != family.rend(); ++entity)
        delete *entity;
}

void CatchUp(eg::Entity& entity) {
    // A queued update whose flag was cleared by an update made in the meantime does nothing here.
    if (!Exists(&entity))
        DestroyFamily(entity);
    else if (std::exchange(entity.GetRecord().updatePutOff, false))
        entity.UpdateProperties();
}

}  // namespace

GameCodeScope::GameCodeScope(const eg::Entity* entity) : m_pRecord(entity ? &entity->GetRecord() : nullptr) {
    ++s_uiActiveCalls;
    if (m_pRecord)
        ++m_pRecord->activeCalls;
}

GameCodeScope::~GameCodeScope() {
    --s_uiActiveCalls;
    if (m_pRecord)
        --m_pRecord->activeCalls;
}

bool IsGameCodeRunning() { return s_uiActiveCalls != 0; }

void RunDeferredWork() {
    if (IsGameCodeRunning() || s_deferred.empty())
        return;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // The count is fixed when the round begins, so work queued during a round waits for the
        // next one.
        for (std::size_t count = s_deferred.size(); count > 0; --count) {
            eg::Entity* entity = s_deferred.front().Get();
            s_deferred.pop_front();
            if (entity)
                CatchUp(*entity);
        }
    }
    TidyEntityList();
}

}  // namespace headless

namespace eg {

void Entity::Delete() {
    if (!m_pRecord->ownedByLevel || !headless::Exists(this))
        return;
    // Marking the whole family makes a later Delete on any member return at the test above, so
    // only the root is queued.
    for (const Entity* member : headless::GetFamily(*this))
        member->m_pRecord->life = EntityRecord::Life::DOOMED;
    headless::s_deferred.emplace_back(this);
}

void Entity::UpdateProperties() {
    EntityRecord& record = *m_pRecord;
    const bool wouldRebuild = record.needsHeavyUpdate && !record.isNew;
    if (record.activeCalls != 0 || (wouldRebuild && headless::IsGameCodeRunning())) {
        // The flag keeps repeated requests from queueing the entity twice.
        if (!std::exchange(record.updatePutOff, true))
            headless::s_deferred.emplace_back(this);
        return;
    }
    // Cleared before the call, because a nested UpdateProperties finds activeCalls above zero and
    // sets updatePutOff again; clearing it afterwards would lose that request.
    record.isNew = record.updatePutOff = false;
    const headless::GameCodeScope scope(this);
    OnUpdateProperties(std::exchange(record.needsHeavyUpdate, false));
}

}  // namespace eg
