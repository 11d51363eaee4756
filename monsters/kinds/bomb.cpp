/*
 * Rolls a bomb along a velocity worked out once in the constructor. Each step ThinkPart1 looks for
 * a reason to go off, a near enemy or the end of the walk, and ThinkPart2 then sets m_bExploded,
 * after which Think does nothing more.
 */
#include "monsters/kinds/bomb.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

constexpr float TRIGGER_DISTANCE = 0.5f;

}  // namespace

Bomb::Bomb(mvx::IMvxMonsterClient* client) : IMvxMonster(client) {
    AI().SetBehaviorFlag("Think", false);
    m_bStopped = !AI().TestBehaviorFlag("Move");
    // Without an enemy at creation the default velocity stays. Later moves of the enemy do not
    // bend the path.
    if (const eg::BaseCreature* enemy = AI().GetPotentialEnemy())
        m_vecVelocity = helpers::GetSafeNormal(Body().GetFootPosition(), enemy->GetOrigin()) * BotItem().GetWalkSpeed();
}

void Bomb::Think(BotControlRecord& /*record*/) {
    if (!m_bExploded && ThinkPart1())
        ThinkPart2();
}

bool Bomb::ThinkPart1() {
    const mt::Vector3 foot = Body().GetFootPosition();
    const eg::BaseCreature* enemy = AI().GetPotentialEnemy();
    // Comes before the stop test, so a bomb that may not move still goes off when its enemy steps
    // within 0.5.
    if (enemy && mt::Distance(foot, enemy->GetOrigin()) < TRIGGER_DISTANCE) {
        Bot().OnAttack(foot, helpers::GetSafeNormal(foot, enemy->GetOrigin()));
        return true;
    }
    // Returns before IsEndOfWalk, which would take a halted body's unchanged foot position for the
    // end of the walk.
    if (m_bStopped) {
        Body().MoveBody({});
        return false;
    }
    Body().MoveBody(m_vecVelocity);
    return IsEndOfWalk(Body(), foot, m_vecLastFoot);
}

void Bomb::ThinkPart2() {
    Bot().OnObstacle();
    m_bExploded = true;
    Body().MoveBody({});
}

void Bomb::OnBehaviorRestriction() {
    if (GetClient()->IsWhole())
        m_bStopped = !AI().TestBehaviorFlag("Move");
}

void Bomb::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecVelocity, m_bStopped, m_vecLastFoot, m_bExploded);
}

}  // namespace mvx_monster
