#pragma once

#include "binding/math/shapes.h"
#include "binding/object_reference.h"

namespace eg {
class BaseCreature;
}

namespace ai {

class IToAI;

/// One bot of the AI's pool.
class IBotObject {
public:
    virtual ~IBotObject() = default;

    virtual IToAI* QueryToAI() = 0;
    virtual const com::qjstring& GetBotName() const = 0;
    /// Tells it that its creature has its model.
    virtual void Validate() = 0;
    virtual void SetCreature(const eg::EntityRef& creature) = 0;

    /// The number of closed portals between it and the player.
    virtual void SetPortalDistance(int portals) = 0;
    virtual u32 GetPortalDistance() const = 0;
};

/// What the game tells the AI about teams.
class AITeamServerAbstr {
public:
    virtual ~AITeamServerAbstr() = default;

    virtual bool ReturnFalse(u32 team) const = 0;
    virtual com::qjstring ReturnEmptyString() const = 0;
    virtual void DoNothing(u32 team) = 0;
};

class QJAIManagerAbst {
public:
    static constexpr int NO_TELEPORT = -1;

    virtual ~QJAIManagerAbst() = default;

    virtual void SetTeamServer(AITeamServerAbstr* server) = 0;

    /// Null when the pool is empty.
    virtual IBotObject* CreateBotObject(const com::qjstring& name, eg::BaseCreature& creature,
                                        const mt::Angles& angles) = 0;
    /// Does nothing for a creature that has no bot.
    virtual void ReleaseBotObject(eg::BaseCreature& creature) = 0;

    /// Whether a creature of that size class can stand there.
    virtual bool CheckPoint(const mt::Vector3& point, int sizeClass) const = 0;
    virtual bool CheckNavPath(const mt::Vector3& from, const mt::Vector3& to, int sizeClass) const = 0;

    /// Returns the handle by which it is withdrawn.
    virtual int RegisterTeleport(const mt::Obb& box, const mt::Vector3& receiver, bool usableByBots) = 0;
    virtual void UnregisterTeleport(int handle) = 0;
};

/// How many more bots can be made.
u32 GetUnAllocatedBots();

}  // namespace ai

namespace eg {
extern ai::QJAIManagerAbst* g_pAIManager;
}
