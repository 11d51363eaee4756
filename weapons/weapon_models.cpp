// What a weapon's script does with its models: it loads them, and plays sounds and effects on them.

#include "binding/property_names.h"
#include "player/armed_creature.h"
#include "weapons/processor.h"
#include "weapons/weapon.h"

namespace mvx {

void Weapon::InitializeWeapon(const lua::ParameterTableLink& parameters) {
    const auto firstPersonModel = lua::GetTableValue<com::qjstring>(parameters, "s_modelfpv");
    const auto thirdPersonModel = lua::GetTableValue<com::qjstring>(parameters, "s_modeltpv");
    const auto bone = lua::GetTableValue<com::qjstring>(parameters, "s_creatureWeaponBone");
    // Without the key the present pivot stays, be it from a save, an earlier call or SetFirePivot.
    const auto firePivot = lua::GetTableValue(parameters, "s_firePivot", m_sFirePivot);
    ReadTuning(parameters);
    m_sFirePivot = firePivot;
    // The tuning and the fire pivot are taken even without an owner; the models cannot do without
    // one.
    if (!m_pOwner)
        return;

    using View = WProcessor::View;
    m_weaponBone.Bind(m_pOwner->GetController(), bone);
    const mt::MatrixAf start = GetHandTransform(m_pOwner->GetWorldMatrix());
    // An empty name leaves the model of an earlier call in place. A new model replaces the old one
    // along with its prepared sounds and effects, which live in the WProcessor, so the script has
    // to prepare them again.
    if (!thirdPersonModel.empty()) {
        m_pTpvInFpv = std::make_unique<WProcessor>(thirdPersonModel, *m_pOwner, start, View::THIRD_PERSON_IN_FIRST);
        m_pTpv = std::make_unique<WProcessor>(thirdPersonModel, *m_pOwner, start, View::THIRD_PERSON);
    }
    if (!firstPersonModel.empty())
        m_pFpv = std::make_unique<WProcessor>(firstPersonModel, *m_pOwner, start, View::FIRST_PERSON);
}

void Weapon::PrepareSound(const com::qjstring& name, u32 id, bool looped, float minDistance, float maxDistance) {
    if (name.empty()) {
        *rtl::g_pError << "Weapon::PrepareSound: Empty sound name given!" << endl;
        return;
    }
    // Only these two can be the main processor, which is where PlaySound and StopSound look. A
    // model that does not exist yet is passed over, so sounds have to be prepared after
    // InitializeWeapon.
    for (WProcessor* processor : {m_pFpv.get(), m_pTpv.get()}) {
        if (processor)
            processor->PrepareSound(name, id, looped, minDistance, maxDistance);
    }
}

void Weapon::PlaySound(u32 id, u32 count) {
    if (WProcessor* processor = GetMainProcessor())
        processor->PlaySound(id, count);
}

void Weapon::StopSound(u32 id) {
    if (WProcessor* processor = GetMainProcessor())
        processor->StopSound(id);
}

void Weapon::PrepareEffect(const com::qjstring& name, u32 id, const com::qjstring& pivot, bool firstPerson) {
    if (name.empty()) {
        *rtl::g_pError << "Weapon::PrepareEffect: empty SfxName given to PrepareEffect!" << endl;
        return;
    }
    if (pivot.empty()) {
        *rtl::g_pError << "Weapon::PrepareEffect: empty sPivotName given to PrepareEffect!" << endl;
        return;
    }
    // A pair made from one pointer has null as its second. An effect for the hand goes to both
    // third-person models, so that it is there in either view.
    const auto processors = firstPerson ? ProcessorPair{m_pFpv.get()} : ProcessorPair{m_pTpvInFpv.get(), m_pTpv.get()};
    for (WProcessor* processor : processors) {
        if (processor)
            processor->PrepareEffect(name, id, pivot);
    }
}

void Weapon::AddEffect(u32 id) {
    if (!m_pOwner)
        return;
    // Read once, so that both models are given the same velocity.
    const mt::Vector3 velocity = m_pOwner->GetVelocity();
    for (WProcessor* processor : GetProcessorsInView()) {
        if (processor)
            processor->AddEffect(id, velocity);
    }
}

void Weapon::RemoveEffect(u32 id) {
    // Needs no owner: without one the view counts as third person, and m_pTpv alone is asked.
    for (WProcessor* processor : GetProcessorsInView()) {
        if (processor)
            processor->RemoveEffect(id);
    }
}

void Weapon::PlayHandEffect(const com::qjstring& name) {
    if (name.empty() || !m_pOwner)
        return;
    if (!eg::g_pSFXManager->IsDynamic(name)) {
        *rtl::g_pError << "Cant play effect: " << name << ", because container is static!" << endl;
        return;
    }
    ParamMap parameters;
    parameters.Set(SfxParamNames::SCENE, eg::GetSceneRef());
    parameters.Set(SfxParamNames::NAME, name);
    parameters.Set(SfxParamNames::SFX_RENDER_FLAGS,
                   IsSeenInFirstPerson() ? SFX_RENDER_FLAGS::FIRST_PERSON : SFX_RENDER_FLAGS::WORLD);
    // The place is taken once and the effect is not recorded here, so RemoveEffect cannot reach
    // it.
    parameters.Set(SfxParamNames::TRANSFORM, GetHandTransform(m_pOwner->GetWorldMatrix()));
    // The same choice of clock as in Tick: only a weapon held by the hero leaves world time.
    parameters.Set(SfxParamNames::USE_WORLDTIME, !IsHeldByHero());
    eg::g_pSFXManager->CreateEffect(parameters);
}

}  // namespace mvx
