/*
 * Damages the entity it is attached to at regular intervals. Updates reset the timer and a heavy
 * one also turns ticking on; TimeTick then adds up frame times and calls Burn when the period is
 * full.
 */
#include "weapons/napalm_drop.h"

#include <algorithm>

#include "engine/kernel/class_items.h"
#include "engine/kernel/managers.h"

namespace mvx {

const meta::Table NapalmDrop::m_classMetaData{
    "NapalmDrop",
    sizeof(NapalmDrop),
    &eg::RiderEntity::m_classMetaData,
    {
        eg::EntityFactoryAddress<NapalmDrop>(),
        meta::MakeMemberVarField("damagePeriod", &NapalmDrop::m_fDamagePeriod, 1),
        meta::MakeMemberVarField("damageAmount", &NapalmDrop::m_fDamageAmount, 1),
        meta::MakeMemberVarField("damageType", &NapalmDrop::m_uiDamageType),
        meta::MakeMemberVarField("issuer", &NapalmDrop::m_issuer),
    }};

void NapalmDrop::OnLightUpdate() { RestartPeriod(); }

void NapalmDrop::OnHeavyUpdate() {
    RiderEntity::OnHeavyUpdate();
    RestartPeriod();
    EnableTimeTick(true);
}

void NapalmDrop::RestartPeriod() {
    constexpr float SHORTEST_PERIOD = 0.1f;
    m_uiDamageTimer = 0;
    // Written back to the field, so a period of 0 or less becomes 0.1 s and does not burn on every
    // frame.
    m_fDamagePeriod = std::max(SHORTEST_PERIOD, m_fDamagePeriod);
}

void NapalmDrop::TimeTick() {
    SubclassEntity::TimeTick();
    // Time without a parent does not count towards the period.
    if (!GetParent())
        return;
    m_uiDamageTimer += eg::g_pTimeManager->GetFrameMs();
    if (static_cast<float>(m_uiDamageTimer) < m_fDamagePeriod * 1000)
        return;
    // The excess is dropped: with 16 ms frames and a period of 0.5 s, it burns every 32 frames, or
    // 512 ms.
    m_uiDamageTimer = 0;
    Burn(*GetParent());
}

void NapalmDrop::Burn(eg::Entity& victim) {
    eg::Damage damage;
    damage.type = m_uiDamageType;
    damage.amount = m_fDamageAmount;
    damage.point = GetPlacement().GetTranslation();
    damage.direction = mt::DirectionToAngles(GetPlacement().GetForward());
    damage.source = this;
    damage.issuer = m_issuer;
    victim.ApplyDamage(&damage);
}

}  // namespace mvx
