/*
 * Presents one weapon model in one view, together with its hit boxes, sounds and effects. The
 * constructor loads the model, and from then on SetTransform moves everything and SetVisible shows
 * or hides it. Sounds and effects are first prepared under a number, and later started and stopped
 * by that number. Effects hang on pivots, which are bones of the model looked up by name and kept
 * for reuse. The stored matrix is shared by all of this: it places the scene object, the pivots
 * and the sounds of the third-person view.
 */
#include "weapons/processor.h"

#include "binding/property_names.h"
#include "engine/kernel/base_creature.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"
#include "weapons/weapon_material.h"

namespace {

using View = WProcessor::View;

const rtl::QJBBVar wpn_forceImmediateSoundStop("wpn_forceImmediateSoundStop", "0", "N",
                                               "Weapon looped sound stopped immediatly");

constexpr int NO_LOOP = -1;

/// What a model is flagged with so that each view draws and picks the right one.
struct ViewFlags {
    u32 sceneObject;
    u32 hitBoxes;
    SFX_RENDER_FLAGS effects;
};

// Hit box flags name the views to be left out, so each view lists the others, and the last case,
// outside the first-person view, lists both.
constexpr ViewFlags FlagsOf(View view) {
    constexpr u32 NOT_FIRST = wgd::WGObbSet::FLAG_NOT_FIRST_PERSON;
    constexpr u32 NOT_THIRD_IN_FIRST = wgd::WGObbSet::FLAG_NOT_THIRD_PERSON_IN_FIRST;
    if (view == View::FIRST_PERSON)
        return {.sceneObject = 6, .hitBoxes = NOT_THIRD_IN_FIRST, .effects = SFX_RENDER_FLAGS::FIRST_PERSON};
    if (view == View::THIRD_PERSON_IN_FIRST)
        return {.sceneObject = 1, .hitBoxes = NOT_FIRST, .effects = SFX_RENDER_FLAGS::THIRD_PERSON_IN_FIRST};
    return {.sceneObject = 0, .hitBoxes = NOT_FIRST | NOT_THIRD_IN_FIRST, .effects = SFX_RENDER_FLAGS::WORLD};
}

/// That of the first hit box serves for all, provided that bullets pass through it.
com::qjstring ChooseMaterial(const smd::QJSmdAnimController& controller, const com::qjstring& modelName,
                             const eg::Entity& owner) {
    const smd::QJSmdHitBoxStaticProp* first = controller.GetModel().GetHitBox(0);
    if (!first) {
        *rtl::g_pWarning << "WProcessor: model '" << modelName << "' has no hit boxes" << endl;
        return mvx::BASE_WEAPON_MATERIAL;
    }
    if (first->boneIndex > controller.GetNumBones())
        return mvx::BASE_WEAPON_MATERIAL;

    // A material that bullets do not pass through is replaced, since Bullet::CheckHitMaterial
    // would otherwise count the weapon as something to hit.
    const com::qjstring& material = controller.GetIntersectMaterialByHitBoxIndex(0);
    if (mvx::IsWeaponMaterial(material))
        return material;
    *rtl::g_pWarning << owner.GetObjectString() << " has improper physmat '" << material << "' "
                     << " on '" << modelName << "', weapon physmat should contain word 'weapon'" << endl;
    return mvx::BASE_WEAPON_MATERIAL;
}

}  // namespace

WProcessor::WProcessor(const com::qjstring& modelName, eg::BaseCreature& owner, const mt::MatrixAf& start, View view)
    : m_view(view),
      m_bUseWorldTime(!owner.IsHero()),
      m_matrix(start),
      m_model(eg::g_pRenderer->CreateSmdMesh(modelName, {})) {
    smd::QJSmdAnimController* controller = GetAnimController();
    if (!controller) {
        *rtl::g_pError << "WProcessor: cannot create model '" << modelName << "'" << endl;
        // Leaves the hit boxes unset, and SetVisible then creates no scene object either.
        return;
    }
    CreateHitBoxes(modelName, owner);
    const eg::TimeManager& clocks = *eg::g_pTimeManager;
    // The pose is worked out before SetTransform, which updates the hit boxes.
    controller->UpdateAnimation(m_bUseWorldTime ? clocks.GetTime() : clocks.GetHeroTime(), true);
    SetTransform(start);
}

