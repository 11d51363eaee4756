#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/weapon_state_machine.h"
#include "engine/kernel/entity.h"
#include "engine/kernel/eyes.h"

class WProcessor;

namespace mvx {

class ArmedCreature;
struct Dip;

/// A weapon in a creature's inventory, driven by a script class of "WeaponClasses".
///
/// It starts ready to be changed. `Raise` tells the script, which clears that flag once the weapon is up and
/// from then on hears keys and ticks; `Lower` asks the script to set the flag again. A weapon whose parent is
/// no ArmedCreature has no owner, and ignores whatever needs one.
class Weapon final : public eg::Entity, public smd::LuaAnimStateMachineUser {
public:
    QJ_REFLECTED_ENTITY;

    Weapon();
    ~Weapon() override;

    /// Once per control command while it is in hand. True: it may be switched away now.
    bool Tick(const ControlCommand& command);
    void Raise();
    void Lower();
    void SetVisible(bool visible);

    /// Places the first-person model in front of the camera; once a frame.
    void UpdateViewTransform(const ControlCommand& command, const CameraRecord& camera);
    /// Places the third-person model in the owner's hand.
    void UpdateAttachment(const mt::MatrixAf& ownerWorld);
    /// Dips the first-person model, as after a jump or a landing.
    void StartJumpShake();

    int GetSlot() const { return m_slotID; }
    /// From 0, not zoomed, to 1.
    float GetZoomFactor() const { return m_fZoomFactor; }
    void LogWeaponInfo(rtl::Log& log, int level, const com::qjstring& indent) const;

    const com::qjstring& GetName() const override { return m_sWeaponClassName; }
    const com::qjstring& Lua_GetSubclassName() const override { return m_sWeaponClassName; }
    void OnCreate() override;
    void OnAfterLoading() override;
    void OnDelete() override;
    void OnLuaStateMachineEvent(u32 event, const com::qjstring& state) override;

private:
    /// Where a shot starts, and where it points.
    struct FireDesc {
        mt::Vector3 origin;
        mt::Angles angles;
    };
    /// Either may be null.
    using ProcessorPair = std::array<WProcessor*, 2>;

    void InitLuaLink();
    template <class... Args>
    bool CallScript(const char* handler, const Args&... args) {
        return m_pLuaLink && m_pLuaLink->CallHandler(handler, args...);
    }
    void ProcessKeyActions(const ControlCommand& command);
    void CallUpdaters();
    void AttachAnimation();

    bool IsHeldByHero() const;
    bool IsSeenInFirstPerson() const;
    /// The model that sounds and shots come from in the present view; may be null.
    WProcessor* GetMainProcessor() const;
    /// The model in the owner's hand in the present view; may be null.
    WProcessor* GetHandProcessor() const;
    ProcessorPair GetProcessorsInView() const;
    mt::MatrixAf GetHandTransform(const mt::MatrixAf& ownerWorld) const;

    void ReadTuningVariables();
    void ReadTuning(const lua::ParameterTableLink& parameters);
    mt::Angles ComputeBobbing() const;
    Dip GetJumpShake() const;
    float UpdateJumpShake();
    bool IsAgainstWall() const;
    void TestRetraction(mt::Vector3& offset);
    void UpdateLag(const mt::Angles& cameraAngles);

    FireDesc DescribeShot() const;
    mt::Angles AimAtCrosshair(const mt::Vector3& muzzle) const;

    // What its script can do.
    void InitializeWeapon(const lua::ParameterTableLink& parameters);
    void PlayHandEffect(const com::qjstring& name);
    bool IsCreatureBot() const;
    float GetCurrentTime() const { return m_fCurrTime; }
    void PrepareSound(const com::qjstring& name, u32 id, bool looped, float minDistance, float maxDistance);
    void PlaySound(u32 id, u32 count);
    void StopSound(u32 id);
    void PrepareEffect(const com::qjstring& name, u32 id, const com::qjstring& pivot, bool firstPerson);
    void AddEffect(u32 id);
    void RemoveEffect(u32 id);
    void AddRecoil(const mt::Angles& kick);
    void GotoAnimState(const com::qjstring& state, const com::qjstring& callback);
    const com::qjstring& GetAnimState() const { return m_sState; }
    void GetFireDesc(const lua::ParameterTableLink& table) const;
    void SetWeaponIsReadyToChange(bool ready);
    void SubscribeUpdater(const com::qjstring& function);
    void UnsubscribeUpdater(const com::qjstring& function);
    void SetVisibleFPV(bool visible);
    void SetZoomed(bool zoomed) { m_bZoomed = zoomed; }
    void SetZoomFactor(lua::Fraction factor) { m_fZoomFactor = factor.value; }
    void SetFirePivot(const com::qjstring& bone) { m_sFirePivot = bone; }
    void SetShakeParameters(float speed, float gravity);

