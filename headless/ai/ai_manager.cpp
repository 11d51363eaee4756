/*
 * Owns the bots and steps them once a tick, and answers questions about way points, teleports and
 * walkable ways. A bot whose creature is gone stays in m_bots until RemoveBotsOf(nullptr) sweeps
 * it out, which happens before each tick and each count of free places. StartAI must run before
 * the other free functions that use the manager, except GetUnAllocatedBots.
 */
#include "headless/ai/ai_manager.h"

#include <algorithm>

#include "engine/kernel/base_creature.h"
#include "engine/kernel/managers.h"
#include "headless/ai/navigation.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/game_code.h"
#include "headless/kernel/walk.h"

ai::QJAIManagerAbst* eg::g_pAIManager = nullptr;

namespace headless {
namespace {

std::unique_ptr<AIManager> s_manager;

}  // namespace

AIManager& GetAIManager() { return *s_manager; }

void StartAI() {
    s_manager = std::make_unique<AIManager>();
    eg::g_pAIManager = s_manager.get();
}

void TickAI() { s_manager->Tick(); }

void StopAI() {
    // The engine's pointer is cleared first, so that it does not dangle while the manager and its
    // bots are destroyed.
    eg::g_pAIManager = nullptr;
    s_manager.reset();
}

void AIManager::Tick() {
    RemoveBotsOf(nullptr);
    const u32 step = eg::g_pTimeManager->GetFrameMs();
    ForEachPresent(m_bots, [step](AIBot& bot) {
        // Looked up anew for each bot, as the step of an earlier one may have done away with this
        // creature.
        if (const eg::BaseCreature* creature = bot.FindCreature(); Exists(creature)) {
            const GameCodeScope scope(creature);
            bot.Step(step);
        }
    });
}

u32 AIManager::CountFreeBots() {
    RemoveBotsOf(nullptr);
    return POOL_SIZE - static_cast<u32>(m_bots.size());
}

ai::IBotObject* AIManager::CreateBotObject(const com::qjstring& name, eg::BaseCreature& creature,
                                           const mt::Angles& /*angles*/) {
    // A creature has one bot at most, so its old one goes first, which may also free the place
    // that the new one needs.
    RemoveBotsOf(&creature);
    if (CountFreeBots() == 0)
        return nullptr;
    // The list stays sorted by creature id, whatever the order of creation: 5 goes between 3 and
    // 7. The count above has swept out bots without a creature, so GetId has one to ask.
    const auto isYounger = [&](const auto& bot) { return bot->FindCreature()->GetId() > creature.GetId(); };
    const auto place = std::find_if(m_bots.begin(), m_bots.end(), isYounger);
    return m_bots.insert(place, std::make_unique<AIBot>(name, creature))->get();
}

void AIManager::ReleaseBotObject(eg::BaseCreature& creature) { RemoveBotsOf(&creature); }

void AIManager::RemoveBotsOf(const eg::BaseCreature* creature) {
    // With null this matches the bots whose creature no longer exists.
    std::erase_if(m_bots, [creature](const auto& bot) { return bot->FindCreature() == creature; });
}

bool AIManager::FindWayPoint(mt::Vector3& position, const com::qjstring& name) const {
    const auto found = m_wayPoints.find(name);
    if (found == m_wayPoints.end())
        return false;
    position = found->second;
    return true;
}

bool AIManager::CheckPoint(const mt::Vector3& point, int sizeClass) const {
    return Navigator(sizeClass).FindFooting(point).has_value();
}

bool AIManager::CheckNavPath(const mt::Vector3& from, const mt::Vector3& to, int sizeClass) const {
    const Navigator navigator(sizeClass);
    // One teleport may be used on the way, not a chain of them: the bot must walk to the middle of
    // its box and, from the receiver, on to the goal.
    const auto leadsThere = [&](const auto& entry) {
        const Teleport& teleport = entry.second;
        return teleport.usableByBots && navigator.CanWalk(from, teleport.box.GetCenter()) &&
               navigator.CanWalk(teleport.receiver, to);
    };
    return navigator.CanWalk(from, to) || std::any_of(m_teleports.begin(), m_teleports.end(), leadsThere);
}

int AIManager::RegisterTeleport(const mt::Obb& box, const mt::Vector3& receiver, bool usableByBots) {
    m_teleports[m_iNextTeleport] = {box, receiver, usableByBots};
    return m_iNextTeleport++;
}

}  // namespace headless

// Without a running AI there are no places to give out.
u32 ai::GetUnAllocatedBots() { return headless::s_manager ? headless::s_manager->CountFreeBots() : 0; }
