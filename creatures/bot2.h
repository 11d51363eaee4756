#pragma once

#include <map>
#include <optional>

#include "creatures/bot_event_timer.h"
#include "creatures/creature2.h"
#include "engine/ai.h"
#include "engine/runtime/debug_draw.h"
#include "monsters/base_monster2.h"

namespace mvx {

/// Every monster of a level: a creature that the AI drives, a brain animates and a script steers.
///
/// It has a brain only after a heavy update that gave it an AI bot, a model and a bot item. Whatever needs one
/// of those does nothing without it, and answers false, zero or null.
class Bot2 final : public Creature2, public IMvxMonsterShare, public ai::IFromAI, public dbg::User3D {
public:
    QJ_REFLECTED_ENTITY;

    using ScriptTable = lua::ParameterTableLink;

    /// Makes a new brain, which is given the parameters that were set while there was none.
    void OnHeavyUpdate() override;
    void TimeTick() override;
    void OnDelete() override;
    void BinarySerialize(io::MemArchive& archive) override;
    /// The brain reacts to the health that was lost since the blow before, for this one is only queued.
    void ApplyDamage(const eg::Damage* damage) override;

    bool QueryBox(mt::Box3D& box) const override;
    ph::DBodyAbstr* QueryPhysBody() override { return nullptr; }
    vm::VisualObject* QueryVisualObject() override { return this; }
    eg::Movable* QueryMovable() override { return nullptr; }

    void SetAngles(const mt::Angles& angles) override { m_angles = angles; }
    /// Moves the body, which the origin follows in the next tick. The angles are ignored.
    void SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& angles) override;
    void SetMoveDirection(mt::Angles angles, float speed);
    mt::Vector3 GetLastVelocity() override;
    mt::Vector3 GetVelocity() override;
    eg::EntityRef CheckMove(const mt::Vector3& target, const cd2::CDUserAbstr* filter) override;
    eg::EntityRef CheckMove2(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) override;

    void UpdateVisual() override;
    /// Tells the AI its zone, and the visibility system its box.
    void UpdateVisualObject();
    /// Passed over while the bot reports the changes of its zone itself.
    void OnVisualActiveDistanceChanged(int from, int to) override;
    /// Plays the footsteps, jumps and landings that the animations have passed.
    void ProcessAnimEvents();
    /// At most one in each interval.
    void FootStep();

    MvxBaseMonster2* GetMonster() const { return m_pMonster.Get(); }
    /// The root of its parts.
    MvxBotTree& GetPartTree() { return m_partFace; }
    /// A stub for a bot that has none.
    IMvxMonsterWeapon& GetWeapon();

    // Towards the AI.
    bool IsBot() const override { return true; }
    ai::IFromAI* GetFromAI() override { return this; }
    ai::IToAI* GetToAI() override { return m_pBotObject ? m_pBotObject->QueryToAI() : nullptr; }
    void ApplyAIInput(BotControlRecord& record) override;
    /// A dead bot hears only an event's text. Always false.
    bool BotEvent(const AIEventRecord& event) override;
    void OnPlayerApproach(float distance) override;
    void OnPlayerDiscovered(float distance) override;
    void OnPlayerRangeChanged(int range) override;
    int GetSizeClass() const override { return m_iSizeClass; }
    /// True without a body.
    bool CheckBodyStep(const mt::Vector3& step) override;
    float GetBodySpeedRatio() override { return m_pMonster ? m_pMonster->GetSpeedRatio() : 0; }
    ai::IAIWeaponItem* GetWeaponItem() override { return &GetWeapon(); }
    com::qjstring PrintScreenPos() override;

    // Towards the brain.
    eg::Entity* GetEntity() override { return this; }
    eg::EntityRef GetSelfReference() override { return this; }
    eg::AnimatedMesh& GetAnimatedMesh() override { return m_animatedMesh; }
    MeshModel* GetMeshModel() override { return Creature2::GetMeshModel(); }
    smd::QJSmdBotItem* GetBotItem() override { return GetBotItemOwner(); }
    void* QueryShareObject() override { return nullptr; }
    u32 GetTime() override { return m_uiTime; }
    using Creature2::GetWorldMatrix;
    mt::MatrixAf& GetWorldMatrix() override { return m_matWorld; }
    mt::Angles GetShareAngles() override { return m_angles; }
    void SetOrigin(const mt::Vector3& origin) override { m_vecOrigin = origin; }
    void SetBodyType(const com::qjstring& bodyType) override { m_sBodyType = m_sBuiltBodyType = bodyType; }
    void EnableVisualFlag(bool on) override { VO_Enable(vm::VO_INSIDE_BODY, on); }
    void OnAttack(const mt::Vector3& position, const mt::Vector3& direction) override;
    void OnSpecial(const com::qjstring& text) override;
    void OnStuck() override;
    void OnObstacle() override { FireScriptEvent("OnObstacle"); }
    void NeedToDie(const com::qjstring& reason) override { FireScriptEvent("NeedToDie", reason); }
    bool RequestAttack() override { return AskScript("RequestAttack", true); }
    /// The script hears "OnAnimDone" when it ends, or at once if it cannot start.
    bool PlayAnimation(const com::qjstring& name, u32 channel) override;

