#pragma once

#include "engine/kernel/entity.h"

namespace wgd {
struct WGIntersectPoint;
}

/// A projectile has struck something, whether it stops there or goes through.
struct BulletIntersectEvent {
    eg::EntityRef source;  ///< The projectile.
    eg::EntityRef target;
    const wgd::WGIntersectPoint* hit = nullptr;
    mt::Vector3 impulse;
    u32 reserved[2] = {};
};

namespace eg {

/// What the engine asks of a projectile. It is ticked from the start.
class BulletBase : public Entity {
public:
    QJ_REFLECTED_ENTITY;

    BulletBase();

    /// The name of the material that it is made of.
    virtual const com::qjstring& GetPHMaterial() const = 0;
    /// Fills in what a blow of this projectile is, wherever it lands.
    virtual void FillDamage(Damage& damage) = 0;
};

class IntersectDispatcher {
public:
    virtual ~IntersectDispatcher() = default;

    /// Deals the target the projectile's damage, at the point and the hit box that were struck.
    virtual void Dispatch(const BulletIntersectEvent& event) = 0;
};

IntersectDispatcher& GetIntersectDispatcher();

}  // namespace eg
