/*
 * Gives a monster its common behaviour by tying together a body, a weapon, a mover and a behavior.
 * Update() brings the world matrix and the model to where the body stands; Think() has the
 * behavior work on a control record and then shows it to the weapon; both end by putting the
 * body's posture into the animation. The entity, model and AI belong to the host side and are
 * reached through m_Share. Many calls may arrive while a part is absent, and they then do nothing
 * or give a neutral value.
 */
#include "monsters/base_monster2.h"

#include "binding/archive.h"
#include "engine/ai/to_ai.h"
#include "engine/animation/mesh_model.h"
#include "engine/kernel/base_creature.h"

namespace mvx {

// Just keeps its arguments; Update() and Think() call EnsureParts() for the rest.
MvxBaseMonster2::MvxBaseMonster2(IMvxMonsterShare* share, const com::qjstring& botType, const com::qjstring& bodyType)
    : m_Share(share), m_sBotType(botType), m_sBodyType(bodyType) {}

void MvxBaseMonster2::Update(u32 now) {
    EnsureParts();
    // IsWhole() covers m_Share as well, since GetBotItem() is null without it, which is why the
    // lines below use m_Share unchecked.
    if (!ai::IsAIEnabled() || !IsWhole())
        return;
    mt::MatrixAf& world = m_Share->GetWorldMatrix();
    m_TimeUser.Update(now);
    m_ObbSet.Update(now, world);
    m_pBody->Sync(now);
    // The body decides where the monster is. A position that is not finite is left out, so the
    // matrix keeps its last translation and the model is not sent to nowhere.
    if (const mt::Vector3 foot = m_pBody->GetFootPosition(); foot.IsFinite())
        world.SetTranslation(foot);
    if (MeshModel* model = GetMeshModel())
        model->SetModelMatrix(world, false);
    MergeAnimState();
}

void MvxBaseMonster2::Think(BotControlRecord& record) {
    if (!ai::IsAIEnabled() || !IsWhole())
        return;
    EnsureParts();
    m_pBehavior->Think(record);
    // The weapon sees the record after the behavior has worked on it, and the time is the one that
    // m_TimeUser took in Update().
    if (m_pWeapon)
        m_pWeapon->Update(record, m_TimeUser.GetTime());
    MergeAnimState();
}

// Carries the body's posture over to the model as animation modifiers, and does nothing until
// there are both an animation controller and a body.
void MvxBaseMonster2::MergeAnimState() {
    const smd::QJSmdAnimController* controller = GetAnimController();
    if (!controller || !m_pBody)
        return;
    const smd::QJSmdAnimState state = controller->GetMergedState();
    // A jump or a landing is left to play as it is, with no posture added over it.
    if (state.CheckModifier(smd::MODIFIER_JUMP) || state.CheckModifier(smd::MODIFIER_LAND))
        return;
    // Cannot be null here, because the controller above came from this same model.
    MeshModel& model = *GetMeshModel();
    // Stand is the base and the others add to it: a body that crouches while flying gets stand,
    // crouch and fly.
    model.AddAnimModifier(smd::MODIFIER_STAND);
    if (m_pBody->IsCrouching())
        model.AddAnimModifier(smd::MODIFIER_CROUCH);
    if (m_pBody->IsFlying())
        model.AddAnimModifier(smd::MODIFIER_FLY);
    if (m_pBody->IsClimbing())
        model.AddAnimModifier(smd::MODIFIER_CLIMB);
}

void MvxBaseMonster2::MoveBody(const mt::Vector3& velocity) {
    if (m_pBody)
        m_pBody->MoveBody(velocity);
}

// False means that there is no body yet and the position was not kept, so the caller has to set it
// again later.
bool MvxBaseMonster2::SetFootPosition(const mt::Vector3& position) {
    if (!m_pBody)
        return false;
    m_pBody->SetFootPosition(position);
    return true;
}

// Refreshes the stored velocity while there is a body. Without one it answers with the last value
// read, or the one that BinarySerialize() restored.
const mt::Vector3& MvxBaseMonster2::GetLastVelocity() {
    if (m_pBody)
        m_vecLastVelocity = m_pBody->GetVelocity();
    return m_vecLastVelocity;
}

float MvxBaseMonster2::GetSpeedRatio() const { return m_pBody ? m_pBody->GetSpeedRatio() : 0; }

mt::Box3D MvxBaseMonster2::GetBox() const {
    // Without a body the box has both corners at (-1, -1, -1), so it has no volume.
    constexpr mt::Vector3 NOWHERE{-1, -1, -1};
    return m_pBody ? m_pBody->GetBox() : mt::Box3D(NOWHERE, NOWHERE);
}

eg::EntityRef MvxBaseMonster2::CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const {
    return m_pBody ? m_pBody->CheckTranslation(target, filter) : eg::EntityRef();
}

eg::EntityRef MvxBaseMonster2::CheckPath(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) const {
    return m_pBody ? m_pBody->CheckPath(points, filter) : eg::EntityRef();
}

void MvxBaseMonster2::OnEnterWater(const eg::EntityRef& water) {
    if (m_pBody)
        m_pBody->EnterWater(water);
}

void MvxBaseMonster2::OnLeaveWater(const eg::EntityRef& water) {
    if (m_pBody)
        m_pBody->LeaveWater(water);
}

void MvxBaseMonster2::SetAttackPause(u32 milliseconds) {
    if (m_pWeapon)
        m_pWeapon->SetAttackPause(milliseconds);
}

void MvxBaseMonster2::OnDamage(u32 hitBox, float lastHealth, float health, eg::BaseCreature* attacker) {
    const float lost = lastHealth - health;
    // A fall from 80 to 65 loses 15 and goes on. Healing, no change and NaN all stop here; the
    // negated test is what catches NaN, for which every comparison is false.
    if (!(lost > 0))
        return;
    if (ai::IToAI* toAI = GetToAI())
        toAI->OnDamaged(attacker, lost);
    if (smd::QJSmdAnimController* controller = GetAnimController())
        controller->Hit(hitBox);
}

bool MvxBaseMonster2::StartAnimationAimAtBone(const com::qjstring& animation, u32 channel, eg::BaseCreature* target,
                                              const com::qjstring& bone) {
    smd::QJSmdAnimController* controller = GetAnimController();
    if (target && controller) {
        GetMeshModel()->AimAtBone(target->GetMeshModel(), bone);
        controller->StartScriptAnimation(animation, channel, smd::QJSmdAnimController::OWN_LENGTH);
    }
    return false;
}

void MvxBaseMonster2::StopAimAtBone() {
    // Aiming at no model undoes the aim that StartAnimationAimAtBone() set.
    if (MeshModel* model = GetMeshModel())
        model->AimAtBone(nullptr, "eye");
}

// True also guarantees m_Share and the mesh model, since the three getters go through them.
bool MvxBaseMonster2::IsWhole() { return GetBotItem() && GetToAI() && GetAnimController(); }

eg::Entity* MvxBaseMonster2::GetEntity() { return m_Share ? m_Share->GetEntity() : nullptr; }
smd::QJSmdBotItem* MvxBaseMonster2::GetBotItem() { return m_Share ? m_Share->GetBotItem() : nullptr; }
MeshModel* MvxBaseMonster2::GetMeshModel() { return m_Share ? m_Share->GetMeshModel() : nullptr; }
ai::IToAI* MvxBaseMonster2::GetToAI() { return m_Share ? m_Share->GetToAI() : nullptr; }
u32 MvxBaseMonster2::GetTime() { return m_Share ? m_Share->GetTime() : 0; }

smd::QJSmdAnimController* MvxBaseMonster2::GetAnimController() {
    MeshModel* model = GetMeshModel();
    return model ? model->GetAnimController() : nullptr;
}

// Looks up the current enemy on each call, so the answer follows a change of target; it is null
// without an AI.
const RelationRecord* MvxBaseMonster2::GetTargetRange() {
    const ai::IToAI* toAI = GetToAI();
    return toAI ? toAI->GetRelationTo(toAI->GetEnemy()) : nullptr;
}

// Never null: a monster without a weapon hands out the shared stub, so callers need no check. Code
// in this class tests m_pWeapon itself, to tell a real weapon from the stub.
IMvxMonsterWeapon* MvxBaseMonster2::GetWeapon() {
    return m_pWeapon ? m_pWeapon.Get() : &IMvxMonsterWeapon_Stub::GetShared();
}

// This is the body's center, not the foot position that SetFootPosition() takes and Update()
// writes to the matrix.
mt::Vector3 MvxBaseMonster2::GetPosition() { return m_pBody ? m_pBody->GetCenter() : mt::Vector3{}; }
float MvxBaseMonster2::GetMoveSpeed(bool run) { return m_pMover ? m_pMover->GetMoveSpeed(run) : 0; }

void MvxBaseMonster2::OnAttack(const mt::Vector3& position, const mt::Vector3& direction) {
    if (m_Share)
        m_Share->OnAttack(position, direction);
}

bool MvxBaseMonster2::PlayAnimation(const com::qjstring& name, int channel) {
    return m_Share && m_Share->PlayAnimation(name, static_cast<u32>(channel));
}

// True means that the name is one of the two known here, even if there was no model to apply the
// value to; false leaves the parameter to the caller.
bool MvxBaseMonster2::HandleParamF(const com::qjstring& name, float value) {
    const bool isFade = name == "Fade";
    if (!isFade && name != "Disappear")
        return false;
    if (MeshModel* model = GetMeshModel())
        isFade ? model->SetFade(value) : model->SetDisappear(value);
    return true;
}

// The archive holds these two in this order, so swapping them would misread data that is already
// saved.
void MvxBaseMonster2::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecLastVelocity);
    m_TimeUser.BinarySerialize(archive);
}

}  // namespace mvx
