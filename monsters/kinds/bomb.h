#pragma once

#include "monsters/kinds/end_of_walk.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Rolls straight at where its enemy stood, and goes off once.
class Bomb final : public mvx::IMvxMonster {
public:
    explicit Bomb(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    void OnBehaviorRestriction() override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    /// Rolls on; true when it is to go off.
    bool ThinkPart1();
    /// Goes off.
    void ThinkPart2();

    mt::Vector3 m_vecVelocity{0, 0, 1};  ///< Units per second, fixed at creation.
    bool m_bStopped = false;             ///< The AI forbids it to move.
    mt::Vector3 m_vecLastFoot = NO_FOOT_POSITION;
    bool m_bExploded = false;
};

}  // namespace mvx_monster
