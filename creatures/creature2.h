#pragma once

#include <optional>
#include <vector>

#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/kernel.h"
#include "engine/shooter/creature_const_data.h"

namespace mvx {

/// What bots and the player have in common: health, a team, a model, an AI bot and the damage they take.
///
/// A concrete creature also answers `QueryBox`, `QueryPhysBody`, `QueryVisualObject` and `QueryMovable`.
class Creature2 : public eg::BaseCreature,
                  public eg::Eyes,
                  public vm::VisualObject,
                  public eg::AnimatedMeshHolder,
                  public eg::BaseHittable {
public:
    QJ_REFLECTED_ENTITY;

    Creature2();

    bool QueryBox(mt::Box3D& box) const override = 0;
    ph::DBodyAbstr* QueryPhysBody() override = 0;
    vm::VisualObject* QueryVisualObject() override = 0;
    eg::Movable* QueryMovable() override = 0;

    /// Makes the AI bot and the model that the bot file calls for.
    void OnHeavyUpdate() override;
    void OnLightUpdate() override;
    void TimeTick() override;
    void OnDelete() override;
    void Ed_OnEnterEditor() override;
    void LogObjectInfo(rtl::Log& log) const override;

    const mt::Vector3& GetOrigin() const override { return m_vecOrigin; }
    const mt::Angles& GetAngles() const override { return m_angles; }
    const mt::Vector3& GetUpVector() const override { return mt::Vector3::x0y1z0; }
    /// The placement of its model.
    const mt::MatrixAf& GetWorldMatrix() const { return m_matWorld; }
    void SetAngles(const mt::Angles& angles) override;
    /// Only takes the angles: it is for the subclass to move its body.
    void SetPositionAndAngles(const mt::Vector3& /*position*/, const mt::Angles& angles) override { m_angles = angles; }
    /// Ignores, once, the exact way back of the teleport before.
    void Teleport(const TeleportDescription& description) override;
    mt::Vector3 GetLastVelocity() override { return {}; }
    mt::Vector3 GetVelocity() override { return {}; }
    eg::EntityRef CheckMove(const mt::Vector3& /*target*/, const cd2::CDUserAbstr* /*filter*/) override { return {}; }
    eg::EntityRef CheckMove2(const std::vector<mt::Vector3>& /*points*/, const cd2::CDUserAbstr* /*filter*/) override {
        return {};
    }

    const mt::Vector3& GetEyePos() override { return GetOrigin(); }
    const mt::Vector3& GetCameraPosition() override { return GetOrigin(); }
    const mt::Angles& GetCameraAngles() override { return GetAngles(); }
    void UpdateCamera() override;
    void SetSpectated(bool spectated) override;
    bool IsSpectated() const { return m_bSpectated; }

    float GetHealth() const override { return m_fHealth; }
    /// Whatever is not above 0 becomes 0.
    void SetHealth(float health) override { m_fHealth = health > 0 ? health : 0; }
    void Kill() override { SetHealth(0); }
    bool IsDead() const override { return GetHealth() < 1; }
    bool IsGod() const override { return false; }
    int GetTeam() const override { return m_iTeam; }
    void SetTeam(int team) override { m_iTeam = team; }

    /// Queues it: the script hears of it in the next tick, and decides what it costs.
    void ApplyDamage(const eg::Damage* damage) override;
    const com::qjstring& GetLastHitMaterial() const override { return m_sLastHitMaterial; }
    void OnHit(const eg::Hit& hit) override;
    bool TestHittable() const override { return false; }
    bool HitTest(const mt::Sphere3D& sphere) override;
    void NotifyHittable(const eg::Hit& /*hit*/) override {}
    eg::Entity* GetHittableOwner() override { return this; }

    // The player fills these in.
    void Eyes_ProcessControls(const ControlCommand& command) override { ProcessControls(command); }
    void ProcessControls(const ControlCommand& /*command*/) override {}
    virtual void UpdateFootsteps(const mt::Vector3& /*probe*/) {}
    virtual void UpdateActions() {}
    virtual void UpdateTarget(const ControlCommand& /*command*/) {}
    virtual void SetUseTarget(eg::EntityRef /*target*/, int /*kind*/, const ControlCommand& /*command*/) {}
    eg::EntityRef GetLastTarget() const override { return {}; }

    // The bot fills these in.
    bool IsBot() const override { return false; }
    const com::qjstring& GetBotName() const override { return EMPTY_STRING; }
    void ApplyAIInput(BotControlRecord& /*record*/) override {}
    ai::IFromAI* GetFromAI() override { return nullptr; }

    // No creature of this game has anything to say to these.
    virtual u32 QueryCreatureWordA() const { return 0; }
    virtual u32 QueryCreatureWordB() const { return 0; }
    virtual u32 QueryCreatureWordC() const { return 0; }
    virtual const com::qjstring& QueryCreatureText() const { return EMPTY_STRING; }
    virtual float QueryCreatureFactor(u32 /*argument*/) const { return 0; }
    virtual bool TestCreatureArgument(u32 /*argument*/) const { return false; }
    virtual bool TestCreatureState() const { return false; }

    ai::IToAI* GetToAI() override { return m_pToAI; }
    const fpp<eg::CreatureConstData>& GetCreatureConstData() const override { return m_constData; }
    /// 1 without a bot file; otherwise 0 for an index that names no constant.
    float GetCreatureConst(int index) const override;
    UserBlock& GetUserBlock() override { return m_userBlock; }

    eg::AnimatedMesh& GetAnimatedMesh() override { return m_animatedMesh; }
    MeshModel* GetMeshModel() override;
    smd::QJSmdBotItem* GetBotItemOwner() const override { return m_botItem.Get(); }
    void SetAnimModifier(const smd::QJSmdAnimModifier& modifier) override;
    eg::BodyPartEntity* GetBodyPartByHitBoxNumber(u32 hitBox) override;
    eg::BodyPartEntity* GetBodyPartByBoneIndex(u32 bone) override;

    com::qjstring VO_GetName() const override { return GetName(); }
    void OnVisualStateChanged(bool visible) override;
    void OnVisualDistanceChanged(int from, int to) override;
    void OnVisualActiveDistanceChanged(int from, int to) override;
    int GetActiveDistance() const { return VO_GetObscuredDistance(); }

    /// Lets the script play the sound of that code.
    virtual void OnSoundEvent(u32 code);
    /// Puts the model at the origin, tells the visibility system and the AI of it, and probes the ground.
    virtual void UpdateVisual();
    /// Gives up the model and the AI bot.
    virtual void ReleaseBot();

protected:
    /// Plays a footstep on what lies along `ray` from the origin. A surface that has no material plays nothing,
    /// and is returned for the caller to report.
    std::optional<wgd::WGIntersectPoint> PlayFootStep(const mt::Vector3& ray, physmat::ExtObjectHitData data);

    float m_fBotScale = 1;
    mt::Vector3 m_vecOrigin;
    mt::Angles m_angles;
    int m_iTeam = 1;
    com::qjstring m_sBotFilename;  ///< Empty: no model and no AI bot.
    com::qjstring m_sNickName = "unnamed_bot";
    float m_fHealth = 100;
    float m_fMaxHealth = 100;  ///< Only scripts read it.
    mt::MatrixAf m_matWorld;
    eg::AnimatedMesh m_animatedMesh{*this, m_matWorld};
    fpp<eg::CreatureConstData> m_constData;
    wgd::WGIntersectPoint m_groundPoint;  ///< What the last probe found under its feet.

private:
    bool CreateAIBot();
    void SetUpModel(MeshModel& model);
    void PublishBox(const MeshModel& model);
    void ProbeGround();
    void ReadLensVariables();

    bool TakeReversal(const TeleportDescription& description);
    mt::Angles GetAnglesAfter(const TeleportDescription& description) const;

    void ProcessDamageQueue();
    void ProcessDamage(eg::Damage damage);
    u32 FindHitRegion(const eg::Damage& damage);
    bool WeighByHitBox(eg::Damage& damage) const;
    bool WeighByRegion(eg::Damage& damage, u32 region) const;

    UserBlock m_userBlock{};
    hrc::CReference<smd::QJSmdBotItem> m_botItem;
    bool m_bSpectated = false;
    smd::QJSmdAnimState m_animState;
    com::qjstring m_sLastHitMaterial;
    std::vector<eg::Damage> m_damageQueue;  ///< In order of arrival.
    bool m_bDamageDropped = false;          ///< The queue has run over since the last tick.
    mt::Vector3 m_vecLastTeleportFrom;
    mt::Vector3 m_vecLastTeleportTo;
};

}  // namespace mvx
