/*
 * Moves the player on foot, through jumps and through falls, by working on m_vecVelocity and
 * handing it to the physics body. WalkMove picks one course a frame: water jump, swimming, a new
 * jump, or else a ground or air move followed by the landing check. Steering passes from
 * GetRequest through a Wish, which splits it into direction and speed, to Accelerate and
 * GainSpeed. Landings are judged from m_flFallVelocity, which CheckFalling clears once they are
 * dealt with.
 */
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {

const rtl::QJBBVar mc_accelerate("mc_accelerate", "8", "N", "Ground acceleration");
const rtl::QJBBVar mc_worldfriction("mc_worldfriction", "5", "N", "World friction");
const rtl::QJBBVar mc_staticfriction("mc_staticfriction", "2", "N", "Static friction");
const rtl::QJBBVar mc_jumpSpeed("mc_jumpSpeed", "5.25", "N", "Jump speed");

namespace {

const rtl::QJBBVar mc_stopspeed("mc_stopspeed", "2", "N", "Motion controller stop speed");
const rtl::QJBBVar mc_airaccelerate("mc_airaccelerate", "10", "N", "Air acceleration");
const rtl::QJBBVar mc_clampmodjumpSpeed("mc_clampmodjumpSpeed", "9", "N", "Clamp jump module volocity");
const rtl::QJBBVar mc_clampYjumpSpeed("mc_clampYjumpSpeed", "6.5", "N", "Clamp jump vertical velocity");
const rtl::QJBBVar mc_fall_threshold("mc_fall_threshold", "3", "N", "Fall threshold");
const rtl::QJBBVar mc_fall_max_safe_speed("mc_fall_max_safe_speed", "9", "N", "Max falling safe threshold");
const rtl::QJBBVar mc_fall_fatal_speed("mc_fall_fatal_speed", "16", "N", "Falling fatal speed");
const rtl::QJBBVar mc_falling_rollmul("mc_falling_rollmul", "0.416", "D", "Client falling screen roll");

/// For a speed above the safe one.
float GetFallDamage(float speed) {
    constexpr float FATAL_DAMAGE = 100;
    const float safeSpeed = mc_fall_max_safe_speed.GetFloat();
    // With 9 as safe and 16 as fatal, 12.5 costs 50. The result goes on growing above the fatal
    // speed, and a range of 0 or less gives the full 100 instead of a division by zero.
    const float range = mc_fall_fatal_speed.GetFloat() - safeSpeed;
    return range > 0 ? (speed - safeSpeed) * FATAL_DAMAGE / range : FATAL_DAMAGE;
}

}  // namespace

void PlayerBMC::WalkMove() {
    if (m_flWaterJumpTime != 0)
        return WaterJumpMove();
    if (m_nWaterLevel >= WL_Waist)
        return Swim();
    if (CheckJump())
        return;
    // Friction comes before GroundMove accelerates, so it brakes the old speed and not this
    // frame's gain.
    if (m_bOnGround)
        ApplyFriction();
    m_pBody->SetKneeEnable(true);
    m_pBody->SetGravityEnable(true);
    if (m_bOnGround)
        GroundMove();
    else
        AirMove();
    CheckFalling();
}

/// Whether a jump started. The button must have been up in between.
bool PlayerBMC::CheckJump() {
    if (!IsHeld(BUTTON_JUMP)) {
        SetOldButton(BUTTON_JUMP, false);
        return false;
    }
    if (m_flWaterJumpTime != 0) {
        m_flWaterJumpTime = std::max(0.0f, m_flWaterJumpTime - m_fFrameTime);
        return false;
    }
    if (m_nWaterLevel >= WL_Waist) {
        m_bOnGround = false;
        return false;
    }
    // A held button doesn't jump again on landing. A press in mid-air is recorded below as well,
    // so it is used up and the button must be released first.
    const bool jumps = m_bOnGround && (m_nOldButtons & BUTTON_JUMP) == 0;
    if (jumps)
        Jump();
    SetOldButton(BUTTON_JUMP, true);
    return jumps;
}

void PlayerBMC::Jump() {
    m_bOnGround = false;
    m_vecVelocity = GetJumpVelocity();
    if (mc_showStates.IsOn()) {
        *rtl::g_pLog << "Jump velocity: " << rtl::ToString(m_vecVelocity, 1) << ", module: " << m_vecVelocity.Length()
                     << endl;
    }
    m_pBody->Jump(m_vecVelocity);
    Emit(Sound::JUMP);
    OnJump();
    SetAnimModifier(smd::MODIFIER_JUMP);
}

mt::Vector3 PlayerBMC::GetJumpVelocity() const {
    // Starts from the body's own velocity. Standing, the jump adds to it: rising at 2 gives 7.25,
    // cut to 6.5, and sinking at 1 gives 4.25. Ducked, the vertical speed is replaced by 5.25
    // whatever it was. A vertical clamp of 0 turns that limit off.
    mt::Vector3 velocity = m_pBody->GetVelocity();
    if (IsHeld(BUTTON_DUCK) || IsDucked()) {
        velocity.y = mc_jumpSpeed.GetFloat();
    } else {
        velocity.y += mc_jumpSpeed.GetFloat();
        if (mc_clampYjumpSpeed.GetFloat() != 0)
            velocity.y = std::min(velocity.y, mc_clampYjumpSpeed.GetFloat());
    }
    return LimitLength(velocity, mc_accel.GetFloat() * mc_clampmodjumpSpeed.GetFloat());
}

void PlayerBMC::ApplyFriction() {
    constexpr float NEGLIGIBLE_SPEED = 0.003125f;
    const float speed = m_vecVelocity.Length();
    // Below mc_stopspeed the drop is worked out as if at that speed, so slow sliding ends soon
    // instead of dying away gradually.
    if (speed >= NEGLIGIBLE_SPEED)
        SlowDown(GetFrictionDrop(std::max(speed, mc_stopspeed.GetFloat()), m_fFrameTime));
}

/// Returns the speed that is left.
float PlayerBMC::SlowDown(float drop) {
    const float speed = m_vecVelocity.Length();
    // Guards the division below.
    if (speed == 0)
        return 0;
    const float left = std::max(0.0f, speed - drop);
    // Scales the whole vector, which keeps its direction: a drop of 1 from 4 multiplies by 0.75. A
    // drop beyond the speed stops the player and can't reverse the motion.
    m_vecVelocity *= left / speed;
    return left;
}

/// Until the speed along the wish is `topSpeed`.
void PlayerBMC::Accelerate(const Wish& wish, float topSpeed, float acceleration) {
    if (m_flWaterJumpTime == 0)
        GainSpeed(wish, topSpeed - Dot(m_vecVelocity, wish.direction), acceleration);
}

void PlayerBMC::GainSpeed(const Wish& wish, float missing, float acceleration) {
    // A player already fast enough along the wish is not slowed down here.
    if (missing <= 0)
        return;
    // With the defaults on the ground, a wish of 4 at 0.02 s gains 2 * 0.02 * 4 * 8 = 1.28. The
    // smaller of this and the missing speed is added, so the target isn't overshot.
    const float gain = mc_staticfriction.GetFloat() * m_fFrameTime * wish.speed * acceleration;
    m_vecVelocity += wish.direction * std::min(gain, missing);
}

/// The command's forward and side speeds along two directions of any length.
mt::Vector3 PlayerBMC::GetRequest(mt::Vector3 forward, mt::Vector3 right) const {
    // The axes may have been shortened by flattening or clipping; unit length makes the command's
    // speeds count in full. They are copies, so the caller's vectors stay as they are.
    forward.NormalizeGuarded();
    right.NormalizeGuarded();
    return forward * m_cmd.forwardMove + right * m_cmd.sideMove;
}

// NormalizeGuarded changes direction and returns its former length, so direction must be declared
// before speed in Wish, whatever the order here. A request of (3, 0, 4) with a maximum of 4
// becomes (0.6, 0, 0.8) and 4.
PlayerBMC::Wish::Wish(const mt::Vector3& request, float maxSpeed)
    : direction(request), speed(std::min(direction.NormalizeGuarded(), maxSpeed)) {}

void PlayerBMC::GroundMove() {
    // Touching something without ground underfoot gives no push; the velocity is passed on as it
    // is.
    if (!m_pBody->IsCollided() || m_pBody->IsOnGround()) {
        const mt::Vector3 normal = m_pBody->GetGroundNormal();
        // Both axes are laid along the ground, with forward built from right and the normal, so
        // the push follows a slope and looking up or down doesn't weaken it.
        const mt::Vector3 right = ClipToPlane(mt::AnglesToVectors(m_angles).right, normal);
        const Wish wish(GetRequest(Cross(right, normal), right), m_flMaxSpeed);
        Accelerate(wish, wish.speed, mc_accelerate.GetFloat());
    }
    // Cuts off the last remnant of speed so that the player comes to a complete stop.
    if (m_vecVelocity.Length() < REST_SPEED)
        m_vecVelocity = {};
    m_pBody->SetVelocityImmediatelly(m_vecVelocity);
}

void PlayerBMC::AirMove() {
    constexpr float TOP_STEERING_SPEED = 0.9375f;
    if (!m_pBody->IsCollided()) {
        const mt::Axes axes = mt::AnglesToVectors(m_angles);
        const Wish wish(GetRequest(axes.forward.Horizontal(), axes.right.Horizontal()), m_flMaxSpeed);
        // The low target applies to the speed along the wish, while the gain still uses the full
        // wish speed. At 5 forward, 0.9375 - 5 is negative and forward adds nothing, but a
        // sideways wish still bends the path.
        Accelerate(wish, std::min(wish.speed, TOP_STEERING_SPEED), mc_airaccelerate.GetFloat());
    }
    m_pBody->SetVelocityImmediatelly(m_vecVelocity);
    SetAnimModifier(m_bOnGroundPrevMove ? smd::MODIFIER_JUMP : smd::MODIFIER_FLY);
}

void PlayerBMC::CheckFalling() {
    // A fall speed is kept until the player is on the ground.
    if (m_flFallVelocity == 0 || !m_bOnGround)
        return;
    if (m_nWaterLevel == WL_NotInWater) {
        // Makes the impact relative to what carries the player: a fall at 8 onto something sinking
        // at 2 counts as 6.
        m_flFallVelocity += m_vecParentVelocity.y;
        FeelLanding(m_flFallVelocity);
        RequestFootstep();
        OnLand();
    }
    // Reached for landings in water too, which end the fall without sound or damage.
    m_flFallVelocity = 0;
}

void PlayerBMC::FeelLanding(float speed) {
    constexpr float SOFT_SHARE_OF_SAFE_SPEED = 0.6f;
    constexpr float MAX_PUNCH_PITCH = 8;

    const float safeSpeed = mc_fall_max_safe_speed.GetFloat();
    // Written as a negation so that a speed that is not a number also returns.
    if (!(speed >= mc_fall_threshold.GetFloat()))
        return;
    // The default bands are silence below 3, a soft sound up to 5.4, a medium one with a punch up
    // to 9, and damage above that.
    if (speed <= SOFT_SHARE_OF_SAFE_SPEED * safeSpeed)
        return Emit(Sound::SOFT_LANDING);
    // The punch is set before the branch, so medium and hard landings both tilt the view: 10 gives
    // 4.16.
    m_vecPunchAngle.roll = speed * mc_falling_rollmul.GetFloat();
    m_vecPunchAngle.pitch = std::min(m_vecPunchAngle.pitch, MAX_PUNCH_PITCH);
    if (speed <= safeSpeed)
        return Emit(Sound::MEDIUM_LANDING);

    const float damage = GetFallDamage(speed);
    if (mc_showStates.IsOn())
        *rtl::g_pLog << "PlayerBMC::CheckFalling - fFallVelocity: " << speed << ", damage: " << damage << endl;
    Hurt(eg::DAMAGE_FALL, damage);
    Emit(Sound::HARD_LANDING);
}

}  // namespace mvx
