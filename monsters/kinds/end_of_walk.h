#pragma once

#include "monsters/monster_body.h"

namespace mvx_monster {

/// A last foot position at which nobody has stood.
constexpr mt::Vector3 NO_FOOT_POSITION{mt::FLOAT_MAX, mt::FLOAT_MAX, mt::FLOAT_MAX};

/// Whether a straight walk is over: the body has met a surface, or has not moved since the step before.
inline bool IsEndOfWalk(const mvx::IMvxBaseMonsterBody& body, const mt::Vector3& foot, mt::Vector3& lastFoot) {
    if (body.GetContactPoint(nullptr) || foot == lastFoot)
        return true;
    lastFoot = foot;
    return false;
}

}  // namespace mvx_monster
