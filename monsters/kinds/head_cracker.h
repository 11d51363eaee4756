#pragma once

#include "binding/math/move_tracker.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Walks, jumps to the ceiling, crawls above its enemy, drops, and leaps onto the enemy's face.
/// Parameters: "HeadCrackerCeilingHeight", "HeadCrackerCeilingJumpDelay".
class HeadCracker final : public mvx::IMvxMonster {
public:
    explicit HeadCracker(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    enum class HeadCrackerState : u32 { GROUND = 0, JUMPING = 1, CEILING = 2, DROPPING = 3 };
    class Filter;

    bool IsInTheAir() const;
    void RiseToCeiling();
    mt::Vector3 ChooseModelUp() const;

    /// False once it is above its enemy and lets go.
    bool CrawlOnCeiling();
    bool HasLostCeiling() const;
    void Drop();
    void DropFromCeiling();

    void WalkOnGround(BotControlRecord& record);
    bool TryFaceAttack();
    bool IsCeilingJumpDue();
    void TryCeilingJump();

    /// Tells the script when the player presses it against the world.
    void NeedToDie();

    u32 m_uiCeilingTime = 0;  ///< Of the last jump, or the last tick on the ceiling.
    u32 m_uiJumpStartTime = 0;
    mt::Vector3 m_vecJumpStart;
    mt::Vector3 m_vecCeilingPoint;
    mt::Vector3 m_vecJumpUp{0, 1, 0};  ///< The model's up vector, as it rolls over in the jump.
    bool m_bOnFace = false;
    HeadCrackerState m_eState = HeadCrackerState::GROUND;
    MoveTracker m_moveTracker{.position = {}, .threshold = 0.2f};
    float m_fCeilingHeight = 8;      ///< How far up it looks for a ceiling.
    float m_fCeilingJumpDelay = -1;  ///< Whole seconds. A negative one wraps, and so forbids the jump.
};

}  // namespace mvx_monster
