#pragma once

#include "engine/geometry/wg_engine.h"

namespace eg {

/// What a creature's look passes through: itself, and what is not solid.
class WGActorLookFilter final : public wgd::WGActorIDSkipper {
public:
    using WGActorIDSkipper::WGActorIDSkipper;

    bool AcceptMaterial(int materialIndex) const override;
};

/// Line tests that no creature blocks.
class TestTracer {
public:
    /// Whether the line meets something; `result` then says where.
    bool Trace(const mt::Vector3& from, const mt::Vector3& to, int group, int mask);
    /// Whether `to` can be seen from `from`, through the two entities.
    bool TraceLook(const mt::Vector3& from, const mt::Vector3& to, const EntityRef& looker, const EntityRef& target);
    /// The same, where whatever lies within `tolerance` of `to` does not block.
    bool TraceLook(const mt::Vector3& from, const mt::Vector3& to, const EntityRef& looker, float tolerance);

    struct Result {
        bool hit = false;
        float fraction = 1;
        mt::Vector3 point;
        mt::Vector3 normal;
    } result;
};

}  // namespace eg
