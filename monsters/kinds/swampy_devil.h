#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Walks like any monster, and from close by leaps over its enemy's head.
/// Parameters: "JumpOverPlayer", "JumpUpSpeed", "JumpMinRange", "JumpMaxRange".
class SwampyDevil final : public mvx::IMvxMonster {
public:
    using IMvxMonster::IMvxMonster;

    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    bool IsInAttackPose() const;
    bool TryJumpOverEnemy();

    u32 m_uiLastJumpTime = 0;     ///< A try that the AI or the mover refuses moves it on by a second.
    float m_fJumpOverPlayer = 0;  ///< The enemy must be nearer than this.
    float m_fJumpUpSpeed = 8;     ///< Only stored.
    float m_fJumpMinRange = 2;    ///< Of the mover's own jumps.
    float m_fJumpMaxRange = 5;
};

}  // namespace mvx_monster
