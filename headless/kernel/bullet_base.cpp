/*
 * Turns the event of a bullet meeting something into damage: the bullet fills in its own part, the
 * dispatcher adds the details of the hit, and the target receives the whole.
 */
#include "engine/kernel/bullet_base.h"

#include "headless/geometry/geometry.h"

namespace eg {
namespace {

class DamageDispatcher final : public IntersectDispatcher {
public:
    void Dispatch(const BulletIntersectEvent& event) override {
        auto* bullet = event.source.As<BulletBase>();
        if (!bullet || !event.target)
            return;
        Damage damage;
        // Must come before the assignments below, which overwrite whatever the bullet put into
        // those fields.
        bullet->FillDamage(damage);
        damage.point = event.hit->point;
        damage.hitBox = event.hit->hitBox;
        damage.impulse = event.impulse;
        damage.material =
            static_cast<u32>(headless::GetMaterialServer().FindMaterialOrDefault(bullet->GetPHMaterial()));
        event.target->MakeDamage(damage);
    }
};

}  // namespace

const meta::Table BulletBase::m_classMetaData{"BulletBase", sizeof(BulletBase), &Entity::m_classMetaData, {}};

BulletBase::BulletBase() { EnableTimeTick(true); }

IntersectDispatcher& GetIntersectDispatcher() {
    static DamageDispatcher s_dispatcher;
    return s_dispatcher;
}

}  // namespace eg
