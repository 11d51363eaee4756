#pragma once

#include "monsters/monster.h"

namespace eg {
class BaseCreature;
}

namespace mvx_monster {

/// Swings to and fro across its enemy at the speed that its body has, and attacks once in each pass.
/// Parameters: "FlyAltitudeBase", "FlyAltitudeRange", "FlyRadius".
class FlyingAss final : public mvx::IMvxMonster {
public:
    explicit FlyingAss(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void UpdateTurnRate();
    void PickNextHeight(u32 now);
    /// True while the attack of this pass has been made.
    bool TryAttack(const eg::BaseCreature& enemy, const mt::Vector3& foot);
    void Fly(const mt::Vector3& target, const mt::Vector3& foot, u32 elapsedMs);
    mt::Vector3 TurnTowards(const mt::Vector3& course, const mt::Vector3& wanted, u32 elapsedMs);

    float m_fAltitudeBase = 0;
    float m_fAltitudeRange = 0;  ///< To either side of the base.
    float m_fFlyRadius = 0;
    u32 m_uiLastTime;  ///< Of the last think with an enemy.
    u32 m_uiNextHeightTime = 0;
    float m_fTurnRate = 0;  ///< Radians per millisecond; each new turn flips its sign.
    bool m_bTurning = false;
    bool m_bAttacked = false;
    float m_fTargetAltitude = 0;
    float m_fClimb = 0;  ///< The slope of its flight, until the altitude is reached.
};

}  // namespace mvx_monster
