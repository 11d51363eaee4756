/*
 * Handles what the player does to the thing aimed at: firing the harpoon and pushing movable
 * objects. Both run from UpdateActions after the base class has had its turn, and pushes are
 * spaced out by a cooldown.
 */
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"
#include "player/player2.h"

namespace mvx {
namespace {

const rtl::QJBBVar ph_HarpoonEnabled("ph_HarpoonEnabled", "0", "N", "Enable player harpoon use");
const rtl::QJBBVar ph_HarpoonVel("ph_HarpoonVel", "40", "N", "Start harpoon velocity");
const rtl::QJBBVar ph_HarpoonVisualWidth("ph_HarpoonVisualWidth", "0.05", "D", "Harpoon visual mesh width");

constexpr float SECONDS_BETWEEN_PUSHES = 0.2f;

/// True at one use command in 31, counted over all players.
bool IsHarpoonDue() {
    constexpr u32 PERIOD = 31;
    static u32 commands = 0;
    // Restarting at 1 counts the due call as the first of the next round: the calls that return
    // true are the 32nd, the 63rd, the 94th and so on.
    const bool due = commands >= PERIOD;
    commands = due ? 1 : commands + 1;
    return due;
}

}  // namespace

void Player2::UpdateActions() {
    Creature2::UpdateActions();
    // The order of the test matters: the count advances only while the harpoon is enabled.
    if (ph_HarpoonEnabled.IsOn() && IsHarpoonDue())
        UseHarpoon();
    if (m_fUseCooldown <= 0)
        PushTarget();
    // Also runs in the frame of the push. With frames of 0.08 seconds, 0.2 falls to 0.12, 0.04 and
    // -0.04, and the fourth frame may push again.
    if (m_fUseCooldown > 0)
        m_fUseCooldown -= eg::g_pTimeManager->GetFrameTime();
}

/// The first use builds it, and every later one fires it.
void Player2::UseHarpoon() {
    if (m_pHarpoon)
        return m_pHarpoon->Launch(mt::AnglesToDirection(GetAngles()) * ph_HarpoonVel.GetFloat());
    m_pHarpoon = std::make_unique<eg::Harpoon>(this, QueryPhysBody());
    m_pHarpoon->InitContiniusRenderEntity("materials\\common\\wgd.sss", ph_HarpoonVisualWidth.GetFloat());
}

/// Goes by the crosshair of the command before.
void Player2::PushTarget() {
    if (m_iTargetKind != TargetKind::MOVABLE && m_iTargetKind != TargetKind::USABLE)
        return;
    ph::DBodyAbstr* body = ph::FindBodyAt(m_pick);
    // Reach is measured from the origin here, whereas the classification of the target measures it
    // from the eye.
    if (!body || !IsPickInReach(GetOrigin()))
        return;
    if (m_iTargetKind == TargetKind::MOVABLE && (m_uiUseFlag & (USE_WALKING | USE_RUNNING)))
        body->AddImpulse(GetPushDirection() * (m_uiUseFlag & USE_WALKING ? m_fUseImpulseWalk : m_fUseImpulseRun));
    // The cooldown starts even if no impulse was given, as with a usable target.
    if (m_pick.entity)
        m_fUseCooldown = SECONDS_BETWEEN_PUSHES;
}

mt::Vector3 Player2::GetPushDirection() const {
    const mt::Axes axes = mt::AnglesToVectors(GetAngles());
    if (m_uiUseFlag & USE_FORWARD)
        return axes.forward;
    if (m_uiUseFlag & USE_BACKWARD)
        return -axes.forward;
    // Left is what remains when no other direction bit is set.
    return m_uiUseFlag & USE_RIGHT ? axes.right : -axes.right;
}

}  // namespace mvx
