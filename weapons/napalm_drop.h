#pragma once

#include "engine/kernel/rider.h"

namespace mvx {

/// Rides its parent and burns it, once every period. Each refresh starts the period again.
class NapalmDrop final : public eg::RiderEntity {
public:
    QJ_REFLECTED_ENTITY;

    void TimeTick() override;
    void OnLightUpdate() override;
    void OnHeavyUpdate() override;

private:
    void RestartPeriod();
    void Burn(eg::Entity& victim);

    float m_fDamagePeriod = 0.5f;  ///< Seconds.
    float m_fDamageAmount = 0;
    u32 m_uiDamageType = 0;
    eg::EntityRef m_issuer;
    u32 m_uiDamageTimer = 0;  ///< Milliseconds since the last damage.
};

}  // namespace mvx