void WProcessor::CreateHitBoxes(const com::qjstring& modelName, eg::BaseCreature& owner) {
    const smd::QJSmdAnimController& controller = *GetAnimController();
    m_hitBoxes = wgd::WGObbSet::Create(&owner);
    m_hitBoxes->Vorn_SetInfo(controller.GetPhantomsPP(), m_matrix);
    m_hitBoxes->flags |= FlagsOf(m_view).hitBoxes;
    m_hitBoxes->Vorn_SetPhysMaterials({ChooseMaterial(controller, modelName, owner)});
    m_hitBoxes->SetCurrentSurface(owner.QueryPhysBody());
}

smd::QJSmdAnimController* WProcessor::GetAnimController() const {
    return m_model ? m_model->GetAnimController() : nullptr;
}

void WProcessor::SetVisible(bool visible) {
    // Repeated calls must not build the scene object anew.
    if (visible == m_bVisible)
        return;
    m_bVisible = visible;
    if (m_hitBoxes) {
        m_hitBoxes->Turn(visible);
        // The scene object exists only while the weapon is visible. It is built from the current
        // matrix, so moves made while hidden are not lost.
        m_sceneObject = visible ? CreateSceneModel() : nullptr;
    }
    for (const auto& [id, effect] : m_effects) {
        if (effect.instance)
            effect.instance->Show(visible);
    }
}

fpp<r::SceneSMD> WProcessor::CreateSceneModel() const {
    ParamMap properties;
    properties.Set(SceneObjectPropertyNames::SMD_MODEL, m_model);
    properties.Set(SceneObjectPropertyNames::TRANSFORM, m_matrix);
    properties.Set(SceneObjectPropertyNames::FLAGS, FlagsOf(m_view).sceneObject);
    return CreateSceneObject<r::SceneSMD>(*eg::GetSceneRef(), properties);
}

void WProcessor::SetTransform(const mt::MatrixAf& toWorld) {
    // Stored first, because ToWorld reads it for each effect below.
    m_matrix = toWorld;
    if (m_sceneObject)
        SetVariantProperty(*m_sceneObject, SceneObjectPropertyNames::TRANSFORM, m_matrix);
    for (const auto& [id, effect] : m_effects) {
        if (effect.instance)
            effect.instance->SetMatrix(ToWorld(*effect.pivot));
    }
    if (m_hitBoxes)
        m_hitBoxes->Vorn_Update();
}

const smd::QJSmdMatrixSubscriber& WProcessor::PreparePivot(const com::qjstring& bone) {
    // The entry is made even if the bone is not found, so GetPivot reports a missing bone once and
    // afterwards returns the unbound pivot.
    smd::QJSmdMatrixSubscriber& pivot = m_pivots[bone];
    if (!pivot.Bind(GetAnimController(), bone))
        *rtl::g_pError << "WProcessor::PreparePivot: cant found pivot: " << bone << endl;
    return pivot;
}

const smd::QJSmdMatrixSubscriber& WProcessor::GetPivot(const com::qjstring& bone) {
    const auto known = m_pivots.find(bone);
    return known != m_pivots.end() ? known->second : PreparePivot(bone);
}

mt::MatrixAf WProcessor::GetPivotTransform(const com::qjstring& bone) { return ToWorld(GetPivot(bone)); }

mt::MatrixAf WProcessor::ToWorld(const smd::QJSmdMatrixSubscriber& pivot) const {
    // The pivot's matrix is relative to the model, so the model's own matrix goes on the left.
    return m_matrix * pivot.GetMatrix().ToAffine();
}

void WProcessor::PrepareSound(const com::qjstring& name, u32 id, bool looped, float minDistance, float maxDistance) {
    const fpp<eg::SoundTemplate> source = eg::g_pSoundManager->GetTemplate(QJFileName{name});
    // The first preparation of a number wins; a later one with another name or range changes
    // nothing.
    m_sounds.try_emplace(id, SoundRecord{source, {}, looped, minDistance, maxDistance});
}

