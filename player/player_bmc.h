#pragma once

#include <memory>
#include <vector>

#include "creatures/creature2.h"
#include "engine/physics/person_body.h"
#include "engine/runtime/debug_draw.h"

namespace mvx {

/// The player's movement controller: turns each control command into one move of a person body.
class PlayerBMC : public Creature2, public dbg::User3D {
public:
    QJ_REFLECTED_ENTITY;

    enum class MoveType : u32 { NONE = 0, WALK = 1, NOCLIP = 2, LADDER = 3 };

    PlayerBMC();

    void ProcessControls(const ControlCommand& command) override;
    void TimeTick() override;
    void OnLightUpdate() override;
    /// Replaces the body, and leaves the controller's own state alone.
    void OnHeavyUpdate() override;
    void BinarySerialize(io::MemArchive& archive) override;

    bool QueryBox(mt::Box3D& box) const override;
    ph::DBodyAbstr* QueryPhysBody() override { return m_pBody.get(); }
    vm::VisualObject* QueryVisualObject() override { return this; }
    eg::Movable* QueryMovable() override { return nullptr; }

    void SetAngles(const mt::Angles& angles) override;
    void SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& angles) override;
    const mt::Vector3& GetEyePos() override;
    const mt::Vector3& GetCameraPosition() override { return GetEyePos(); }
    const mt::Angles& GetCameraAngles() override { return GetAngles(); }

    mt::Vector3 GetVelocity() override { return m_pBody->GetVelocityAbs(); }
    /// At the start of the last move, relative to what it stands on.
    mt::Vector3 GetLastVelocity() override { return m_vecLastVelocity; }
    float GetModuleLocalVelocity() { return GetLastVelocity().Length(); }
    /// Of what it stands on; zero in the air.
    virtual const mt::Vector3& GetParentVelocity() const { return m_vecParentVelocity; }

    eg::EntityRef CheckMove(const mt::Vector3& target, const cd2::CDUserAbstr* filter) override;
    /// What blocks the way along the points, if anything.
    virtual eg::EntityRef TraceMove(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter);

    /// Notes the box that the actor has now; it counts as water until `LeaveWater`.
    void EnterWater(const eg::EntityRef& water);
    void LeaveWater(const eg::EntityRef& water);

    /// Runs from 0 to 255 in two steps.
    u32 GetBobCycle() const { return m_uiBobCycleWeapon; }
    bool IsDucked() const { return HasFlag(FL_DUCKED); }

protected:
    // The bits of m_iFlags.
    static constexpr int FL_DUCKED = 1;
    static constexpr int FL_WATERJUMP = 2;
    static constexpr int FL_INWATER = 4;

    // The values of m_nWaterLevel.
    static constexpr int WL_NotInWater = 0;
    static constexpr int WL_Feet = 1;  ///< Has a volume, but neither its centre nor its eye is inside.
    static constexpr int WL_Waist = 2;
    static constexpr int WL_Eyes = 3;

    // The values of m_nWaterType.
    static constexpr int WATER_TYPE_NONE = 0;
    static constexpr int WATER_TYPE_WATER = 2;

    // The bits of m_uiUseFlag: one strength and one direction, or nothing.
    static constexpr u32 USE_RUNNING = 0x2;
    static constexpr u32 USE_WALKING = 0x4;
    static constexpr u32 USE_FORWARD = 0x8;
    static constexpr u32 USE_BACKWARD = 0x10;
    static constexpr u32 USE_RIGHT = 0x20;
    static constexpr u32 USE_LEFT = 0x40;

    /// The codes that "OnSoundEvent" gets.
    enum class Sound : u32 {
        JUMP = 0,
        HARD_LANDING = 1,
        MEDIUM_LANDING = 2,
        SOFT_LANDING = 3,
        GASP = 4,
        DEEP_BREATH = 5,
        SPLASH = 6,
        HEAD_UNDER = 7,
        HEAD_UP = 8,
    };

    virtual void OnJump() {}
    /// After every landing on dry ground.
    virtual void OnLand() {}

    void Emit(Sound sound) { OnSoundEvent(static_cast<u32>(sound)); }
    void Hurt(u32 damageType, float amount);
    bool HasFlag(int flag) const { return (m_iFlags & flag) != 0; }
    void SetFlag(int flag, bool on) { m_iFlags = on ? m_iFlags | flag : m_iFlags & ~flag; }

    // What the camera and the player proper read.
    MoveType m_iMoveType = MoveType::WALK;
    bool m_bOnGround = false;
    bool m_bDucking = false;  ///< On its way down or up.
    u32 m_uiUseFlag = 0;      ///< Keeps its value while the use button is up.
    int m_nWaterLevel = WL_NotInWater;
    int m_nWaterType = WATER_TYPE_NONE;
    float m_fWaterMaxLevel = 0;  ///< The highest top of its water volumes.

private:
    struct WaterVolume {
        eg::EntityRef entity;
        mt::Obb box;
    };
    /// The velocity that the command asks for.
    struct Wish {
        Wish(const mt::Vector3& request, float maxSpeed);

        mt::Vector3 direction;
        float speed;
    };

