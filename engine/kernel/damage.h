#pragma once

#include "binding/math/shapes.h"
#include "binding/meta/table.h"

namespace eg {

constexpr u32 DAMAGE_GENERIC = 1;
constexpr u32 DAMAGE_IMPACT = 3;
constexpr u32 DAMAGE_FALL = 5;
constexpr u32 DAMAGE_DROWN = 7;

/// One blow. Scripts get it as a table.
struct Damage : meta::Reflected {
    QJ_REFLECTED_RECORD;

    u32 type = 0;
    float amount = 0;
    mt::Vector3 point;
    mt::Angles direction;
    mt::Vector3 impulse;
    float factor = 1;  ///< Of the body region; the victim fills it in, like `bodyPart`.
    int hitBox = -1;   ///< Negative: none was struck.
    com::qjstring bodyPart;
    EntityRef source;  ///< What struck.
    EntityRef issuer;  ///< Who is to blame.
    bool crushing = false;
    u32 material = 0;  ///< Index of what struck.
};

/// A physical impact.
struct Hit {
    float amount = 0;
    u32 material = 0;
    bool crushing = false;
};

/// Whatever the engine can deliver impacts to.
class BaseHittable {
public:
    virtual ~BaseHittable() = default;

    virtual void OnHit(const Hit& hit) = 0;
    virtual bool TestHittable() const = 0;
    virtual bool HitTest(const mt::Sphere3D& sphere) = 0;
    virtual void NotifyHittable(const Hit& hit) = 0;
    virtual Entity* GetHittableOwner() = 0;
};

}  // namespace eg
