#pragma once

#include "binding/auto_ptr.h"
#include "engine/animation/bot_item.h"
#include "engine/geometry/world_object.h"
#include "monsters/monster.h"
#include "monsters/monster_body.h"
#include "monsters/monster_mover.h"
#include "monsters/monster_weapon.h"

namespace eg {
class BaseCreature;
}

namespace mvx {

struct MonsterRecipe;

/// A bot's brain: it builds, holds and runs a kind, a body, a mover and perhaps a weapon. It takes the parameters
/// "Fade" and "Disappear". Where a part, or something of the bot's, is missing, it does nothing and answers zero.
class MvxBaseMonster2 final : public IMvxMonsterClient, public MvxBotTree {
public:
    MvxBaseMonster2(IMvxMonsterShare* share, const com::qjstring& botType, const com::qjstring& bodyType);

    /// Builds the parts, once, as soon as the bot is whole. Always true.
    bool EnsureParts();
    /// Once for each tick: the clock, the hit boxes and the body, whose place the bot's world matrix then takes.
    void Update(u32 now);
    /// Once for each step of the AI: the kind, then the weapon.
    void Think(BotControlRecord& record);
    /// Gives the model the body's posture, unless it is jumping or landing.
    void MergeAnimState();

    void MoveBody(const mt::Vector3& velocity);
    /// False without a body.
    bool SetFootPosition(const mt::Vector3& position);
    const mt::Vector3& GetLastVelocity();
    const mt::Vector3& GetLastVelocity2() { return GetLastVelocity(); }
    float GetSpeedRatio() const;
    /// Without a body both corners are (-1, -1, -1).
    mt::Box3D GetBox() const;
    eg::EntityRef CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const;
    eg::EntityRef CheckPath(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) const;

    // These tell the body; the bot broadcasts the event afterwards.
    void OnEnterWater(const eg::EntityRef& water);
    void OnLeaveWater(const eg::EntityRef& water);
    using MvxBotTree::OnEnterWater;
    using MvxBotTree::OnLeaveWater;

    void SetAttackPause(u32 milliseconds);
    /// If health was lost, the AI hears of it and the model flinches.
    void OnDamage(u32 hitBox, float lastHealth, float health, eg::BaseCreature* attacker);
    /// Always false.
    bool StartAnimationAimAtBone(const com::qjstring& animation, u32 channel, eg::BaseCreature* target,
                                 const com::qjstring& bone);
    void StopAimAtBone();

    bool IsWhole() override;
    IMvxMonsterShare* GetShare() override { return m_Share.Get(); }
    eg::Entity* GetEntity() override;
    smd::QJSmdBotItem* GetBotItem() override;
    MeshModel* GetMeshModel() override;
    ai::IToAI* GetToAI() override;
    const RelationRecord* GetTargetRange() override;
    u32 GetTime() override;
    helpers::CTimeUser& GetTimeUser() override { return m_TimeUser; }
    IMvxBaseMonsterBody* GetBody() override { return m_pBody.Get(); }
    IMvxMonsterMover* GetMover() override { return m_pMover.Get(); }
    IMvxMonsterWeapon* GetWeapon() override;
    mt::Vector3 GetPosition() override;
    float GetMoveSpeed(bool run) override;
    bool SwitchBody(const com::qjstring& name) override;
    void OnAttack(const mt::Vector3& position, const mt::Vector3& direction) override;
    bool PlayAnimation(const com::qjstring& name, int channel) override;

    bool HandleParamStr(const com::qjstring& /*name*/, const com::qjstring& /*value*/) override { return false; }
    bool HandleParamF(const com::qjstring& name, float value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    smd::QJSmdAnimController* GetAnimController();
    void BuildKindAndBody();
    com::qjstring ChooseBodyName(const MonsterRecipe& recipe);
    hrc::CAutoPtr<IMvxBaseMonsterBody> BuildBody(const com::qjstring& name);
    void BuildHitBoxes();
    void SetBodyType(const com::qjstring& name);

    hrc::CAutoPtr<IMvxMonster> m_pBehavior;
    hrc::CAutoPtr<IMvxBaseMonsterBody> m_pBody;
    hrc::CAutoPtr<IMvxMonsterWeapon> m_pWeapon;  ///< Empty for an unarmed bot.
    hrc::CAutoPtr<IMvxMonsterMover> m_pMover;
    mt::Vector3 m_vecLastVelocity;  ///< The body's, when it was last asked for.
    fpp<wgd::WGObbSet> m_pObbGeometry;
    smd::QJSmdObbSet m_ObbSet;
    hrc::CReference<IMvxMonsterShare> m_Share;
    com::qjstring m_sBotType;
    com::qjstring m_sBodyType;
    helpers::CTimeUser m_TimeUser;
};

}  // namespace mvx
