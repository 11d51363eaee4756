/*
 * Runs a bot's attack as a timed swing. Each Update moves the animation on, shoots if that ended a
 * swing, and then starts a new one if the AI asks for it. A swing starts only when the pause is
 * over, the target is not far, the animation is idle and the share grants the attack. The start
 * time kept here also tells the AI how long the pause has still to run.
 */
#include "monsters/basic_monster_weapon.h"

#include "binding/archive.h"
#include "engine/ai/to_ai.h"
#include "engine/animation/mesh_model.h"
#include "engine/runtime/console.h"

namespace {

// Offered by the console, read by nothing.
const rtl::QJBBVar bot2_wpn_maxrange("bot2_wpn_maxrange", "-1", "D", "no comments");
const rtl::QJBBVar bot2_wpn_bestrange("bot2_wpn_bestrange", "-1", "D", "no comments");
const rtl::QJBBVar bot2_wpn_log_shot("bot2_wpn_log_shot", "-1", "D", "no comments");
const rtl::QJBBVar bot2_wpn_cease_fire("bot2_wpn_cease_fire", "0", "D", "no comments");

constexpr float MAX_RANGE = 1000;
constexpr float BEST_RANGE = 10;

using SwingState = smd::IWeaponAnimation::State;

bool ForbidsAttack(MeshModel& model) {
    // Turning forbids an attack only for models older than BLENDING_REVISION; being disabled
    // forbids it for every model.
    const bool blends = model.GetAnimController()->GetModel().GetRevision() >= smd::QJSmdSceleton::BLENDING_REVISION;
    return (!blends && model.IsTurning()) || model.IsDisabled();
}

}  // namespace

hrc::CAutoPtr<mvx::IMvxMonsterWeapon> mvx::CreateBasicMonsterWeapon(IMvxMonsterClient* client) {
    return hrc::CAutoPtr<IMvxMonsterWeapon>(new BasicMvxMonsterWeapon(client));
}

BasicMvxMonsterWeapon::BasicMvxMonsterWeapon(mvx::IMvxMonsterClient* client) : IMvxMonsterWeapon(client) {
    m_fMaxRange = MAX_RANGE;
    m_fBestRange = BEST_RANGE;
    m_pAnimation->Attach(client->GetMeshModel()->GetAnimController());
    m_ActionDone.Subscribe(m_pAnimation->GetActionDone());
    m_ActionShot.Subscribe(m_pAnimation->GetActionShot());
}

void BasicMvxMonsterWeapon::Update(BotControlRecord& record, u32 now) {
    if (!m_Client->IsWhole())
        return;
    MeshModel& model = *m_Client->GetMeshModel();
    const SwingState before = m_pAnimation->Update(now);
    // The request is cleared in the caller's own record. A swing already under way is not stopped
    // by this and still shoots below, at the aim point of the moment when it ends.
    if (ForbidsAttack(model) || !ai::IsAIEnabled())
        record.attackRequest = 0;
    if (before == SwingState::ATTACKING && m_pAnimation->GetState() == SwingState::IDLE)
        Shoot(model, record.aimPoint, now);
    if (record.attackRequest > 0)
        TryStartAttack(now);
}

void BasicMvxMonsterWeapon::Shoot(const MeshModel& model, const mt::Vector3& target, u32 now) {
    // The mode is the one the swing began with, as m_iAttackMode may have changed since.
    m_pAnimation->EndAttack(m_iCurrentAttackMode);
    m_pAnimation->Update(now);
    mt::MatrixAf muzzle;
    model.GetTransform(muzzle);
    const mt::Vector3 origin = muzzle.GetTranslation();
    m_Client->OnAttack(origin, helpers::GetSafeNormal(origin, target));
}

void BasicMvxMonsterWeapon::TryStartAttack(u32 now) {
    // With a pause of 3000 begun at 10000, a request at 12000 moves the start to 12000, and only
    // one later than 15000 gets through. The unsigned difference stays right when the clock wraps
    // around.
    if (now - m_uiLastAttackTime <= m_uiAttackPause) {
        m_uiLastAttackTime = now;
        return;
    }
    const RelationRecord* target = m_Client->GetTargetRange();
    // Without a target record the swing is allowed. A refusal from here on leaves the pause as it
    // is.
    if (target && target->GetRangeClass() >= RelationRecord::RANGE_FAR)
        return;
    // The share is asked last, so that it grants no attack while the animation could not start
    // one.
    if (m_pAnimation->GetState() != SwingState::IDLE || !m_Client->GetShare()->RequestAttack())
        return;
    m_pAnimation->StartAttack(m_iAttackMode);
    m_iCurrentAttackMode = m_iAttackMode;
    m_uiLastAttackTime = now;
}

u32 BasicMvxMonsterWeapon::GetReloadRemaining() const {
    const u32 elapsed = m_Client->GetTime() - m_uiLastAttackTime;
    // With a pause of 3000, 1200 elapsed leave 1800. The comparison keeps the unsigned subtraction
    // from going below zero.
    return elapsed < m_uiAttackPause ? m_uiAttackPause - elapsed : 0;
}

int BasicMvxMonsterWeapon::GetRangeQuality(float distance) const {
    const ai::IToAI* toAI = m_Client->GetToAI();
    // An AI in need of sight gets no range quality for a target that is missing or unseen, however
    // near; otherwise distance alone is passed on to the base class.
    if (toAI && toAI->TestState(ai::IToAI::STATE_NEEDS_SIGHT)) {
        const RelationRecord* target = m_Client->GetTargetRange();
        if (!target || !target->IsVisible())
            return OUT_OF_RANGE;
    }
    return IMvxMonsterWeapon::GetRangeQuality(distance);
}

void BasicMvxMonsterWeapon::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_uiLastAttackTime, m_iCurrentAttackMode, m_fMaxRange, m_fBestRange);
    m_pAnimation->Serialize(archive);
}
