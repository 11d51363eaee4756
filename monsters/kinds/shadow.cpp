/*
 * Keeps one level velocity whose direction changes by bouncing or by turning to the enemy, while
 * its length stays the same. Each think first moves and handles contact; within middle range it
 * then homes in and attacks.
 */
#include "monsters/kinds/shadow.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar Shadow_visualize("Shadow_visualize", "0", "D", "Show additional info about 'Shadow' monster");

constexpr u8 RANGE_TOUCHING = 0;

}  // namespace

Shadow::Shadow(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client), m_vecVelocity(TurnAboutVertical(HeadingOf(Bot()) * BotItem().GetWalkSpeed(), RandomTurn())) {
    AI().SetBehaviorFlag("Move", false);
    NormalizeHeading();
    Body().MoveBody(m_vecVelocity);
}

void Shadow::Think(BotControlRecord& record) {
    MoveStep();
    const eg::BaseCreature* enemy = AI().GetPotentialEnemy();
    const RelationRecord* relation = AI().GetRelationTo(enemy);
    if (!IsWithin(relation, RelationRecord::RANGE_MIDDLE))
        return;
    const bool touching = IsWithin(relation, RANGE_TOUCHING);
    TurnTo(enemy->GetOrigin());
    // This must follow TurnTo, which sets the body moving. The stored velocity is untouched, so
    // the next think can move on at full speed.
    if (touching)
        Body().MoveBody({});
    record.attackRequest = 1;
}

void Shadow::MoveStep() {
    Body().MoveBody(m_vecVelocity);
    if (mt::Vector3 normal; Body().GetContactPoint(&normal)) {
        // Mirrors the velocity at the surface: (3, 0, -4) against a normal of (0, 0, 1) becomes
        // (3, 0, 4). The body gets the result with its next move command.
        m_vecVelocity -= normal * (2 * mt::Dot(normal, m_vecVelocity));
        NormalizeHeading();
    }
}

void Shadow::TurnTo(const mt::Vector3& target) {
    const mt::Vector3 direction = helpers::GetSafeNormal(Body().GetFootPosition(), target);
    if (direction == mt::Vector3{})
        return;
    m_vecVelocity = direction * m_vecVelocity.Length();
    NormalizeHeading();
    Body().MoveBody(m_vecVelocity);
}

// A velocity of (3, 4, 0) becomes (5, 0, 0).
void Shadow::NormalizeHeading() { m_vecVelocity = m_vecVelocity.Horizontal().Normalized() * m_vecVelocity.Length(); }

void Shadow::BinarySerialize(io::MemArchive& archive) { archive.Transfer(m_vecVelocity); }

}  // namespace mvx_monster
