/*
 * Keeps a fireball flying at run speed and points its desired direction at the enemy's aim point.
 * Think moves first and aims afterwards, so it flies on even without an enemy. Aiming changes only
 * the desired direction, which the steering turns into a heading at its next probe; a strafe
 * changes only the target heading, so that probe ends it.
 */
#include "monsters/kinds/fire_ball.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar FireBall_Visualize("FireBall_Visualize", "0", "D", "Show additional info about 'FireBall' monster");
const rtl::QJBBVar FireBall_CheckAhead("FireBall_CheckAhead", "2", "D", "FireBall monster");
const rtl::QJBBVar FireBall_AngleVel("FireBall_AngleVel", "3", "D", "FireBall monster");
const rtl::QJBBVar FireBall_CheckDelay("FireBall_CheckDelay", "200", "D", "FireBall monster");

const FlyerSteering::Tuning TUNING{
    .checkAhead = FireBall_CheckAhead, .angleVel = FireBall_AngleVel, .checkDelay = FireBall_CheckDelay};

}  // namespace

FireBall::FireBall(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client), m_fRunSpeed(BotItem().GetRunSpeed()), m_steering(*client, TUNING) {
    AI().SetBehaviorFlag("Move", false);
}

void FireBall::Think(BotControlRecord& /*record*/) {
    m_steering.Steer();
    m_steering.Advance(m_fRunSpeed);

    eg::BaseCreature* enemy = AI().GetEnemy();
    const MeshModel* target = enemy ? enemy->GetMeshModel() : nullptr;
    // Without an enemy or a mesh to aim at, the last desired direction stays in force.
    if (!target)
        return;
    const mt::Vector3 center = Body().GetCenter();
    const mt::Vector3 direction = helpers::GetSafeNormal(center, target->GetAimPoint());
    m_steering.SetDesired(direction);
    // No pause is kept here between attacks: while the enemy is close, each step makes one.
    if (IsWithin(AI().GetRelationTo(enemy), RelationRecord::RANGE_CLOSE))
        GetClient()->OnAttack(center, direction);
}

bool FireBall::HandleParamF(const com::qjstring& name, float value) {
    if (name != "Strafe")
        return false;
    Strafe({value, true});
    return true;
}

void FireBall::Strafe(const mvx::ActionRecord& action) {
    if (!GetClient()->IsWhole())
        return;
    if (action.value <= 0) {
        m_steering.ProbeAtOnce();
        // Turns the heading but sends no move; the body gets the new heading from Advance in the
        // next Think.
        m_steering.Steer();
    } else if (const std::optional<mt::Vector3> side = m_steering.FindStrafeDirection()) {
        m_steering.SetTargetHeading(*side);
        // Puts the next probe off until the strafe is over. That probe starts from the desired
        // direction, which still points at the enemy.
        m_steering.GetCheckTimer().SetDeadline(Now() + FlyerSteering::StrafeTime(m_fRunSpeed, action.value));
    }
}

void FireBall::BinarySerialize(io::MemArchive& archive) {
    // Reading and writing share this order, so fields and padding must keep their places. The
    // timer is saved too, and a strafe under way keeps its deadline.
    archive.Transfer(io::Padding<1>{}, m_fRunSpeed);
    m_steering.TransferDirections(archive);
    m_steering.TransferTimer(archive);
    archive.Transfer(io::Padding<4>{});
}

}  // namespace mvx_monster
