/*
 * Works out where the camera stands and which way it looks. UpdateCamera starts afresh from the
 * player's eye and angles, and one of three placements alters them: first person, a chase camera
 * or an orbit camera. The resulting position is kept in m_vecPrevView, where the next frame's
 * smoothing starts, and the view then goes to the monsters. Recoil, bobbing, the water fixup and
 * the landing dip belong to first person, so queued kicks and the dip's timer wait while a
 * third-person view is on.
 */
#include "player/player_view.h"

#include "engine/geometry/tracer.h"
#include "engine/kernel/managers.h"
#include "monsters/bodies/face_creeper.h"
#include "player/dip.h"
#include "player/movement.h"

namespace mvx {
namespace {

const rtl::QJBBVar pl_bobPitch("pl_bobPitch", "0.05", "N", "Player eye bobbing pitch");
const rtl::QJBBVar pl_bobRoll("pl_bobRoll", "0.025", "N", "Player eye bobbing roll");
const rtl::QJBBVar eg_thirdPersonAngle("eg_thirdPersonAngle", "0", "N", "Third person angle in grads");
const rtl::QJBBVar eg_thirdPersonAngleUp("eg_thirdPersonAngleUp", "0", "N", "Third person angle in grads");
const rtl::QJBBVar eg_thirdPersonRange("eg_thirdPersonRange", "2", "N", "Third person range");
const rtl::QJBBVar eg_thirdPersonLook("eg_thirdPersonLook", "0", "N", "Enable Look around player, third person pivot");
const rtl::QJBBVar eg_thirdPersonView("eg_thirdPersonView", "0", "N", "Enable third person view at player");
const rtl::QJBBVar mc_water_screenoffset("mc_water_screenoffset", "0.1535", "N",
                                         "Vertical view fixup when eyes are near water plane");
const rtl::QJBBVar mc_eye_vertical_dempher("mc_eye_vertical_dempher", "15", "N", "Vertical movement camera dempher");
const rtl::QJBBVar mc_afterjumpeyespeed("mc_afterjumpeyespeed", "-2.5", "N", "After jump eye speed demphing");
const rtl::QJBBVar mc_afterjumpeyegravity("mc_afterjumpeyegravity", "40", "N", "After jump eye gravity demphing");

// Known to the console, and without effect.
const rtl::QJBBVar pl_bobUp("pl_bobUp", "0.012", "N", "Player eye bobbing up");
const rtl::QJBBVar pl_recoilHitRoll("pl_recoilHitRoll", "0.6", "N", "Player reciol hit view roll");
const rtl::QJBBVar pl_recoilHitPitch("pl_recoilHitPitch", "0.6", "N", "Player reciol hit view pitch");

Dip GetEyeDip() { return {.speed = mc_afterjumpeyespeed.GetFloat(), .gravity = mc_afterjumpeyegravity.GetFloat()}; }

/// From the player to a third-person camera, in the plane of the forward and right axes.
mt::Vector3 GetThirdPersonOffset(const mt::Axes& axes) {
    // Angle 0 puts the camera straight behind, and 90 puts it to the left, at the same range.
    const float range = eg_thirdPersonRange.GetFloat();
    const float angle = eg_thirdPersonAngle.GetFloat() * mt::DEG_TO_RAD;
    return -axes.forward * (range * std::cos(angle)) - axes.right * (range * std::sin(angle));
}

// Gives the distance to the first hit along the view, or REACH when nothing is hit, so the caller
// has a point to look at even under an open sky.
float MeasureSight(const mt::Vector3& eye, const mt::Angles& angles) {
    constexpr float REACH = 1000;
    constexpr int TRACE_GROUP = 8;
    constexpr int TRACE_MASK = -5;
    eg::TestTracer tracer;
    const bool hit = tracer.Trace(eye, eye + mt::AnglesToDirection(angles) * REACH, TRACE_GROUP, TRACE_MASK);
    return hit ? Distance(eye, tracer.result.point) : REACH;
}

}  // namespace

// The queue of waiting kicks is the one data member without an entry here.
const meta::Table PlayerView::m_classMetaData{
    "PlayerView",
    sizeof(PlayerView),
    &ArmedCreature::m_classMetaData,
    {
        meta::MakeMemberVarField("m_fTimeDempf", &PlayerView::m_fTimeDempf, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vPrevAngles", &PlayerView::m_vPrevAngles, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vViewAngles", &PlayerView::m_vViewAngles, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vViewOrigin", &PlayerView::m_vViewOrigin, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecPrevView", &PlayerView::m_vecPrevView, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fFric", &PlayerView::m_fFric, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fAfterFallingTimer", &PlayerView::m_fAfterFallingTimer, {}, meta::FIELD_INTERNAL),
        lua::MethodEntry("AddRecoil", Lua_AddRecoil),
    }};

int PlayerView::Lua_AddRecoil(lua_State* state) { return lua::Invoke<&PlayerView::AddRecoil>(state); }

void PlayerView::OnHeavyUpdate() {
    ArmedCreature::OnHeavyUpdate();
    m_fAfterFallingTimer = 0;
}

void PlayerView::OnLand() {
    ArmedCreature::OnLand();
    // A new landing restarts the dip at its full length, even if an earlier one is still running.
    m_fAfterFallingTimer = GetEyeDip().GetDuration();
}

void PlayerView::UpdateCamera() {
    const float seconds = eg::g_pTimeManager->GetFrameTime();
    const bool thirdPerson = eg_thirdPersonView.IsOn();
    m_vViewOrigin = GetEyePos();
    m_vViewAngles = GetAngles();
    if (!thirdPerson)
        PlaceFirstPersonCamera(seconds);
    else if (eg_thirdPersonLook.IsOn())
        PlaceOrbitCamera();
    else
        PlaceChaseCamera(seconds);
    // Stored before the base update, in third person too, so a change of view mode blends from the
    // last camera position.
    m_vecPrevView = m_vViewOrigin;

    ArmedCreature::UpdateCamera();
    ForwardPlayerViewToMonsters(GetCameraPosition(), GetCameraAngles());
    // Set after the base update, so that these values have the last word on m_camera. In third
    // person, sound is heard from the player and not from the camera.
    m_camera.noClip = eg_noClip.IsOn();
    if (thirdPerson)
        m_camera.listenerPosition = GetOrigin();
}

// The order matters. Old recoil fades before a new kick is taken, so the kick shows at full
// strength in its first frame. The water fixup judges the eye before the dip moves it, and the
// smoothing comes last, so it also softens the jumps that both of them make.
void PlayerView::PlaceFirstPersonCamera(float seconds) {
    DecayRecoil(seconds);
    UpdateViewBob();
    m_vViewOrigin.y += GetWaterScreenOffset(m_vViewOrigin.y);
    m_vViewOrigin.y += UpdateAfterJumpEye(seconds);
    TakeRecoilKick();
    SmoothEyeHeight(seconds);
}

void PlayerView::DecayRecoil(float seconds) {
    if (m_fTimeDempf > 0) {
        m_fTimeDempf -= seconds;
        // The factor multiplies what is already faded, so recoil dies faster than the timer. With
        // frames of 0.1 s after a kick the factors 0.9, 0.8 and 0.7 leave 0.9, 0.72 and 0.504 of
        // it. Once the timer runs out the factor is 0, which clears the rest.
        m_vPrevAngles *= mt::Clamp(m_fTimeDempf, 0, 1);
        m_vViewAngles += m_vPrevAngles;
    }
}

/// What is left of earlier kicks counts twice in this frame.
void PlayerView::TakeRecoilKick() {
    if (m_recoilQueue.empty())
        return;
    // With 1 degree left over and a kick of 2, DecayRecoil has already added 1 and this adds 3, so
    // the view is off by 4. The next frame fades from 3.
    m_vPrevAngles += m_recoilQueue.front();
    m_recoilQueue.pop();
    m_fTimeDempf = 1;
    m_vViewAngles += m_vPrevAngles;
}

/// Each half of the step cycle is one nod, which rolls to its own side.
void PlayerView::UpdateViewBob() {
    constexpr u32 STEP = 128;
    constexpr float MAX_SPEED = 8;
    constexpr float DUCKED_FACTOR = 3;

    // Dividing by STEP - 1 maps the counts 0 to 127 onto 0 to pi, so the swing is zero at both
    // ends and the roll changes sides without a jerk. By default, at speed 4 and count 64, pitch
    // gains about 0.2 and roll loses 0.1; at count 192 roll gains 0.1.
    const float phase = static_cast<float>(GetBobCycle() % STEP) * mt::PI / (STEP - 1);
    const float speed = std::min(GetLastVelocity().Horizontal().Length(), MAX_SPEED);
    const float swing = speed * std::abs(std::sin(phase)) * (IsDucked() ? DUCKED_FACTOR : 1);
    m_vViewAngles.pitch += pl_bobPitch.GetFloat() * swing;
    m_vViewAngles.roll += pl_bobRoll.GetFloat() * (GetBobCycle() & STEP ? swing : -swing);
}

/// Keeps the water's surface from cutting through the picture.
float PlayerView::GetWaterScreenOffset(float eyeHeight) const {
    // An eye inside this band is moved to its nearer edge. With the surface at 10 and the default
    // offset, an eye at 9.95 goes down to 9.8465 and one at 10.05 goes up to 10.1535. An eye
    // exactly at the surface goes down.
    const float below = m_fWaterMaxLevel - mc_water_screenoffset.GetFloat();
    const float above = m_fWaterMaxLevel + mc_water_screenoffset.GetFloat();
    if (m_nWaterLevel < WL_Waist || eyeHeight < below || eyeHeight > above)
        return 0;
    return (eyeHeight <= m_fWaterMaxLevel ? below : above) - eyeHeight;
}

float PlayerView::UpdateAfterJumpEye(float seconds) { return GetEyeDip().Advance(m_fAfterFallingTimer, seconds); }

/// Takes the jolt out of stairs.
void PlayerView::SmoothEyeHeight(float seconds) {
    const float rate = mc_eye_vertical_dempher.GetFloat();
    // In free fall, during a change of stance, on a parent that moves up or down, or in noclip,
    // blending would make the camera lag behind a real movement.
    const bool supported = m_bOnGround || m_nWaterLevel >= WL_Feet || IsDucked();
    // At the default rate of 15 a frame of 0.02 s covers 0.3 of the gap, so a step of 0.2 raises
    // the eye by 0.06 at first. From 1/15 s on, the whole gap is covered.
    if (supported && rate != 0 && !m_bDucking && GetParentVelocity().y == 0 && !eg_noClip.IsOn())
        m_vViewOrigin.y = mt::Blend(m_vecPrevView.y, m_vViewOrigin.y, mt::Clamp(rate * seconds, 0, 1));
}

/// Trails behind the player, and looks at what the player aims at.
void PlayerView::PlaceChaseCamera(float seconds) {
    constexpr float MAX_AIM_PITCH = 45;
    constexpr mt::Vector3 LIFT{0, 0.6f, 0};
    constexpr float CATCH_UP_RATE = 10;

    const mt::Vector3 eye = m_vViewOrigin;
    mt::Angles aim = m_vViewAngles;
    aim.pitch = std::min(aim.pitch, MAX_AIM_PITCH);
    // The distance is measured along the full view, but the target is set along the capped pitch.
    const mt::Vector3 target = eye + mt::AnglesToDirection(aim) * MeasureSight(eye, m_vViewAngles);

    // Halving the pitch makes the camera rise and sink less than the view does.
    m_vViewAngles.pitch *= 0.5f;
    const mt::Vector3 camera = eye + LIFT + GetThirdPersonOffset(mt::AnglesToVectors(m_vViewAngles));
    // The angles are those for the place the camera is heading to, while the position below covers
    // only part of the way: 0.2 of it in a frame of 0.02 s.
    m_vViewAngles = mt::DirectionToAngles(target - camera);
    m_fFric = mt::Clamp(CATCH_UP_RATE * seconds, 0, 1);
    m_vViewOrigin = mt::Blend(m_vecPrevView, camera, m_fFric);
}

/// Looks at the eye from a direction that is fixed in the world.
void PlayerView::PlaceOrbitCamera() {
    // Fixed angles give the same axes whichever way the player turns, so the player can be seen
    // from the front.
    const mt::Axes axes = mt::AnglesToVectors({.pitch = 90});
    // With the default range and angles the camera is 2 back along both the forward and the up
    // axis, about 2.83 from the eye. An upward angle of 90 leaves only the forward and right part.
    const float setBack = eg_thirdPersonRange.GetFloat() * std::cos(eg_thirdPersonAngleUp.GetFloat() * mt::DEG_TO_RAD);
    const mt::Vector3 offset = GetThirdPersonOffset(axes) - axes.up * setBack;
    m_vViewOrigin += offset;
    m_vViewAngles = mt::DirectionToAngles(-offset);
}

}  // namespace mvx
