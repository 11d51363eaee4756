/*
 * Decides where a bot aims and whether it attacks in this step. Both answers go into the control
 * record, while changes of range and hindrances become event bits. DecideAttack relies on Think
 * having refreshed m_bFriendInTheWay before, and keeps the last range quality and hindrance so as
 * to report changes rather than states.
 */
#include "engine/animation/mesh_model.h"
#include "headless/ai/ai_bot.h"
#include "headless/ai/ai_manager.h"

namespace headless {
namespace {

constexpr int OUT_OF_RANGE = 3;
constexpr float LINE_OF_FIRE_RADIUS = 0.6f;

}  // namespace

void AIBot::Aim(BotControlRecord& record) const {
    if (eg::BaseCreature* enemy = GetEnemy()) {
        const MeshModel* model = enemy->GetMeshModel();
        record.aimPoint = model ? model->GetAimPoint() : GetMiddle(*enemy);
        record.aimRequest = 1;
    } else {
        // Without an enemy it aims at a point straight ahead of its own middle, and so goes on
        // looking where it faces.
        record.aimPoint = GetMiddle(GetCreature()) + mt::AnglesToDirection(GetCreature().GetAngles());
    }
}

void AIBot::DecideAttack(const ai::IAIWeaponItem& weapon, BotControlRecord& record) {
    // A request at the very end of the pause would restart it, so the reload must have read 0 before.
    const bool reloaded = weapon.GetReloadRemaining() == 0;
    // If the reload reads 100, 0 and 0 in three steps, this is true in the third.
    const bool pauseIsPast = std::exchange(m_bWasReloaded, reloaded) && reloaded;
    if ((m_uiEvents & AIEventRecord::ENEMY_KILLED) && !weapon.IsReady())
        m_uiEvents |= AIEventRecord::ENEMY_OVER_KILL;
    if (!GetEnemy()) {
        // Forgotten with the enemy, so that the first quality measured against the next one does
        // not pass for a change.
        m_iRangeQuality = NOT_YET;
        m_bCantFire = false;
        return;
    }

    const float distance = ToHero().GetDistance();
    const int quality = weapon.GetRangeQuality(distance);
    const int oldQuality = std::exchange(m_iRangeQuality, quality);
    if (oldQuality != quality && oldQuality != NOT_YET)
        m_uiEvents |= AIEventRecord::ATTACK_RANGE_CHANGED;

    const bool inRange = ToHero().GetRangeClass() < RelationRecord::RANGE_FAR && distance <= weapon.GetMaxRange();
    const bool wantsTo = Has(THINK) && inRange && pauseIsPast && weapon.IsReady();
    const bool hindered = quality == OUT_OF_RANGE || (weapon.IsActive() && m_bFriendInTheWay);
    // The exchange comes first, so the second operand reads the new value: a hindrance that lasts
    // three steps raises CANT_FIRE in the first of them.
    if (!std::exchange(m_bCantFire, wantsTo && hindered) && m_bCantFire)
        m_uiEvents |= AIEventRecord::CANT_FIRE;
    if (wantsTo && !hindered)
        record.attackRequest = 1;
}

bool AIBot::IsFriendInTheWay() const {
    const mt::Vector3 direction = ToHero().GetDirection();
    const float distance = ToHero().GetDistance();
    for (const auto& other : GetAIManager().GetBots()) {
        const eg::BaseCreature* creature = other->FindCreature();
        if (other.get() == this || !creature || !creature->IsBot() || creature->IsDead())
            continue;
        const mt::Vector3 offset = creature->GetOrigin() - GetCreature().GetOrigin();
        const float along = mt::Dot(offset, direction);
        // With a direction of (0, 0, 1) and a distance of 10, a friend at offset (0.5, 0, 4) is 4
        // along and 0.5 aside, and so in the way; at (0.5, 0, 12) it stands behind the hero.
        if (along > 0 && along < distance && mt::Distance(offset, direction * along) < LINE_OF_FIRE_RADIUS)
            return true;
    }
    return false;
}

}  // namespace headless