    // Parameters. The answer is whether the bot or a part took it; one that is kept for a brain to come is not taken.
    bool SetBotParamF(const com::qjstring& name, float value);
    bool SetBotParamStr(const com::qjstring& name, const com::qjstring& value);

    // Orders to the AI.
    /// The only target is "Player".
    void GoTo(const com::qjstring& target, bool run, bool jump, float distance);
    bool Strafe(float distance, bool fastestSpeed, bool enableJump);
    bool Retreat(float distance, bool fastestSpeed, bool enableJump);
    /// False even when the AI has the order.
    bool MoveRelativeEnemy(float degrees, float distance);
    bool CancelMove();
    bool SetBehaviorRestriction(const com::qjstring& name, bool on);
    void SubscribePlayerRangeChanged(float nearDistance, float farDistance);
    /// "SeenByEnemy" or "AimedByEnemy", after so many seconds of it; 0 for never.
    void SubscribeEvent(const com::qjstring& name, float seconds);

    // The enemy.
    void SetAttackPause(float seconds);
    /// The seconds of it that are left.
    float GetAttackPause();
    /// Of its enemy, or else of who would be.
    bool GetEnemyData(const ScriptTable& data);
    bool IsIntersectPlayer();

    // The model.
    void TurnVisibility(bool on) { m_animatedMesh.ShowModel(on); }
    /// Whether world picks meet its hit boxes.
    void TurnWGD(bool on) { m_animatedMesh.UseObbset(on); }
    void SetSkin(const com::qjstring& skin) { m_animatedMesh.SetSkin(skin); }
    void SetModelScale(float scale);
    bool SetAnimAttribute(const com::qjstring& name, u32 value);
    /// -1 for a bone that it lacks.
    int GetBoneIndex(const com::qjstring& name);
    bool GetBonePosition(u32 bone, const ScriptTable& position, const ScriptTable& angles);
    /// Reads "Bot", "Bone", "Animation" and "AnimChannel", even before the monster exists, so that a bad value is an
    /// error either way. False even when the animation starts.
    bool StartAnimationAimAtBone(const ScriptTable& request);
    void StopAimAtBone();
    /// Writes "x" and "y" whatever it answers.
    bool GetBotScreenPos(const ScriptTable& position);
    /// Two places beside it, along the world's X axis.
    bool GetSplitedPositions(const ScriptTable& left, const ScriptTable& right);

    void EnterWater(const eg::EntityRef& water);
    void LeaveWater(const eg::EntityRef& water);

private:
    // The bits of the state word that tell a save what the bot had.
    static constexpr u32 STATE_HAS_AI_BOT = 0x1000000;
    static constexpr u32 STATE_HAS_MODEL = 0x2000000;
    static constexpr u32 STATE_HAS_BRAIN = 0x4000000;
    static constexpr u32 STATE_BRAIN_IS_STALE = 0x8000000;  ///< Its properties now call for other parts.
    static constexpr u32 STATE_HEARS_ANIMATIONS = 0x10000000;
    /// Frozen, with its body told to stand. Saved, so that a loaded bot is not told again: that would stop its fall.
    static constexpr u32 STATE_HALTED = 0x20000000;

    /// Its node in the part tree. It is a member, since a node's `OnStuck`, `OnDelete` and `BinarySerialize` are
    /// not the bot's.
    class PartFace final : public MvxBotTree {
    public:
        explicit PartFace(Bot2& bot) : m_bot(bot) {}

        bool HandleParamStr(const com::qjstring& name, const com::qjstring& value) override {
            return m_bot.SetBotParamStr(name, value);
        }
        bool HandleParamF(const com::qjstring& name, float value) override { return m_bot.SetBotParamF(name, value); }
        void UpdateVisualObject() override { m_bot.UpdateVisualObject(); }
        void BinarySerialize(io::MemArchive& /*archive*/) override {}

    private:
        Bot2& m_bot;
    };

    class AnimationListener final : public TEvtAnimationDone {
    public:
        explicit AnimationListener(Bot2& bot) : m_bot(bot) {}

    private:
        void OnAnimationDone(const evtdrv::Event& event) override { m_bot.OnAnimDone(event.text, event.number); }

        Bot2& m_bot;
    };

    void CreateMonster();
    void ReplayParameters();
    /// False, with the rest of its bytes passed over, for a loaded bot that is not built like the saved one: it once
    /// found the pool empty, say, or was given another body type. It starts afresh.
    bool TransferEntityData(io::MemArchive& archive);
    const com::qjstring& GetAIName() const { return m_pBotObject ? m_pBotObject->GetBotName() : EMPTY_STRING; }
    /// Whether a debug variable with that text speaks of this bot.
    bool IsNamedBy(const com::qjstring& choice) const;

