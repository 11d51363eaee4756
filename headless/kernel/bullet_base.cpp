#include "engine/kernel/bullet_base.h"

#include <algorithm>

#include "engine/geometry/wg_engine.h"

namespace eg {
namespace {

/// One that the level does not define counts as its first.
u32 IndexOfMaterial(const com::qjstring& name) {
    return static_cast<u32>(std::max(wgd::WGEngine::Get().GetMatServer().FindMaterial(name), 0));
}

class DamageDispatcher final : public IntersectDispatcher {
public:
    void Dispatch(const BulletIntersectEvent& event) override {
        auto* bullet = event.source.As<BulletBase>();
        if (!bullet || !event.target)
            return;
        Damage damage;
        bullet->FillDamage(damage);
        damage.point = event.hit->point;
        damage.hitBox = event.hit->hitBox;
        damage.impulse = event.impulse;
        damage.material = IndexOfMaterial(bullet->GetPHMaterial());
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
