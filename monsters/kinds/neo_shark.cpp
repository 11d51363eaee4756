/*
 * Swims by a steering helper that probes for free directions and turns the heading at a bounded
 * rate. Each think looks at the range of the target: close, it stops and attacks; in the middle
 * range, the enemy's direction becomes the desired one; otherwise it keeps the desired direction
 * it has. The control record and the body are then driven by the same heading.
 */
#include "monsters/kinds/neo_shark.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar NeoShark_Visualize("NeoShark_Visualize", "0", "D", "Show additional info about 'NeoShark' monster");
const rtl::QJBBVar NeoShark_CheckAhead("NeoShark_CheckAhead", "2", "D", "NeoShark monster");
const rtl::QJBBVar NeoShark_AngleVel("NeoShark_AngleVel", "3", "D", "NeoShark monster");
const rtl::QJBBVar NeoShark_CheckDelay("NeoShark_CheckDelay", "500", "D", "NeoShark monster");

// Adopting the free direction makes the shark cruise on along it after a blocked probe, instead of
// turning back to its old course.
const FlyerSteering::Tuning TUNING{.checkAhead = NeoShark_CheckAhead,
                                   .angleVel = NeoShark_AngleVel,
                                   .checkDelay = NeoShark_CheckDelay,
                                   .adoptsFreeDirection = true};

}  // namespace

NeoShark::NeoShark(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client),
      m_fRunSpeed(BotItem().GetRunSpeed()),
      m_fWalkSpeed(BotItem().GetWalkSpeed()),
      m_steering(*client, TUNING) {
    AI().SetBehaviorFlag("Move", false);
    // Gives the first probe a direction to aim for before any enemy is met.
    m_steering.SetDesired(m_steering.GetHeading());
}

void NeoShark::Think(BotControlRecord& record) {
    if (CreatureOf(*GetClient()).GetHealth() == 0)
        return;
    const RelationRecord* enemy = GetClient()->GetTargetRange();
    if (IsWithin(enemy, RelationRecord::RANGE_CLOSE))
        return Attack(record, enemy->GetDirection());
    if (IsWithin(enemy, RelationRecord::RANGE_MIDDLE))
        m_steering.SetDesired(enemy->GetDirection());
    Swim(record);
}

void NeoShark::Attack(BotControlRecord& record, const mt::Vector3& direction) {
    record.aimRequest = record.attackRequest = 1;
    Model().SetOrientTarget({{direction}});
    Body().MoveBody({});
}

void NeoShark::Swim(BotControlRecord& record) {
    m_steering.Steer();
    // Clearing comes first, since it would wipe the fields set below. The heading has unit length,
    // so the move point lies one unit ahead.
    record.Clear();
    record.moveDirection = m_steering.GetHeading();
    record.movePoint = record.aimPoint = CreatureOf(*GetClient()).GetOrigin() + m_steering.GetHeading();
    record.speedRequest = 1;

    m_fSpeed = AI().TestState(ai::IToAI::STATE_PREFERS_RUNNING) ? m_fRunSpeed : m_fWalkSpeed;
    m_steering.Advance(m_fSpeed);
}

void NeoShark::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(io::Padding<1>{}, m_fSpeed, m_fRunSpeed, m_fWalkSpeed);
    m_steering.TransferDirections(archive);
    m_steering.TransferTimer(archive);
    archive.Transfer(io::Padding<4>{});
}

}  // namespace mvx_monster
