/*
 * Drives a bot by a physics person and shows the rest of the program a smoothed foot position.
 * Sync is the link: it reads the physics body, then renews the flying flag and the smoothed point,
 * which keep their values until the next Sync. Jumps are first traced as ballistic arcs by
 * CheckJump, whose velocity is then given to the physics body. Checks of a translation start from
 * the smoothed feet, not from the raw ones.
 */
#include "monsters/bodies/basic_ph_body.h"

#include "binding/archive.h"
#include "engine/runtime/console.h"
#include "monsters/bodies/bot_cd_user.h"

namespace {

const rtl::QJBBVar bot2_body_possmoothrange("bot2_body_possmoothrange", "0.01", "",
                                            "Max range between geocontrol and Doll (speed smoothing purposes)");

/// In how many pieces the arc of a jump is tested.
int CountJumpSteps(float distance) {
    constexpr int MIN_STEPS = 2;
    constexpr int MAX_FURTHER_STEPS = 1000;
    constexpr float STEP_LENGTH = 3;
    // A distance of 10 gives 2 + 3 = 5 pieces. The cap limits the cost of a far target to 1002.
    return MIN_STEPS + std::min(mt::ToInteger(distance / STEP_LENGTH), MAX_FURTHER_STEPS);
}

}  // namespace

MvxMosterBasicPhBody::MvxMosterBasicPhBody(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                           const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity), m_vecFootPos(position), m_fWidth(item.GetSaveBlock().width) {
    mvx::StartPerson(m_Body, entity, mvx::DescribePerson(item, mvx::COLLIDE_WITH_CREATURES), position);
}

void MvxMosterBasicPhBody::Sync(u32 now) {
    UpdateSmoothingRange();
    // What is left of its velocity replaces the command, so that it slides off instead of pushing on.
    if (HasHitSomethingInTheAir())
        m_Body.SetVelocityImmediatelly(m_Body.GetVelocity());
    m_bFlying = m_Body.IsFlying();
    // When the smoother reports nothing new, the last foot position stands.
    if (m_Smoother.SmoothPosition(m_Body.GetFootPosition(), now))
        m_vecFootPos = m_Smoother.GetPosition();
}

void MvxMosterBasicPhBody::UpdateSmoothingRange() {
    constexpr float SHARE_OF_WIDTH = 0.1f;
    constexpr float MIN_RANGE = 0.0001f;

    const float configured = bot2_body_possmoothrange.GetFloat();
    // The default of 0.01 is used as it is. At zero or less, a body 0.6 wide gets 0.06. A result
    // of 0.0001 or less is dropped, and the smoother keeps the range it had.
    const float range = configured <= 0 ? m_fWidth * SHARE_OF_WIDTH : configured;
    if (range > MIN_RANGE)
        m_Smoother.SetRange(range);
}

bool MvxMosterBasicPhBody::HasHitSomethingInTheAir() const {
    // Bots with FLIES are left out, as touching something in the air is no reason to drop their
    // command. The client is used unchecked, so the body must be attached to its brain before
    // Sync.
    return !m_Body.IsOnGround() && !m_Body.IsClimbing() && m_Body.IsCollided() &&
           !m_Client->GetBotItem()->HasFlag(smd::QJSmdBotItem::FLIES);
}

void MvxMosterBasicPhBody::SetFilter(bool collideWithPlayer) {
    m_Body.SetFilter(collideWithPlayer ? mvx::COLLIDE_WITH_CREATURES : mvx::PASS_THROUGH_CREATURES);
}

bool MvxMosterBasicPhBody::CheckJump(const mt::Vector3& target, mt::Vector3* velocity, float maxUpSpeed,
                                     float maxForwardSpeed) const {
    constexpr float MIN_DISTANCE = 1;
    // One contact buffer serves the calls of all bodies, so two calls must not overlap.
    static cd2::CDPointsCollision hits(cd2::MAX_CONTACTS);

    const float distance = mt::Distance(GetFootPosition(), target);
    // Targets nearer than 1 are not worth a jump, and without the physics engine no arc can be
    // traced.
    if (distance < MIN_DISTANCE || !eg::g_pRigidEngine)
        return false;
    mt::Vector3 found;
    if (!eg::g_pRigidEngine->BallisticTrace(m_Body, maxUpSpeed, maxForwardSpeed, target, found, hits,
                                            CountJumpSteps(distance)))
        return false;
    // A null velocity merely asks whether the jump is possible. On failure the caller's value is
    // left untouched.
    if (velocity)
        *velocity = found;
    return true;
}

bool MvxMosterBasicPhBody::JumpTo(const mt::Vector3& target) {
    constexpr float MAX_UP_SPEED = 10;
    constexpr float MAX_FORWARD_SPEED = 6;

    mt::Vector3 velocity;
    if (!CheckJump(target, &velocity, MAX_UP_SPEED, MAX_FORWARD_SPEED))
        return false;
    // The body leaves the ground at once, whereas the mover waits for its animation before it
    // calls Jump.
    m_Body.Jump(velocity);
    return true;
}

bool MvxMosterBasicPhBody::CheckStep(const mt::Vector3& step) const {
    return mvx::IsStepFree(m_Body, step, GetStepFilter());
}

eg::EntityRef MvxMosterBasicPhBody::CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const {
    // The target is a place, but the search wants a shift: with the feet at x = 2, a target at x =
    // 5 is tested as a move of 3.
    return mvx::FindBlocker(m_Body, target - GetFootPosition(), filter);
}

eg::EntityRef MvxMosterBasicPhBody::CheckPath(const std::vector<mt::Vector3>& points,
                                              const cd2::CDUserAbstr* filter) const {
    return mvx::FindBlockerOnPath(m_Body, points, filter);
}

void MvxMosterBasicPhBody::BinarySerialize(io::MemArchive& archive) {
    // The reserved flag keeps its place in the save, so removing it would shift everything after
    // it.
    archive.Transfer(m_bFlying, m_bReserved, m_vecFootPos);
    m_Body.SerializePhysProps(archive);
    // The smoother is not saved, but the point that it had reached is the foot position. It starts with the
    // first tick of the brain, whose clock is saved.
    if (archive.IsReading() && m_Client->GetTimeUser().HasStarted())
        m_Smoother.Resume(m_vecFootPos, m_Client->GetTime());
}