    static int Lua_InitializeWeapon(lua_State* state);
    static int Lua_PlayHandEffect(lua_State* state);
    static int Lua_IsCreatureBot(lua_State* state);
    static int Lua_GetCurrentTime(lua_State* state);
    static int Lua_PrepareSound(lua_State* state);
    static int Lua_PlaySound(lua_State* state);
    static int Lua_StopSound(lua_State* state);
    static int Lua_PrepareEffect(lua_State* state);
    static int Lua_AddEffect(lua_State* state);
    static int Lua_RemoveEffect(lua_State* state);
    static int Lua_AddRecoil(lua_State* state);
    static int Lua_GotoAnimState(lua_State* state);
    static int Lua_GetAnimState(lua_State* state);
    static int Lua_GetFireDesc(lua_State* state);
    static int Lua_SetWeaponIsReadyToChange(lua_State* state);
    static int Lua_SubscribeUpdater(lua_State* state);
    static int Lua_UnsubscribeUpdater(lua_State* state);
    static int Lua_SetVisibleFPV(lua_State* state);
    static int Lua_SetZoomed(lua_State* state);
    static int Lua_SetZoomFactor(lua_State* state);
    static int Lua_SetFirePivot(lua_State* state);
    static int Lua_SetShakeParameters(lua_State* state);

    std::unique_ptr<lua::ObjectTableLink> m_pLuaLink;
    ArmedCreature* m_pOwner = nullptr;        ///< Its parent, which outlives it.
    smd::QJSmdMatrixSubscriber m_weaponBone;  ///< Of the owner's model.

    // "InitializeWeapon" makes these, and may replace them in any handler.
    std::unique_ptr<WProcessor> m_pTpvInFpv;  ///< In the hand of an owner who is seen in first person.
    std::unique_ptr<WProcessor> m_pFpv;       ///< In front of the camera.
    std::unique_ptr<WProcessor> m_pTpv;       ///< In the hand of an owner who is seen from outside.

    std::unique_ptr<smd::IWeaponLuaAnimation> m_pAnimation;
    std::vector<com::qjstring> m_updaters;        ///< Script functions that hear every tick.
    std::vector<com::qjstring> m_updatersOfTick;  ///< As they stood before the first was called.
    com::qjstring m_sFirePivot;                   ///< The bone at which shots start.
    com::qjstring m_sState;
    com::qjstring m_sLuaCallback;  ///< Hears the end of `m_sState`.
    bool m_bVisible = false;
    bool m_bWeaponReadyToChange = true;
    bool m_bZoomed = false;
    float m_fZoomFactor = 0;

    bool m_bRetractionIsOn = false;
    float m_fRetractionFactor = 0;  ///< Seconds along the ramp.
    float m_fRetractionTime = 0;    ///< When `m_bRetractionIsOn` last changed.
    mt::Angles m_lastCameraAngles;
    mt::Vector3 m_vecWeaponDelta;  ///< How far the model lags behind a turn.
    mt::Vector3 m_player1stviewOrigin;
    mt::Angles m_player1stviewDir{.yaw = 1};

    com::qjstring m_sWeaponClassName;
    u32 m_uOldButtons = 0;
    int m_slotID = -1;
    float m_fCurrTime = 0;  ///< Seconds on its owner's clock.
    float m_fLastTime = 0;

    // The tuning starts as the "wpn_" console variables stand.
    bool m_b_NeedRetraction = false;
    float m_f_bobUp = 0;     ///< Height per degree of the camera's pitch.
    float m_f_bobPitch = 0;  ///< Lag per degree turned.
    float m_f_bobYaw = 0;
    float m_f_bobVerticalClamp = 0;
    float m_f_bobHorizontalClamp = 0;
    float m_f_bobVelocity = 0;     ///< The share of the lag that a second makes up.
    float m_f_vOffset = 0;         ///< Height per eight degrees of zoom.
    float m_fWeaponJumpTimer = 0;  ///< Seconds left of the dip.
    float m_f_wpn_shakespeed = 0;
    float m_f_wpn_shakegravity = 0;
};

}  // namespace mvx

/// A new weapon, to be inserted under its owner; null when there is no memory.
mvx::Weapon* CreateWeapon();