    void UpdateMonster();
    void TrackZone();
    void CheckZonePick();
    void UpdateFreeze();
    /// Its brain stops thinking while it is frozen, and would leave a body without physics going at its last command
    /// for ever. The freeze may also come of a behaviour flag that a script has set since the last tick.
    void HaltOnFreezing(bool frozen);
    /// False if it has a shadow to set, but no projector.
    bool UpdateShadow();
    void PassSpeedScale();
    void ReportBareFootStep(const mt::Vector3& ray, const wgd::WGIntersectPoint& hit);

    void RetimeFootSteps();
    bool MustCloseIn(const RelationRecord& toEnemy);
    void WatchForBeingSeen(const RelationRecord& fromEnemy);
    void WatchForBeingAimedAt(const RelationRecord& toEnemy, const RelationRecord& fromEnemy);

    void ListenToAnimations(smd::QJSmdAnimController& controller);
    void OnAnimDone(const com::qjstring& name, int channel) { FireScriptEvent("OnAnimDone", name, channel); }
    /// `opening` is followed by its name and a closing bracket.
    void LogNoticeFromAI(const char* opening) const;
    bool HasMonsterOrComplain(const char* method) const;

    bool TakeParamBeforeParts(const com::qjstring& name, float value);
    bool TakeParamAfterParts(const com::qjstring& name, float value);
    /// False, with the point untouched, without a client or a model.
    bool ProjectToScreen(eg::ScreenPoint& point);

    static int Lua_SetBotParamF(lua_State* state);
    static int Lua_SetBotParamStr(lua_State* state);
    static int Lua_SetAttackPause(lua_State* state);
    static int Lua_GetAttackPause(lua_State* state);
    static int Lua_Strafe(lua_State* state);
    static int Lua_Retreat(lua_State* state);
    static int Lua_GetEnemyData(lua_State* state);
    static int Lua_SetBehaviorRestriction(lua_State* state);
    static int Lua_SubscribeEvent(lua_State* state);
    static int Lua_GetBoneIndex(lua_State* state);
    static int Lua_GetBonePosition(lua_State* state);
    static int Lua_StartAnimationAimAtBone(lua_State* state);
    static int Lua_StopAimAtBone(lua_State* state);
    static int Lua_SetAnimAttribute(lua_State* state);
    static int Lua_GetBotScreenPos(lua_State* state);
    static int Lua_SubscribePlayerRangeChanged(lua_State* state);
    static int Lua_IsIntersectPlayer(lua_State* state);
    static int Lua_SetSkin(lua_State* state);
    static int Lua_SetModelScale(lua_State* state);
    static int Lua_GetSplitedPositions(lua_State* state);
    static int Lua_TurnVisibility(lua_State* state);
    static int Lua_TurnWGD(lua_State* state);
    static int Lua_MoveRelativeEnemy(lua_State* state);
    static int Lua_CancelMove(lua_State* state);
    static int Lua_PlayAnimation(lua_State* state);
    static int Lua_GoTo(lua_State* state);
    static int Lua_EnterWater(lua_State* state);
    static int Lua_LeaveWater(lua_State* state);

    com::qjstring m_sBotType;     ///< Chooses the brain's parts.
    com::qjstring m_sBodyType;    ///< The brain may write it back.
    mt::Vector3 m_vecStartSpeed;  ///< Of each new body.
    float m_fSpeedScale = 1;      ///< Not above 0: none.

    PartFace m_partFace{*this};
    AnimationListener m_animationListener{*this};
    hrc::CAutoPtr<MvxBaseMonster2> m_pMonster;
    com::qjstring m_sBuiltBotType;  ///< What the brain was built for, like the next.
    com::qjstring m_sBuiltBodyType;
    std::map<com::qjstring, float> m_mapParamF;  ///< Set while there was no brain, like the texts.
    std::map<com::qjstring, com::qjstring> m_mapParamStr;

    u32 m_uiTime = 0;  ///< In milliseconds, as of its last tick or heavy update.
    float m_fLastHealth = 100;
    int m_iZone = -2;  ///< Starts as none, so the first tick reports one.
    u32 m_uiUnzonedTicks = 0;

    BotEventTimer m_SeenByEnemy{*this};
    u32 m_uiAimedMinimum = 0;  ///< How long it must be aimed at before the script hears; 0: it never does.
    u32 m_uiAimedStart = 0;

    u32 m_uiFootStepInterval = 10;
    u32 m_uiNextFootStep = 10;
    float m_fMinFootStepRange = 2;
    float m_fMaxFootStepRange = 12;

    int m_iSizeClass = 0;
    bool m_bAlwaysRun = false;
    bool m_bExtraLargeBox = false;
    std::optional<float> m_fShadowIntensity;  ///< Until it is set, the shadow is left alone.
    float m_fShadowDirection = 0;
};

}  // namespace mvx