void WProcessor::PlaySound(u32 id, u32 count) {
    const auto prepared = m_sounds.find(id);
    if (prepared == m_sounds.end()) {
        *rtl::g_pError << "WProcessor::PlaySound sound with id: " << id
                       << ", not prepared, please call PrepareSound(name, id) before playing!\n";
        return;
    }
    SoundRecord& sound = prepared->second;
    if (!sound.source)
        return;
    // These settings belong to the template and not to the sound played, so they are set again
    // before each start.
    sound.source->SetUseWorldTime(m_bUseWorldTime);
    sound.source->SetPlayOnce(!sound.looped);
    // The count matters only to a looped sound; any other gets -1.
    sound.source->SetLoopCount(sound.looped ? static_cast<int>(count) : NO_LOOP);
    sound.source->SetRange(sound.minDistance, sound.maxDistance);
    // Only the third-person view gives the sound a place in the world. That is where the weapon is
    // at this moment, as SetTransform does not move sounds.
    sound.instance =
        m_view == View::THIRD_PERSON ? sound.source->PlayAt(m_matrix.GetTranslation()) : sound.source->Play();
}

void WProcessor::StopSound(u32 id) {
    const auto prepared = m_sounds.find(id);
    if (prepared == m_sounds.end()) {
        *rtl::g_pError << "WProcessor::StopSound sound with id: " << id
                       << ", not prepared, please call PrepareSound(name, id) before stopping\n";
        return;
    }
    SoundRecord& sound = prepared->second;
    if (!sound.instance)
        return;
    // A looped sound finishes its current round, unless the console variable demands an immediate
    // stop.
    if (sound.looped && !wpn_forceImmediateSoundStop.IsOn())
        sound.instance->StopAtLoopEnd();
    else
        sound.instance->Stop();
    // The handle is dropped even if the sound is still finishing its loop, so a second stop does
    // nothing.
    sound.instance = {};
}

void WProcessor::PrepareEffect(const com::qjstring& name, u32 id, const com::qjstring& pivot) {
    // The record keeps the address of the pivot, so entries of m_pivots must neither move nor be
    // removed while an effect refers to them.
    m_effects.try_emplace(id, EffectRecord{name, &GetPivot(pivot), {}});
}

void WProcessor::AddEffect(u32 id, const mt::Vector3& velocity) {
    const auto prepared = m_effects.find(id);
    // An effect that is already running is not restarted: RemoveEffect has to come first. An
    // unknown number is ignored without an error, unlike in PlaySound.
    if (prepared != m_effects.end() && !prepared->second.instance)
        prepared->second.instance = StartEffect(prepared->second, velocity);
}

fpp<eg::Effect> WProcessor::StartEffect(const EffectRecord& effect, const mt::Vector3& velocity) const {
    ParamMap parameters;
    parameters.Set(SfxParamNames::SCENE, eg::GetSceneRef());
    parameters.Set(SfxParamNames::NAME, effect.name);
    parameters.Set(SfxParamNames::SFX_RENDER_FLAGS, FlagsOf(m_view).effects);
    parameters.Set(SfxParamNames::TRANSFORM, ToWorld(*effect.pivot));
    parameters.Set(SfxParamNames::VELOCITY, velocity);
    parameters.Set(SfxParamNames::USE_WORLDTIME, m_bUseWorldTime);
    fpp<eg::Effect> instance = eg::g_pSFXManager->CreateEffect(parameters);
    // An effect started on a hidden weapon begins hidden, and SetVisible shows it later.
    if (instance)
        instance->Show(m_bVisible);
    return instance;
}

void WProcessor::RemoveEffect(u32 id) {
    const auto prepared = m_effects.find(id);
    // Only the instance is let go. The record stays, so AddEffect can start the effect again
    // without another PrepareEffect.
    if (prepared != m_effects.end())
        prepared->second.instance = {};
}
