#pragma once

#include "monsters/monster_mover.h"

/// Walks a body to where the AI points, at the speed of its posture and gait, and jumps where it may.
class MvxMonsterMover final : public mvx::IMvxMonsterMover {
public:
    using IMvxMonsterMover::IMvxMonsterMover;

    float GetMoveSpeed(bool run) const override;
    void Move(BotControlRecord& record) override;
    bool UpdateFlyJump(const mt::Vector3& target, float maxUpSpeed, float maxForwardSpeed) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    /// Lands, takes off, and locks the model's rotation. True while the bot is too busy to walk.
    bool UpdateAnimation();
    bool DecideJump(const mt::Vector3& target, float maxUpSpeed, float maxForwardSpeed);
    float ChooseSpeed(const mt::Vector3& direction, bool run) const;

    mt::Vector3 m_vecJumpVelocity;
    bool m_bJumpPending = false;  ///< A jump is decided, and waits for its animation.
    bool m_bWasFlying = false;
};
