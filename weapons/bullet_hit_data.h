#pragma once

#include "binding/meta/table.h"

namespace mvx {

/// The hit that stopped a bullet. "OnHit2" gets it as a table.
struct BulletHitData : meta::Reflected {
    QJ_REFLECTED_RECORD;

    mt::Vector3 origin;
    mt::Angles normal;
    mt::Angles bulletDir;
    mt::Vector3 impulse;
    eg::EntityRef target;
    eg::EntityRef bodyPart;  ///< The target itself where it has no parts.
    com::qjstring physMaterial;
};

}  // namespace mvx
