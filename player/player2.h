#pragma once

#include "engine/geometry/wg_engine.h"
#include "engine/kernel/scene.h"
#include "engine/shooter/harpoon.h"
#include "player/player_view.h"

namespace mvx {

/// The hero. Its items, armour and god mode mean what the level's scripts make of them.
class Player2 final : public PlayerView {
public:
    QJ_REFLECTED_ENTITY;

    /// What is under the crosshair, as scripts get it.
    enum class TargetKind : int {
        NOTHING = 1,
        ENEMY = 2,
        FRIEND = 3,
        MOVABLE = 4,  ///< Within reach.
        DISTANT_CRATE = 5,
        USABLE = 7,  ///< Within reach.
        HIGHLIGHTED = 8,
    };

    Player2();

    /// Replaces the count of an item that it already has.
    void GiveItem(int item, float count);
    bool RemoveItem(int item);
    bool HasItem(int item) const;
    // These two log an error for an item that it does not have.
    float GetItemCount(int item) const;
    void SetItemCount(int item, float count);

    float GetArmour() const { return m_fArmour; }
    void SetArmour(float armour) { m_fArmour = armour > 0 ? armour : 0; }
    bool IsGod() const override { return m_bGod; }

    /// As "OnTargetChanged" last reported it.
    eg::EntityRef GetLastTarget() const override { return m_lastTarget; }
    int GetTargetUnderCursor() const { return static_cast<int>(m_iTargetKind); }
    float GetTargetDistance() const { return m_fTargetDist; }

    /// "EntityBecomeVisible" tells when more than `threshold` of nine sight lines to the entity come to meet
    /// something, and when they cease to. An entity that is watched already keeps its settings.
    void SubscribeEntityVisible(const eg::EntityRef& entity, float intervalSeconds, u32 threshold);
    void UnSubscribeEntityVisible(const eg::EntityRef& entity);

    /// Also refills its air.
    void OnHeavyUpdate() override;
    void TimeTick() override;
    void UpdateVisual() override;
    void BinarySerialize(io::MemArchive& archive) override;

    void UpdateTarget(const ControlCommand& command) override;
    void SetUseTarget(eg::EntityRef target, int kind, const ControlCommand& command) override;
    void UpdateActions() override;
    void UpdateFootsteps(const mt::Vector3& probe) override;

private:
    /// Counts by item number, in ascending order.
    using ItemMap = std::vector<std::pair<int, float>>;

    struct VisibilitySubscription {
        eg::EntityRef entity;
        u32 interval = 0;   ///< Milliseconds.
        u32 nextCheck = 0;  ///< On the world clock; 0 until the first check.
        u32 threshold = 0;
        bool lastState = false;
    };

    // Items: player2_items.cpp.
    void ReportMissingItem(const char* complaint, int item) const;

    // The crosshair: player2_target.cpp.
    void AimAtNothing(const ControlCommand& command);
    void AimAtPick(const mt::Vector3& eye, const mt::Vector3& ray, const ControlCommand& command);
    void UpdateLock();
    std::optional<TargetKind> ClassifyPick(const mt::Vector3& eye) const;
    std::optional<TargetKind> ClassifyCreature() const;
    bool IsPickInReach(const mt::Vector3& from) const;
    void ReportTargetChange();

    // The use button: player2_use.cpp.
    void UseHarpoon();
    void PushTarget();
    mt::Vector3 GetPushDirection() const;

    // Watched entities: player2_visibility.cpp.
    VisibilitySubscription* FindSubscription(const eg::EntityRef& entity);
    void UpdateVisibilitySubscriptions();
    bool CheckVisibility(VisibilitySubscription& subscription, const mt::Vector3& eye, u32 now);
    bool IsSeen(const mt::Box3D& box, const mt::Vector3& eye, u32 threshold);

    // The head light and the floor: player2_surroundings.cpp.
    void UpdateHeadLight();
    void UpdateFloor();

    // Breath: player2_breath.cpp. The times are seconds on the hero's clock.
    void ResetBreath(float now);
    void UpdateBreath(float now);
    void HoldBreath(float now);
    void Breathe(float now);
    void EmitWaterSounds();

    static int Lua_GiveItem(lua_State* state);
    static int Lua_RemoveItem(lua_State* state);
    static int Lua_HasItem(lua_State* state);
    static int Lua_GetItemCount(lua_State* state);
    static int Lua_SetItemCount(lua_State* state);
    static int Lua_GetArmour(lua_State* state);
    static int Lua_SetArmour(lua_State* state);
    static int Lua_IsGod(lua_State* state);
    static int Lua_GetLastTarget(lua_State* state);
    static int Lua_GetTargetUnderCursor(lua_State* state);
    static int Lua_GetTargetDistance(lua_State* state);
    static int Lua_SubscribeEntityVisible(lua_State* state);
    static int Lua_UnSubscribeEntityVisible(lua_State* state);

    float m_fArmour = 100;
    float m_fMaxArmour = 100;
    bool m_bStartPoint = true;
    float m_fUseLength = 5;  ///< Its reach.
    bool m_bGod = false;
    ItemMap m_items;

    std::vector<VisibilitySubscription> m_visibility;
    std::vector<eg::EntityRef> m_dueForCheck;  ///< Noted before the first handler may change `m_visibility`.

    wgd::WGIntersectPoint m_pick;  ///< Under the crosshair.
    float m_fTargetDist = 0;
    TargetKind m_iTargetKind = TargetKind::NOTHING;
    TargetKind m_iUseTargetKind = TargetKind::NOTHING;   ///< As the focus last saw it.
    TargetKind m_iLastTargetKind = TargetKind::NOTHING;  ///< As scripts last heard it.
    eg::EntityRef m_targetEntity;                        ///< Of the last pick that hit.
    eg::EntityRef m_lastTarget;
    eg::EntityRef m_lockTarget;  ///< The creature last looked at, through short glances away.
    eg::EntityRef m_useTarget;   ///< The usable object last in focus.
    u32 m_uiLastLockTime = 0;

    float m_fUseCooldown = 0;  ///< Seconds of holding the use button until the next push.
    float m_fUseImpulseWalk = 50;
    float m_fUseImpulseRun = 100;
    std::unique_ptr<eg::Harpoon> m_pHarpoon;

    fpp<r::ScenePointLight> m_headLight;
    const WGPhysMaterial* m_lastFloorMaterial = nullptr;
    com::qjstring m_lastMatName;

    float m_fAirDeadline = 0;
    float m_fNextDrownTime = 0;
    int m_iDrownDamage = 0;  ///< Of the last blow; each is one more, up to a limit.
    int m_iDrownTotal = 0;
    int m_iDrownBase = 0;
    u32 m_uiDrownFlags = 0;
    bool m_bHeadUnderWater = false;
};

}  // namespace mvx
