/*
 * Leaves walking to the mover and adds a leap that is tried when no speed is requested. The leap
 * is only decided here and handed to the mover, and that step then ends without a `Move`. One time
 * stamp, `m_uiLastJumpTime`, spaces out both successful leaps and refused tries.
 */
#include "monsters/kinds/swampy_devil.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

constexpr u32 JUMP_PAUSE_MS = 5000;
constexpr u32 RETRY_PAUSE_MS = 1000;
constexpr float MIN_REACH_SHARE = 0.9f;  ///< Of the distance to the enemy.
constexpr float MAX_UP_SPEED = 14;
constexpr float MAX_FORWARD_SPEED = 500;

}  // namespace

void SwampyDevil::Think(BotControlRecord& record) {
    // Clearing the speed also sends an attacking devil into the jump branch below, and spares its
    // attack request from being dropped.
    if (IsInAttackPose())
        record.speedRequest = 0;
    record.flying = Body().IsFlying();

    if (record.speedRequest > 0) {
        if (!AI().TestBehaviorFlag("Brave"))
            record.attackRequest = record.aimRequest = 0;
    } else if (TryJumpOverEnemy()) {
        return;
    }
    record.jumpMinRange = m_fJumpMinRange;
    record.jumpMaxRange = m_fJumpMaxRange;
    Mover().Move(record);
}

bool SwampyDevil::IsInAttackPose() const {
    const smd::QJSmdAnimState& state = Model().GetAnimController()->GetCurrentState();
    return Model().GetModelState() < smd::QJSmdSceleton::BLENDING_REVISION &&
           (state.CheckModifier(smd::MODIFIER_ATTACK) || state.CheckModifier(smd::MODIFIER_PREATTACK) ||
            state.CheckModifier(smd::MODIFIER_POSTATTACK));
}

bool SwampyDevil::TryJumpOverEnemy() {
    // The jump distance starts at 0, which turns leaping off until "JumpOverPlayer" is set. With
    // the stamp at 0 too, no leap comes in the bot's first five seconds.
    if (!BotItem().HasFlag(smd::QJSmdBotItem::JUMPS) || !(m_fJumpOverPlayer > 0) ||
        m_uiLastJumpTime + JUMP_PAUSE_MS >= Now())
        return false;
    const eg::BaseCreature* enemy = AI().GetEnemy();
    const RelationRecord* toEnemy = AI().GetRelationTo(enemy);
    const RelationRecord* fromEnemy = AI().GetRelationFrom(enemy);
    if (!toEnemy || !fromEnemy || toEnemy->GetDistance() >= m_fJumpOverPlayer || !fromEnemy->HasContact())
        return false;

    const float distance = toEnemy->GetDistance();
    // The distance is added once more beyond the enemy. An enemy at (0, 0, 3), 3 away along (0, 0,
    // 1) and upright, gives a landing at (0, 1, 6).
    const mt::Vector3 landing = toEnemy->GetDirection() * distance + enemy->GetOrigin() + enemy->GetUpVector();
    // Charged before the costly checks, so a refusal still delays. A stamp of 10000 tried at 15001
    // becomes 11000, and the next try waits until after 16000.
    m_uiLastJumpTime += RETRY_PAUSE_MS;
    if (AI().GetReachDistance(landing) < MIN_REACH_SHARE * distance ||
        !Mover().UpdateFlyJump(landing, MAX_UP_SPEED, MAX_FORWARD_SPEED))
        return false;
    m_uiLastJumpTime = Now();
    return true;
}

bool SwampyDevil::HandleParamF(const com::qjstring& name, float value) {
    static constexpr std::pair<const char*, float SwampyDevil::*> PARAMETERS[] = {
        {"JumpOverPlayer", &SwampyDevil::m_fJumpOverPlayer},
        {"JumpUpSpeed", &SwampyDevil::m_fJumpUpSpeed},
        {"JumpMinRange", &SwampyDevil::m_fJumpMinRange},
        {"JumpMaxRange", &SwampyDevil::m_fJumpMaxRange}};
    for (const auto& [parameter, member] : PARAMETERS) {
        if (name == parameter) {
            this->*member = value;
            return true;
        }
    }
    return false;
}

void SwampyDevil::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_uiLastJumpTime, m_fJumpOverPlayer, m_fJumpUpSpeed, m_fJumpMinRange, m_fJumpMaxRange);
}

}  // namespace mvx_monster