    // The command: player_bmc.cpp.
    bool AdvanceClock(u32 now);
    void ForceButtons();
    void TurnRequestsIntoSpeeds();
    void PlayerMove();
    void DeadMove();
    bool IsHeld(u32 button) const { return (m_cmd.buttons & button) != 0; }
    void SetOldButton(u32 button, bool on) { m_nOldButtons = on ? m_nOldButtons | button : m_nOldButtons & ~button; }
    void ScaleMove(float factor);
    void CropOnce(float factor);

    // The view, the step cycle and the use flag: player_bmc_view.cpp.
    void PrepareCommand();
    void LimitRequestedSpeed();
    void RelaxPunch();
    void TurnView();
    void UpdateStepCycle();
    void DecayStepCycle();
    void RequestFootstep();
    void UpdateUseFlag();
    u32 GetUseDirection() const;

    // Ducking: player_bmc_duck.cpp.
    void CountDownDuckTime();
    void Duck();
    void GoDown(bool justPressed);
    void GoUp(bool justReleased);
    float GetDuckSeconds() const;
    void BlendEyeHeight(float duckedShare);
    void FinishDucking();
    void FinishStanding();

    // Walking, jumping and falling: player_bmc_walk.cpp.
    void WalkMove();
    bool CheckJump();
    void Jump();
    mt::Vector3 GetJumpVelocity() const;
    void ApplyFriction();
    float SlowDown(float drop);
    void Accelerate(const Wish& wish, float topSpeed, float acceleration);
    void GainSpeed(const Wish& wish, float missing, float acceleration);
    mt::Vector3 GetRequest(mt::Vector3 forward, mt::Vector3 right) const;
    void GroundMove();
    void AirMove();
    void CheckFalling();
    void FeelLanding(float speed);

    // Water: player_bmc_water.cpp.
    void AddWaterVolume(const WaterVolume& volume);
    float FindWaterSurface() const;
    bool IsInWater(const mt::Vector3& point) const;
    void UpdateWaterLevel();
    void ChangeWaterLevel(int level);
    void RaiseEyeUnlessDucking();
    void Swim();
    void SwimMove();
    void CheckWaterJump();
    void StartWaterJump(const mt::Vector3& wallNormal);
    void WaterJumpMove();
    void SerializeWaterVolumes(io::MemArchive& archive);

    // Ladders and free flight: player_bmc_ladder.cpp, player_bmc_noclip.cpp.
    bool LadderMove();
    void Climb(const mt::Vector3& ladderNormal);
    void SwitchNoClip();
    void NoClipMove();
    void SteerFlight(const mt::Vector3& request);

    // The body: player_bmc_body.cpp.
    void MeasureBody(const eg::CreatureConstData& data);
    void InitBody(const eg::CreatureConstData& data);
    void FollowBody();
    mt::Box3D GetLocalBox() const;
    mt::Vector3 GetBodyCenter() const { return GetOrigin() + GetLocalBox().GetCenter(); }

    static int Lua_EnterWater(lua_State* state);
    static int Lua_LeaveWater(lua_State* state);
    static int Lua_GetModuleLocalVelocity(lua_State* state);

    std::unique_ptr<ph::DPersonBody> m_pBody;  ///< Never null.
    bool m_bBodyPlaced = false;                ///< False without a bot file: the body then has no shape or place.

    ControlCommand m_cmd;  ///< The current command, with its requests turned into speeds.
    u32 m_nOldButtons = 0;
    bool m_bSpeedCropped = false;  ///< This command's move is not to be cropped again.
    u32 m_uLastTime = 0;           ///< Of the last command, in milliseconds.
    u32 m_uFrameTime = 0;          ///< Milliseconds.
    float m_fFrameTime = 0;        ///< Seconds.
    float m_flClientMaxSpeed;
    float m_flMaxSpeed;

    int m_iFlags = 0;
    bool m_bOnGroundPrevMove = false;
    bool m_bDucked = false;
    float m_flDucktime = 0;  ///< Milliseconds, counted down from the start of a duck or a stand-up.
    u32 m_uiBobCycleWeapon = 0;

    mt::Vector3 m_vecVelocity;  ///< The working velocity of the current move.
    mt::Vector3 m_vecLastVelocity;
    mt::Vector3 m_vecParentVelocity;
    mt::Vector3 m_vecNoClipVelocity;
    float m_flFallVelocity = 0;  ///< Positive downward.

    mt::Vector3 m_vecEyePos;
    mt::Angles m_vecPunchAngle;  ///< The view kick, which springs back.
    mt::Angles m_vecPunchAngleVel;
    float m_fLastYaw = 0;  ///< The body's own, at the last command.

    std::vector<WaterVolume> m_WaterVolumes;  ///< In the order entered, one for each entity.
    float m_flWaterJumpTime = 0;              ///< Seconds left.
    mt::Vector3 m_vecWaterJumpVel;

    // Relative to the feet.
    mt::Vector3 m_vecMinsNormal;
    mt::Vector3 m_vecMaxsNormal;
    mt::Vector3 m_vecMinsDucked;
    mt::Vector3 m_vecMaxsDucked;
    mt::Vector3 m_vecViewOffsetNormal;
    mt::Vector3 m_vecViewOffsetDucked;
    mt::Vector3 m_vecViewOffset;
};

}  // namespace mvx
