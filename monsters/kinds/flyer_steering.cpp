/*
 * Steers a flyer by three directions: the desired one is the wish, a probe turns it into a free
 * target heading, and the actual heading swings towards that by a limited amount per step. Steer
 * must run before Advance for a step to move along its new heading. Owners redirect the flyer by
 * setting the directions or by moving the check timer.
 */
#include "monsters/kinds/flyer_steering.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

constexpr u32 FIRST_DELAY_MS = 1000;

}  // namespace

FlyerSteering::FlyerSteering(mvx::IMvxMonsterClient& client, const Tuning& tuning)
    : m_client(client),
      m_tuning(tuning),
      m_vecHeading(HeadingOf(*client.GetShare())),
      m_vecTargetHeading(m_vecHeading) {
    // Comes before ProbeAtOnce, because without the timer a delay of zero means that no probe is
    // ever due.
    m_CheckTimer.SetDelay(FIRST_DELAY_MS);
    if (tuning.usesTimer)
        m_CheckTimer.Attach(&client.GetTimeUser());
    else
        ProbeAtOnce();
}

void FlyerSteering::Steer() {
    const helpers::CTimeUser& clock = m_client.GetTimeUser();
    if (IsProbeDue(clock.GetTime()))
        Probe(clock.GetTime());
    // With a step of 50 ms and an angular velocity of 8 the limit is 0.4, so the turning rate does
    // not depend on the step length.
    const float limit = mt::ToSeconds(clock.GetLastStep()) * m_tuning.angleVel.GetFloat();
    smd::QJSmdMotionController::RotInterpolate(m_vecHeading, m_vecTargetHeading, limit);
}

bool FlyerSteering::IsProbeDue(u32 now) const {
    // Without the timer the deadline itself is not yet due: with 1000, the first probe comes at
    // 1001.
    return m_tuning.usesTimer ? m_CheckTimer.IsDue() : m_CheckTimer.GetDelay() != 0 && now > m_CheckTimer.GetDeadline();
}

void FlyerSteering::Probe(u32 now) {
    m_CheckTimer.SetDelay(m_tuning.checkDelay.GetInt());
    m_CheckTimer.SetDeadline(now + m_CheckTimer.GetDelay());
    m_vecTargetHeading = m_client.GetBody()->FindFreeDirection(m_vecDesired, m_tuning.checkAhead.GetFloat(), true);
    // Otherwise the wish outlives the obstacle, and the next probe tries the original direction
    // again.
    if (m_tuning.adoptsFreeDirection)
        m_vecDesired = m_vecTargetHeading;
}

void FlyerSteering::Advance(float speed) {
    m_client.GetBody()->MoveBody(m_vecHeading * speed);
    m_client.GetMeshModel()->SetOrientTarget({{m_vecHeading}});
}

std::optional<mt::Vector3> FlyerSteering::FindStrafeDirection() const {
    const mt::MatrixAf model = m_client.GetMeshModel()->GetModelMatrix();
    // Right, left, up and down are tried in that order, and the first with room for a step wins.
    for (const mt::Vector3& side : {model.GetRight(), -model.GetRight(), model.GetUp(), -model.GetUp()}) {
        if (m_client.GetBody()->CheckStep(side))
            return side;
    }
    return std::nullopt;
}

void FlyerSteering::TransferDirections(io::MemArchive& archive) {
    archive.Transfer(m_vecHeading, m_vecTargetHeading, m_vecDesired);
}

void FlyerSteering::TransferTimer(io::MemArchive& archive) {
    u32 delay = m_CheckTimer.GetDelay(), deadline = m_CheckTimer.GetDeadline();
    archive.Transfer(delay, deadline);
    // Serves both ways: after a load these set the values read, after a save they put the same
    // values back. The deadline goes last, as in Probe.
    m_CheckTimer.SetDelay(delay);
    m_CheckTimer.SetDeadline(deadline);
}

}  // namespace mvx_monster
