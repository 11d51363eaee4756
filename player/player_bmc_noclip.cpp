/*
 * Flies the player while the physics body is turned off. SwitchNoClip changes the mode and the
 * body together, and NoClipMove then works out a velocity, with SteerFlight for gradual
 * acceleration, and shifts the feet itself. m_vecNoClipVelocity carries the flight's speed from
 * one move to the next.
 */
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {

const rtl::QJBBVar mc_noclipspeed("mc_noclipspeed", "62.5", "N", "No clip speed");

namespace {
const rtl::QJBBVar mc_noclipaccelerate("mc_noclipaccelerate", "5", "N", "Noclip acceleration");
}

void PlayerBMC::SwitchNoClip() {
    const bool flying = eg_noClip.IsOn();
    // Acts on a change of mode alone, so repeated calls don't disturb the flight velocity.
    if (flying == (m_iMoveType == MoveType::NOCLIP))
        return;
    m_iMoveType = flying ? MoveType::NOCLIP : MoveType::WALK;
    m_pBody->Turn(!flying);
    // Flight begins with the speed the player already had.
    m_vecNoClipVelocity = flying ? m_vecVelocity : mt::Vector3{};
}

/// The body is off, so the controller carries it. An acceleration of 0 is instant; below that nothing moves.
void PlayerBMC::NoClipMove() {
    m_pBody->SetGravityEnable(false);
    const mt::Axes axes = mt::AnglesToVectors(m_angles);
    // Forward follows the view, so looking up climbs, while upMove is along the world's vertical.
    const mt::Vector3 request = GetRequest(axes.forward, axes.right) + mt::Vector3{0, m_cmd.upMove, 0};
    m_vecVelocity = m_vecNoClipVelocity;
    if (mc_noclipaccelerate.GetFloat() > 0)
        SteerFlight(request);
    else if (mc_noclipaccelerate.GetFloat() == 0)
        m_vecVelocity = LimitLength(request, mc_noclipspeed.GetFloat());
    else
        m_vecVelocity = {};

    m_vecNoClipVelocity = m_vecVelocity;
    // The body gets no velocity of its own, as the next line does the moving: 62.5 for 0.02 s
    // shifts the feet by 1.25.
    m_pBody->SetVelocityImmediatelly({});
    m_pBody->SetFootPosition(m_pBody->GetFootPosition() + m_vecVelocity * m_fFrameTime);
}

void PlayerBMC::SteerFlight(const mt::Vector3& request) {
    constexpr float STOP_SHARE_OF_TOP_SPEED = 0.25f;
    constexpr float FRICTION_FACTOR = 1.8f;

    const float topSpeed = mc_noclipspeed.GetFloat();
    const float speed = m_vecVelocity.Length();
    // Slower flight is braked as if at a quarter of top speed, 15.625 by default, so that it comes
    // to a stop instead of fading ever more slowly.
    if (speed >= REST_SPEED)
        SlowDown(GetFrictionDrop(std::max(speed, topSpeed * STOP_SHARE_OF_TOP_SPEED), m_fFrameTime) * FRICTION_FACTOR);
    const Wish wish(request, topSpeed);
    Accelerate(wish, wish.speed, mc_noclipaccelerate.GetFloat());
    // A velocity that isn't finite would spoil the foot position and be carried into the next
    // move.
    if (m_vecVelocity.Length() < REST_SPEED || !m_vecVelocity.IsFinite())
        m_vecVelocity = {};
}

}  // namespace mvx
