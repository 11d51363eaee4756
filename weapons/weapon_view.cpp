// How a weapon's models move: in the owner's hand, and in front of the camera.

#include "creatures/creature_variables.h"
#include "engine/collision/cd_engine.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"
#include "player/armed_creature.h"
#include "player/dip.h"
#include "weapons/processor.h"
#include "weapons/weapon.h"

namespace mvx {
namespace {

// Places a weapon's model in its owner's hand and in front of the first-person camera. The hand
// model follows a bone under the owner's world matrix. The view model starts from the camera's
// matrix and takes a local offset summed from jump dip, wall retraction, zoom shift, pitch shift
// and turn lag, plus a rotation from step bob and idle sway. Tuning is copied into members from
// console variables or a Lua table, while the dip timer, retraction state and lag carry over from
// one update to the next.
const rtl::QJBBVar wpn_retraction("wpn_retraction", "1", "N", "Enable weapon retraction");
const rtl::QJBBVar wpn_retractionFactor("wpn_retractionFactor", "0.1", "N", "Weapon retraction factor");
// Length of the retraction ramp. At the default of 0 the ramp is clamped to nothing, so the weapon
// isn't pulled back even when blocked.
const rtl::QJBBVar wpn_retractionTime("wpn_retractionTime", "0", "N", "Weapon retraction time");
const rtl::QJBBVar wpn_bobbing("wpn_bobbing", "1", "A", "Enable weapon bobbing");
const rtl::QJBBVar wpn_bobUp("wpn_bobUp", "-0.0006", "ND", "Weapon vertical bobbing");
const rtl::QJBBVar wpn_bobPitch("wpn_bobPitch", "0.001", "ND", "Weapon pitch bobbing");
const rtl::QJBBVar wpn_bobYaw("wpn_bobYaw", "-0.001", "ND", "Weapon yaw bobbing");
const rtl::QJBBVar wpn_bobVerticalClamp("wpn_bobVerticalClamp", "0.045", "ND", "Weapon vertical bobbing clamp");
const rtl::QJBBVar wpn_bobHorizontalClamp("wpn_bobHorizontalClamp", "0.045", "ND", "Weapon horizontal bobbing clamp");
const rtl::QJBBVar wpn_bobVelocity("wpn_bobVelocity", "2.3", "ND", "Weapon bobbing velocity");
const rtl::QJBBVar wpn_vOffset("wpn_vOffset", "-0.075", "ND", "Weapon offset empiric");
const rtl::QJBBVar wpn_shakespeed("wpn_shakespeed", "-0.25", "N", "After jump weapon speed demphing");
const rtl::QJBBVar wpn_shakegravity("wpn_shakegravity", "1.2", "N", "After jump weapon gravity demphing");

/// What a weapon can run into: whatever is solid, but its owner.
class PHUsualUser final : public cd2::CDUsualUser {
public:
    // Keeps a reference, so the filter must not outlive the entity it ignores.
    explicit PHUsualUser(const eg::Entity& ignored)
        : CDUsualUser(USE_GEOMETRY | USE_OBJECTS | USE_CREATURES), m_ignored(ignored) {}

