#pragma once

#include "engine/kernel/subclass_entity.h"

/// Where a teleport takes a creature from, and to.
struct TeleportDescription {
    mt::Vector3 fromPosition;
    mt::Angles fromAngles;
    mt::Vector3 toPosition;
    mt::Angles toAngles;
    bool absoluteAngles = false;  ///< The exit's angles replace the creature's, instead of turning them.
};

namespace eg {

class BaseTeleport : public StaticActor {
public:
    QJ_REFLECTED_ENTITY;

    virtual const TeleportDescription& GetTeleportDescription() const = 0;
    /// Whether bots may use it.
    virtual bool IsInAI() const = 0;

protected:
    TeleportDescription m_description;
    mt::Vector3 m_vecBaseScale;
    mt::Obb m_teleportBox;
    mt::Box3D m_receiverBox;
};

}  // namespace eg
