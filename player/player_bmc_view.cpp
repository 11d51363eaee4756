/*
 * Turns a raw command into limited speeds and a new view, then derives step sounds and use
 * directions from the player's motion. PrepareCommand limits the request, clears it for the dead,
 * relaxes the punch, and turns the view before the walking pace is applied. UpdateStepCycle keeps
 * a wrapping counter whose crossings request footsteps, and lets it sink while the player is still
 * or in the air. UpdateUseFlag reads the same m_cmd, so it depends on what has been done to it
 * before.
 */
#include "creatures/creature_variables.h"
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {
namespace {

const rtl::QJBBVar mc_cropspeedwalking("mc_cropspeedwalking", "0.5", "N", "Cropping walk speed");
const rtl::QJBBVar mc_rollspeed("mc_rollspeed", "200", "D", "Rolling screen speed");
const rtl::QJBBVar mc_rollangle("mc_rollangle", "2", "D", "Rolling screen angle");
const rtl::QJBBVar wpn_bobbing_demphing("wpn_bobbing_demphing", "0.25", "D", "Weapon bobbing demphing");

constexpr float MAX_PITCH = 89;
// Works as a wrap-around because 256 is a power of two.
constexpr u32 BOB_CYCLE_MASK = 255;

/// How far the view leans into a sideways motion.
float GetScreenRoll(const mt::Angles& angles, const mt::Vector3& velocity) {
    constexpr float EXAGGERATION = 4;
    const float side = Dot(velocity, mt::AnglesToVectors(angles).right);
    float roll = mc_rollangle.GetFloat();
    // Below mc_rollspeed the lean grows with the speed: 100 of 200 gives half of 2, times 4, so 4,
    // and the limit is 8. A roll speed of 0 fails this test, which avoids dividing by it.
    if (std::abs(side) < mc_rollspeed.GetFloat())
        roll = roll * std::abs(side) / mc_rollspeed.GetFloat();
    return EXAGGERATION * (side < 0 ? -roll : roll);
}

/// The feet come down as the cycle passes 64 and 192.
bool IsOnLeftFoot(u32 cycle) { return ((cycle + 64) & 128) != 0; }

}  // namespace

void PlayerBMC::PrepareCommand() {
    // Flight has its own top speed in NoClipMove.
    if (m_iMoveType != MoveType::NOCLIP)
        LimitRequestedSpeed();
    if (IsHeld(BUTTON_RUN) && !IsDucked())
        m_bSpeedCropped = true;
    if (IsDead())
        m_cmd.forwardMove = m_cmd.sideMove = m_cmd.upMove = m_cmd.yawDelta = m_cmd.pitchDelta = 0;
    RelaxPunch();
    TurnView();
    // Walking is the default pace and running needs the button. Ducked players are left out
    // because Duck applies its own factor.
    if (!IsHeld(BUTTON_RUN) && !IsDucked())
        ScaleMove(mc_cropspeedwalking.GetFloat());
}

void PlayerBMC::LimitRequestedSpeed() {
    // A client limit of 0 means none. The minimum is stored, so m_flMaxSpeed stays lowered until
    // other code sets it again.
    if (m_flClientMaxSpeed != 0)
        m_flMaxSpeed = std::min(m_flMaxSpeed, m_flClientMaxSpeed);
    // The two speeds are limited as one vector to keep the direction: 3 sideways and 4 forward
    // with a maximum of 2.5 become 1.5 and 2.
    const mt::Vector3 request = LimitLength({m_cmd.sideMove, 0, m_cmd.forwardMove}, m_flMaxSpeed);
    m_cmd.sideMove = request.x;
    m_cmd.forwardMove = request.z;
}

/// A damped spring.
void PlayerBMC::RelaxPunch() {
    constexpr float AT_REST_SQUARED = 0.001f;
    constexpr float DAMPING = 9;
    constexpr float STIFFNESS = 65;
    constexpr float MAX_PULL = 2;
    constexpr float MAX_YAW = 179;

    // Both must be small, since the spring still has speed when it swings through zero.
    if (m_vecPunchAngle.LengthSquared() <= AT_REST_SQUARED && m_vecPunchAngleVel.LengthSquared() <= AT_REST_SQUARED)
        return;
    m_vecPunchAngle += m_vecPunchAngleVel * m_fFrameTime;
    // The floor of 0 keeps a frame longer than 1/9 s from reversing the velocity. At 0.02 s the
    // factor is 0.82 and the pull below is 1.3 times the angle; at 0.1 s the pull would be 6.5 and
    // is held to 2.
    m_vecPunchAngleVel *= std::max(0.0f, 1 - DAMPING * m_fFrameTime);
    m_vecPunchAngleVel -= m_vecPunchAngle * mt::Clamp(STIFFNESS * m_fFrameTime, 0, MAX_PULL);
    m_vecPunchAngle = {.roll = mt::Clamp(m_vecPunchAngle.roll, -MAX_PITCH, MAX_PITCH),
                       .pitch = mt::Clamp(m_vecPunchAngle.pitch, -MAX_PITCH, MAX_PITCH),
                       .yaw = mt::Clamp(m_vecPunchAngle.yaw, -MAX_YAW, MAX_YAW)};
}

/// The view also turns with the body, and takes in the punch anew at every command.
void PlayerBMC::TurnView() {
    const float bodyYaw = m_pBody->GetYaw();
    // The exchange yields the previous body yaw and stores the new one, so a body turned from 20
    // to 30 adds 10 once.
    m_angles.yaw = m_angles.yaw + m_cmd.yawDelta + (bodyYaw - std::exchange(m_fLastYaw, bodyYaw));
    m_angles.pitch -= m_cmd.pitchDelta;
    if (!IsDead()) {
        m_angles += m_vecPunchAngle;
        m_angles.roll = m_iMoveType == MoveType::NOCLIP ? 0 : GetScreenRoll(m_angles, m_vecVelocity);
    }
    // Clamped after the punch is added, so a kick can't tip the view past the limit.
    m_angles.pitch = mt::Clamp(m_angles.pitch, -MAX_PITCH, MAX_PITCH);
    mt::QuantizeAngle(m_angles.yaw);
}

void PlayerBMC::UpdateStepCycle() {
    constexpr float MIN_STEPPING_SPEED = 0.2f;
    // Counts per millisecond.
    constexpr float DUCKED_RATE = 0.25f;
    constexpr float WALKING_RATE = 0.3f;
    // At 20 ms a frame this adds 8 counts, so a full cycle of 256 takes 640 ms and holds two
    // steps.
    constexpr float RUNNING_RATE = 0.4f;

    if (!m_bOnGround && !m_pBody->IsClimbing())
        return DecayStepCycle();
    SetAnimModifier(IsDucked() ? smd::MODIFIER_CROUCH : smd::MODIFIER_STAND);
    if (m_vecVelocity.Length() < MIN_STEPPING_SPEED)
        return DecayStepCycle();

    const float rate = IsDucked() ? DUCKED_RATE : (IsHeld(BUTTON_RUN) ? RUNNING_RATE : WALKING_RATE);
    const u32 before = m_uiBobCycleWeapon;
    m_uiBobCycleWeapon = (before + mt::ToInteger<u32>(static_cast<float>(m_uFrameTime) * rate)) & BOB_CYCLE_MASK;
    // Going from 60 to 68 passes 64 and requests a step. An advance of 128 or more could pass both
    // marks and go unnoticed.
    if (IsOnLeftFoot(before) != IsOnLeftFoot(m_uiBobCycleWeapon))
        RequestFootstep();
}

void PlayerBMC::DecayStepCycle() {
    const int loss = mt::ToInteger(static_cast<float>(m_uFrameTime) * wpn_bobbing_demphing.GetFloat());
    // The counter is unsigned, so the loss is capped at its value; otherwise it would wrap to a
    // huge number.
    m_uiBobCycleWeapon -= std::min(m_uiBobCycleWeapon, static_cast<u32>(loss) & BOB_CYCLE_MASK);
}

void PlayerBMC::RequestFootstep() {
    const mt::Vector3 down{0, -mc_step_down_pick_lenght.GetFloat(), 0};
    UpdateFootsteps(m_pBody->IsClimbing() ? m_pBody->GetClimbNormal() : down);
}

void PlayerBMC::UpdateUseFlag() {
    if (IsHeld(BUTTON_USE)) {
        const u32 direction = GetUseDirection();
        // With no direction the pace bits are left out too. While the button is up, the flag keeps
        // its last value.
        m_uiUseFlag = direction == 0 ? 0 : direction | (IsHeld(BUTTON_RUN) ? USE_RUNNING : USE_WALKING);
        UpdateActions();
    }
    UpdateTarget(m_cmd);
}

// Forward and backward win over sideways: 0.5 forward with 1 to the right is USE_FORWARD.
u32 PlayerBMC::GetUseDirection() const {
    constexpr float DEAD_ZONE = 0.03f;
    if (m_cmd.forwardMove >= DEAD_ZONE)
        return USE_FORWARD;
    if (m_cmd.forwardMove < -DEAD_ZONE)
        return USE_BACKWARD;
    if (m_cmd.sideMove > DEAD_ZONE)
        return USE_RIGHT;
    return m_cmd.sideMove < -DEAD_ZONE ? USE_LEFT : 0;
}

}  // namespace mvx