    // The owner is ruled out by address first; the ray starts at his eyes and could otherwise hit
    // his own body.
    bool IsUse(const cd2::CDPhantom& phantom) const override {
        return phantom.GetEntity().Get() != &m_ignored && CDUsualUser::IsUse(phantom);
    }

private:
    const eg::Entity& m_ignored;
};

/// By one turn at most.
mt::Angles WrapAngles180(const mt::Angles& angles) {
    const auto wrap = [](float degrees) {
        // Turning from 179 to -179 gives -358, which becomes 2, the short way round.
        if (degrees < -180)
            return degrees + 360;
        return degrees > 180 ? degrees - 360 : degrees;
    };
    return {wrap(angles.roll), wrap(angles.pitch), wrap(angles.yaw)};
}

/// The low seven bits of the cycle are one step; the eighth says which foot takes it.
mt::Angles StepBob(u32 cycle, float speed) {
    constexpr u32 STEP_PHASE = 127;
    constexpr u32 OTHER_FOOT = 128;
    // 127 phases times this is about pi, so the sine is near zero at both ends of a step and the
    // change of foot makes no visible jump.
    constexpr float RADIANS_PER_PHASE = 0.024737f;
    constexpr float DEGREES_PER_SPEED = 0.2f;
    const float wave = std::abs(std::sin(static_cast<float>(cycle & STEP_PHASE) * RADIANS_PER_PHASE));
    // At speed 5 in mid-step (phase 64) the wave is about 1, so the swing is about 1 degree.
    const float swing = speed * wave * DEGREES_PER_SPEED;
    const float sideways = cycle & OTHER_FOOT ? -swing : swing;
    return {.roll = sideways, .pitch = swing, .yaw = sideways};
}

mt::Angles IdleSway(float seconds, float speed) {
    constexpr mt::Angles AMPLITUDE{.roll = 0.01f, .pitch = 0.01f, .yaw = 0.2f};
    // The added 1 keeps the weapon swaying while the owner stands still.
    return AMPLITUDE * (std::sin(seconds) * (speed + 1));
}

}  // namespace

void Weapon::ReadTuningVariables() {
    m_b_NeedRetraction = wpn_retraction.IsOn();
    m_f_bobUp = wpn_bobUp.GetFloat();
    m_f_bobPitch = wpn_bobPitch.GetFloat();
    m_f_bobYaw = wpn_bobYaw.GetFloat();
    m_f_bobVerticalClamp = wpn_bobVerticalClamp.GetFloat();
    m_f_bobHorizontalClamp = wpn_bobHorizontalClamp.GetFloat();
    m_f_bobVelocity = wpn_bobVelocity.GetFloat();
    m_f_vOffset = wpn_vOffset.GetFloat();
    SetShakeParameters(wpn_shakespeed.GetFloat(), wpn_shakegravity.GetFloat());
}

// A missing key falls back to the console variable, not to the member's present value. The jump
// shake parameters are not read here and stay as they were.
void Weapon::ReadTuning(const lua::ParameterTableLink& parameters) {
    const auto read = [&parameters](const char* key, const rtl::QJBBVar& fallback) {
        return lua::GetTableValue(parameters, key, fallback.GetFloat());
    };
    // All are read before the first is kept, so that a refused value changes none.
    const float bobUp = read("f_bobUp", wpn_bobUp);
    const float bobPitch = read("f_bobPitch", wpn_bobPitch);
    const float bobYaw = read("f_bobYaw", wpn_bobYaw);
    const float bobVerticalClamp = read("f_bobVerticalClamp", wpn_bobVerticalClamp);
    const float bobHorizontalClamp = read("f_bobHorizontalClamp", wpn_bobHorizontalClamp);
    const float bobVelocity = read("f_bobVelocity", wpn_bobVelocity);
    const float vOffset = read("f_vOffset", wpn_vOffset);
    m_b_NeedRetraction = lua::GetTableValue(parameters, "b_NeedRetraction", wpn_retraction.IsOn());
    m_f_bobUp = bobUp;
    m_f_bobPitch = bobPitch;
    m_f_bobYaw = bobYaw;
    m_f_bobVerticalClamp = bobVerticalClamp;
    m_f_bobHorizontalClamp = bobHorizontalClamp;
    m_f_bobVelocity = bobVelocity;
    m_f_vOffset = vOffset;
}

mt::MatrixAf Weapon::GetHandTransform(const mt::MatrixAf& ownerWorld) const {
    // The bone matrix is relative to the owner, so it has to stand on the right of the product.
    return ownerWorld * m_weaponBone.GetMatrix().ToAffine();
}

void Weapon::UpdateAttachment(const mt::MatrixAf& ownerWorld) {
    if (WProcessor* processor = GetHandProcessor())
        processor->SetTransform(GetHandTransform(ownerWorld));
}

void Weapon::UpdateViewTransform(const ControlCommand& /*command*/, const CameraRecord& camera) {
    constexpr float ZOOM_SHIFT_PER_DEGREE = 0.125f;
    if (!m_pFpv)
        return;
    m_player1stviewOrigin = camera.position;
    m_player1stviewDir = camera.angles;

    // This advances the jump timer by a frame, so a second call in the same frame would shorten
    // the dip.
    mt::Vector3 offset{.y = UpdateJumpShake()};
    TestRetraction(offset);
    // With the default offset, a view 20 degrees narrower than cl_fov gives -20 * -0.075 * 0.125,
    // a rise of 0.1875.
    const float zoomShift = (camera.fov - cl_fov.GetFloat()) * m_f_vOffset * ZOOM_SHIFT_PER_DEGREE;
    offset.y += zoomShift + m_f_bobUp * camera.angles.pitch;
    UpdateLag(camera.angles);
    offset += m_vecWeaponDelta;

    // The offset and bobbing are multiplied on the right, so they apply along the camera's axes,
    // not the world's.
    m_pFpv->SetTransform(mt::MatrixAf::MatrixDirectTransform(camera.position, camera.angles) *
                         mt::MatrixAf::MatrixDirectTransform(offset, ComputeBobbing()));
}

mt::Angles Weapon::ComputeBobbing() const {
    if (!wpn_bobbing.IsOn())
        return {};
    // Vertical speed is left out, so falling doesn't increase the bob.
    const float speed = m_pOwner->GetLastVelocity().Horizontal().Length();
    return StepBob(m_pOwner->GetBobCycle(), speed) + IdleSway(mt::ToSeconds(eg::g_pTimeManager->GetHeroTime()), speed);
}

void Weapon::SetShakeParameters(float speed, float gravity) {
    m_f_wpn_shakespeed = speed;
    m_f_wpn_shakegravity = gravity;
}

Dip Weapon::GetJumpShake() const { return {.speed = m_f_wpn_shakespeed, .gravity = m_f_wpn_shakegravity}; }

// Winding the timer to the full duration starts the dip; UpdateJumpShake then runs it down frame
// by frame.
void Weapon::StartJumpShake() { m_fWeaponJumpTimer = GetJumpShake().GetDuration(); }

/// Returns the height of the dip.
float Weapon::UpdateJumpShake() {
    return GetJumpShake().Advance(m_fWeaponJumpTimer, eg::g_pTimeManager->GetFrameTime());
}

bool Weapon::IsAgainstWall() const {
    const PHUsualUser filter(*m_pOwner);
    const mt::Vector3 ahead = mt::AnglesToDirection(m_pOwner->GetAngles());
    return cd2::CDEngine::GetCDEngine()->DirRayPickShort(m_pOwner->GetEyePos(), ahead, nullptr, &filter);
}

void Weapon::TestRetraction(mt::Vector3& offset) {
    constexpr float LEAST_FACTOR = 0.0001f;
    constexpr mt::Vector3 RIGHT_DOWN_AND_BACK{0.4f, -0.4f, -0.4f};
    if (!m_b_NeedRetraction)
        return;
    const bool blocked = IsAgainstWall();
    // The time is stamped only when the state flips, so elapsed below counts from the last change.
    if (blocked != m_bRetractionIsOn)
        m_fRetractionTime = m_fCurrTime;
    m_bRetractionIsOn = blocked;

    const float ramp = wpn_retractionTime.GetFloat();
    const float elapsed = m_fCurrTime - m_fRetractionTime;
    // The factor is in units of time, not a 0 to 1 share: it grows while blocked, shrinks once
    // free, and stays within 0 and the ramp.
    m_fRetractionFactor = mt::Clamp(blocked ? elapsed : ramp - elapsed, 0, ramp);
    const float pull = 1 - mt::Clamp(wpn_retractionFactor.GetFloat(), LEAST_FACTOR, 1);
    // With a ramp of 0.5, a factor setting of 0.1 and 0.2 elapsed while blocked, each axis moves
    // 0.4 * 0.9 * 0.2 = 0.072.
    offset += RIGHT_DOWN_AND_BACK * (pull * m_fRetractionFactor);
}

void Weapon::UpdateLag(const mt::Angles& cameraAngles) {
    // Without the wrap, crossing the half-turn would count as nearly a full turn and throw the
    // weapon to its clamp.
    const mt::Angles turn = WrapAngles180(cameraAngles - m_lastCameraAngles);
    m_lastCameraAngles = cameraAngles;

    mt::Vector3& lag = m_vecWeaponDelta;
    lag.x += turn.yaw * m_f_bobYaw;
    lag.y += turn.pitch * m_f_bobPitch;
    // The lag decays towards zero: a frame of 0.02 at velocity 2.3 keeps 95.4% of it. The clamp
    // makes a very long frame end at zero instead of flipping the sign.
    lag *= 1 - mt::Clamp(eg::g_pTimeManager->GetFrameTime() * m_f_bobVelocity, 0, 1);
    // Clamping comes last, so the stored lag never leaves the limits and a fast spin can't build
    // up a surplus. The limits must not be negative, or the bounds would cross.
    lag.x = mt::Clamp(lag.x, -m_f_bobHorizontalClamp, m_f_bobHorizontalClamp);
    lag.y = mt::Clamp(lag.y, -m_f_bobVerticalClamp, m_f_bobVerticalClamp);
}

}  // namespace mvx
