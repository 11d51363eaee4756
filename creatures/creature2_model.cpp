/*
 * Builds and tears down what the bot file calls for. OnHeavyUpdate releases an existing AI bot,
 * has CreateAIBot fetch the constant data and the bot object, then restarts the mesh from that
 * data and ties model and bot to the creature. A failing step ends the build there. ReleaseBot
 * gives up the mesh, the data and the bot together.
 */
#include "creatures/creature2.h"
#include "engine/ai.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_scale{"bot2_scale", "0", "", "Bot tilt: bb_debugtilt <yaw> <pitch>"};

/// Above this, bot2_scale overrides every creature's own scale.
constexpr float SCALE_OVERRIDE_THRESHOLD = 0.01f;

}  // namespace

void Creature2::OnHeavyUpdate() {
    // Set even without a bot file, so the matrix follows the placement in either case.
    m_matWorld = mt::MatrixAf::MatrixDirectTransform(m_vecOrigin, m_angles);
    if (m_sBotFilename.empty())
        return;
    // Comes before CreateAIBot, which overwrites m_pBotObject and m_constData.
    if (m_pBotObject)
        Creature2::ReleaseBot();  // Not a subclass's, which would also give up its weapons.
    if (!CreateAIBot())
        return;

    // Passing the current flag matters because SetSpectated tells the mesh of changes only.
    m_animatedMesh.Restart(m_constData->modelName, m_constData->skins, true, m_bSpectated);
    MeshModel* model = GetMeshModel();
    // Without a model the bot object stays, but is neither validated nor tied to the creature.
    if (!model)
        return;
    SetUpModel(*model);
    m_pBotObject->Validate();
    m_pBotObject->SetCreature(this);
}

bool Creature2::CreateAIBot() {
    if (ai::GetUnAllocatedBots() == 0) {
        *rtl::g_pError << "Maximum many bots already exist (50), fialed to create bot -  '" << GetName() << "'\n";
        return false;
    }
    m_constData = eg::GetCreatureConstDataRepos().Get(m_sBotFilename);
    if (!m_constData)
        return false;

    // A missing manager takes the same error path as a bot that could not be made.
    m_pBotObject = eg::g_pAIManager ? eg::g_pAIManager->CreateBotObject(m_sNickName, *this, m_angles) : nullptr;
    if (!m_pBotObject) {
        *rtl::g_pError << "Failed to create AI bot object for '" << GetName() << "'";
        return false;
    }
    // Obtained from the bot object, which is why ReleaseBot clears both pointers together.
    m_pToAI = m_pBotObject->QueryToAI();
    return true;
}

void Creature2::SetUpModel(MeshModel& model) {
    model.SetModelMatrix(m_matWorld, true);
    model.SetBotFilename(m_sBotFilename);
    // At its default of 0 the variable has no say. Set to 2, it scales the model by 2 whatever
    // m_fBotScale holds.
    if (bot2_scale.GetFloat() > SCALE_OVERRIDE_THRESHOLD)
        model.SetScale(bot2_scale.GetFloat());
    else if (m_fBotScale != 1)
        model.SetScale(m_fBotScale);
    // WeighByHitBox looks up the hit boxes through this item.
    m_botItem.Set(model.GetBotItem());
}

void Creature2::ReleaseBot() {
    m_animatedMesh.Clear();
    m_constData = {};
    if (eg::g_pAIManager)
        eg::g_pAIManager->ReleaseBotObject(*this);
    m_pBotObject = nullptr;
    m_pToAI = nullptr;
}

float Creature2::GetCreatureConst(int index) const {
    if (!m_constData)
        return 1;
    // The cast turns a negative index into a huge one, so a single comparison covers both ends:
    // with 3 constants, -1 and 3 both give 0.
    const auto position = static_cast<std::size_t>(index);
    return position < m_constData->constants.size() ? m_constData->constants[position] : 0;
}

// Null until the mesh has an instance, so callers must check the result.
MeshModel* Creature2::GetMeshModel() {
    const fpp<eg::ModelInstance>& instance = m_animatedMesh.GetModelInstance();
    return instance ? instance->GetMeshModel() : nullptr;
}

void Creature2::SetAnimModifier(const smd::QJSmdAnimModifier& modifier) {
    // The state is kept even when no controller is there to receive it.
    m_animState.SetModifier(modifier);
    if (smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim())
        controller->AddState(m_animState);
}

eg::BodyPartEntity* Creature2::GetBodyPartByHitBoxNumber(u32 hitBox) {
    return m_animatedMesh.GetBodyPartByHitBox(hitBox);
}

eg::BodyPartEntity* Creature2::GetBodyPartByBoneIndex(u32 bone) { return m_animatedMesh.GetBodyPartByBoneIndex(bone); }

}  // namespace mvx
