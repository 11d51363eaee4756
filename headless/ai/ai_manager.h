#pragma once

#include <map>
#include <memory>
#include <vector>

#include "headless/ai/ai_bot.h"

namespace headless {

/// Owns the AI bots, and knows the level's way points and teleports.
class AIManager final : public ai::QJAIManagerAbst {
public:
    static constexpr u32 POOL_SIZE = 50;

    /// Steps each bot, the oldest creature's first. One that a handler makes meanwhile waits for the next frame.
    void Tick();
    const std::vector<std::unique_ptr<AIBot>>& GetBots() const { return m_bots; }
    u32 CountFreeBots();

    void SetWayPoint(const com::qjstring& name, const mt::Vector3& position) { m_wayPoints[name] = position; }
    bool FindWayPoint(mt::Vector3& position, const com::qjstring& name) const;

    /// It knows no teams: every bot's one enemy is the hero.
    void SetTeamServer(ai::AITeamServerAbstr* /*server*/) override {}
    /// It takes the place of any bot that the creature has.
    ai::IBotObject* CreateBotObject(const com::qjstring& name, eg::BaseCreature& creature,
                                    const mt::Angles& angles) override;
    void ReleaseBotObject(eg::BaseCreature& creature) override;
    bool CheckPoint(const mt::Vector3& point, int sizeClass) const override;
    /// By a straight walk, or by two with a teleport between them.
    bool CheckNavPath(const mt::Vector3& from, const mt::Vector3& to, int sizeClass) const override;
    int RegisterTeleport(const mt::Obb& box, const mt::Vector3& receiver, bool usableByBots) override;
    void UnregisterTeleport(int handle) override { m_teleports.erase(handle); }

private:
    struct Teleport {
        mt::Obb box;
        mt::Vector3 receiver;
        bool usableByBots = false;
    };

    /// Null stands for the creatures that went without a release.
    void RemoveBotsOf(const eg::BaseCreature* creature);

    std::vector<std::unique_ptr<AIBot>> m_bots;  ///< In the order of their creatures' ids.
    std::map<com::qjstring, mt::Vector3> m_wayPoints;
    std::map<int, Teleport> m_teleports;  ///< By their handles.
    int m_iNextTeleport = 0;
};

/// Only while the AI runs.
AIManager& GetAIManager();

void StartAI();
void TickAI();
void StopAI();

}  // namespace headless
