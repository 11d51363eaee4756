/*
 * Keeps the list of water volumes that the player has entered, derives from it how deep the player
 * is, and moves the player while it swims or jumps out. EnterWater, LeaveWater and loading a save
 * change the list; UpdateWaterLevel tests points of the body against it and sets the level, the
 * swim posture and the eye height. Swim reads that level, may start a water jump through
 * CheckWaterJump, and otherwise strokes with SwimMove and updates the level again. A nonzero
 * m_flWaterJumpTime marks a running jump, which WaterJumpMove drives.
 */
#include <algorithm>

#include "binding/archive.h"
#include "engine/collision/cd_engine.h"
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {
namespace {

const rtl::QJBBVar mc_waterjump_picklength("mc_waterjump_picklength", "0.5", "D", "Water jump horizontal pick lenght");
const rtl::QJBBVar mc_waterjump_height("mc_waterjump_height", "0.25", "D", "Water jump ");
const rtl::QJBBVar mc_waterjump_vspeed("mc_waterjump_vspeed", "4.0", "D", "Maximum water jump height");
const rtl::QJBBVar mc_waterjump_time("mc_waterjump_time", "2", "D", "Water jump time");
const rtl::QJBBVar mc_waterjump_hspeed("mc_waterjump_hspeed", "1.5", "D", "Water jump horizontal speed");
const rtl::QJBBVar mc_waterspeed_decrease("mc_waterspeed_decrease", "0.5", "D", "Water speed decrease");
const rtl::QJBBVar mc_water_move_drift("mc_water_move_drift", "0.4", "N", "Water drifting");

/// A water jump starts, and lasts, only while the player rises this fast.
constexpr float MIN_RISING_SPEED = 0.1f;

}  // namespace

void PlayerBMC::EnterWater(const eg::EntityRef& water) {
    if (!water)
        return;
    try {
        // The box is measured once, on entry, and the later point tests use this stored box.
        AddWaterVolume({water, eg::GetActorBox(*water.Get())});
    } catch (const QJException& error) {
        *rtl::g_pError << "EnterWater failed due to: " << error.what() << endl;
    }
}

void PlayerBMC::LeaveWater(const eg::EntityRef& water) {
    if (!water)
        return;
    try {
        eg::GetActorBox(*water.Get());  // Only to report an actor that cannot be water.
        std::erase_if(m_WaterVolumes, [&](const WaterVolume& volume) { return volume.entity == water; });
    } catch (const QJException& error) {
        *rtl::g_pError << "LeaveWater failed due to: " << error.what() << endl;
    }
}

// Skips a null entity and one already listed, so an entity has one volume at most. Entering the
// same water twice keeps the first box.
void PlayerBMC::AddWaterVolume(const WaterVolume& volume) {
    const auto sameEntity = [&](const WaterVolume& other) { return other.entity == volume.entity; };
    if (volume.entity && std::none_of(m_WaterVolumes.begin(), m_WaterVolumes.end(), sameEntity))
        m_WaterVolumes.push_back(volume);
}

void PlayerBMC::SerializeWaterVolumes(io::MemArchive& archive) {
    constexpr u32 SMALLEST_VOLUME_BYTES = sizeof(u32) + sizeof(mt::Obb);
    const auto transferOne = [&](WaterVolume& volume) { archive.Transfer(volume.entity, volume.box); };
    if (archive.IsWriting())
        return archive.TransferElements(m_WaterVolumes, SMALLEST_VOLUME_BYTES, transferOne);
    // Loads into a separate list, so a throw while reading leaves the current volumes alone.
    // AddWaterVolume then drops entities that came back null or twice.
    std::vector<WaterVolume> saved;
    archive.TransferElements(saved, SMALLEST_VOLUME_BYTES, transferOne);
    m_WaterVolumes.clear();
    for (const WaterVolume& volume : saved)
        AddWaterVolume(volume);
}

bool PlayerBMC::IsInWater(const mt::Vector3& point) const {
    return std::any_of(m_WaterVolumes.begin(), m_WaterVolumes.end(),
                       [&](const WaterVolume& volume) { return volume.box.IntersectWithPoint(point); });
}

// Takes the highest top among the listed volumes: with tops at 3 and 5 the result is 5, even for a
// player in the lower one. A tilted box counts with the top of its bounds.
float PlayerBMC::FindWaterSurface() const {
    mt::Box3D bounds;
    for (const WaterVolume& volume : m_WaterVolumes)
        bounds.Extend(volume.box.GetBounds());
    return bounds.max.y;
}

void PlayerBMC::UpdateWaterLevel() {
    if (m_WaterVolumes.empty()) {
        m_nWaterType = WATER_TYPE_NONE;
        m_fWaterMaxLevel = 0;
        m_pBody->SetSwim(false);
        // This needs the old level, so it must run before ChangeWaterLevel overwrites it. On dry
        // land the eye is left alone.
        if (m_nWaterLevel != WL_NotInWater)
            RaiseEyeUnlessDucking();
        return ChangeWaterLevel(WL_NotInWater);
    }
    m_nWaterType = WATER_TYPE_WATER;
    m_fWaterMaxLevel = FindWaterSurface();
    if (IsInWater(GetEyePos())) {
        ChangeWaterLevel(WL_Eyes);
        m_pBody->SetSwim(true);
        m_vecViewOffset = {0, mc_eye_height_crouch.GetFloat(), 0};
        return;
    }
    // Feet is the least level while a volume is listed, even if neither tested point lies inside
    // one.
    ChangeWaterLevel(IsInWater(GetBodyCenter()) ? WL_Waist : WL_Feet);
    // Without headroom the body keeps its swim posture and low eye until a later update finds
    // room.
    if (m_pBody->CanStandUp()) {
        m_pBody->SetSwim(false);
        RaiseEyeUnlessDucking();
    }
}

void PlayerBMC::ChangeWaterLevel(int level) {
    // The event goes out before the field changes, so a listener that reads m_nWaterLevel still
    // finds the old level.
    if (level != m_nWaterLevel)
        FireScriptEvent("OnChangeWaterLevel", m_nWaterLevel, level);
    m_nWaterLevel = level;
}

void PlayerBMC::RaiseEyeUnlessDucking() {
    if (!IsDucked() && !m_bDucking)
        m_vecViewOffset = {0, mc_eye_height_default.GetFloat(), 0};
}

void PlayerBMC::Swim() {
    m_pBody->SetGravityEnable(false);
    m_pBody->SetKneeEnable(false);
    if (m_nWaterLevel == WL_Waist)
        CheckWaterJump();
    if (m_vecVelocity.y < 0)
        m_flWaterJumpTime = 0;
    CheckJump();
    // A running jump has its own velocity, which friction and strokes must not alter.
    if (m_flWaterJumpTime != 0)
        return;
    SwimMove();
    UpdateWaterLevel();
    m_bOnGround = m_pBody->IsOnGround();
}

/// The player swims where it looks, and sinks when idle.
void PlayerBMC::SwimMove() {
    constexpr float MIN_STROKE_SPEED = 0.1f;

    const mt::Axes axes = mt::AnglesToVectors(m_angles);
    mt::Vector3 request = axes.forward * m_cmd.forwardMove + axes.right * m_cmd.sideMove;
    if (IsHeld(BUTTON_JUMP))
        request.y += mc_jumpSpeed.GetFloat();
    else if (m_cmd.forwardMove == 0 && m_cmd.sideMove == 0 && m_cmd.upMove == 0)
        request.y -= mc_water_move_drift.GetFloat();
    else
        request.y += m_cmd.upMove;
    Wish wish(request, m_flMaxSpeed);
    wish.speed *= mc_waterspeed_decrease.GetFloat();

    // Friction acts first, and GainSpeed gets the gap to the wished speed: a wish of 2 with 1.5
    // left gives 0.5. A wish below MIN_STROKE_SPEED only slows down.
    const float speed = SlowDown(GetFrictionDrop(m_vecVelocity.Length(), m_fFrameTime));
    if (wish.speed >= MIN_STROKE_SPEED)
        GainSpeed(wish, wish.speed - speed, mc_accelerate.GetFloat());
    m_pBody->SetVelocityImmediatelly(m_vecVelocity);
}

/// Looks for a wall ahead that is higher than the waist, with room above it.
void PlayerBMC::CheckWaterJump() {
    mt::Vector3 ahead = mt::AnglesToDirection(m_angles).Horizontal();
    ahead.NormalizeGuarded();
    if (m_flWaterJumpTime != 0 || m_vecVelocity.y < MIN_RISING_SPEED)
        return;
    if (Dot(m_vecVelocity, ahead) < 0 || !m_pBody->CanStandUp())
        return;

    const fpp<cd2::CDEngine> world = cd2::CDEngine::GetCDEngine();
    const mt::Vector3 reach = ahead * mc_waterjump_picklength.GetFloat();
    // The low ray must hit and the high one must pass. With the body centre at 1, a box top of 1.8
    // and the default height, they start at 1.25 and 2.8.
    const mt::Vector3 low = GetBodyCenter() + mt::Vector3{0, mc_waterjump_height.GetFloat(), 0};
    const mt::Vector3 high = GetBodyCenter() + mt::Vector3{0, GetLocalBox().max.y, 0};
    mt::PointCollision wall;
    if (world->DirRayPickShort(low, reach, &wall) && !world->DirRayPickShort(high, reach))
        StartWaterJump(wall.normal);
}

void PlayerBMC::StartWaterJump(const mt::Vector3& wallNormal) {
    if (mc_showStates.IsOn())
        *rtl::g_pLog << "Surface normal for water jump: " << rtl::ToString(wallNormal, 1) << endl;
    // The push goes into the wall, against its normal, and any vertical part is replaced. By
    // default a normal of {0, 0, -1} gives {0, 4, 1.5}. m_vecVelocity.y is set too, or
    // WaterJumpMove could take the player for no longer rising.
    m_vecWaterJumpVel = -wallNormal * mc_waterjump_hspeed.GetFloat();
    m_vecWaterJumpVel.y = m_vecVelocity.y = mc_waterjump_vspeed.GetFloat();
    m_flWaterJumpTime = mc_waterjump_time.GetFloat();
    SetOldButton(BUTTON_JUMP, true);
    SetFlag(FL_WATERJUMP, true);
}

void PlayerBMC::WaterJumpMove() {
    constexpr float MAX_SECONDS = 10;

    m_pBody->SetGravityEnable(false);
    m_pBody->SetKneeEnable(true);
    m_flWaterJumpTime = std::min(MAX_SECONDS, m_flWaterJumpTime) - m_fFrameTime;
    // Tests the velocity before it is overwritten below, so losing the upward speed ends the jump.
    // The timer is set to exactly 0, because the other methods compare it with 0.
    if (m_flWaterJumpTime <= 0 || m_nWaterLevel == WL_NotInWater || m_vecVelocity.y < MIN_RISING_SPEED) {
        m_flWaterJumpTime = 0;
        SetFlag(FL_WATERJUMP, false);
    }
    // The frame that ends the jump still gets the full push.
    m_vecVelocity = m_vecWaterJumpVel;
    m_pBody->SetVelocityImmediatelly(m_vecVelocity);
}

}  // namespace mvx
