/*
 * Records special effects instead of drawing them. The manager builds each one from its parameters
 * and keeps it among the recent ones; it serves the engine between StartEffects and StopEffects.
 */
#include "headless/kernel/effects.h"

#include "binding/archive.h"
#include "binding/property_names.h"
#include "headless/kernel/recent.h"

eg::QJSFXManagerBase* eg::g_pSFXManager = nullptr;

namespace headless {
namespace {

Recent<fpp<Effect>> s_recent;

// Returns a copy, so the default fallback, a temporary, need not outlive the call.
template <class T>
T ValueOf(const ParamMap& parameters, const com::qjstring& key, const T& fallback = {}) {
    const T* value = parameters.Find<T>(key);
    return value ? *value : fallback;
}

class Manager final : public eg::QJSFXManagerBase {
public:
    fpp<eg::Effect> CreateEffect(const ParamMap& parameters) override {
        using namespace SfxParamNames;
        const auto effect = MakeCounted<Effect>();
        effect->name = ValueOf<com::qjstring>(parameters, NAME);
        effect->parameters = parameters;
        effect->Place(ValueOf<mt::Vector3>(parameters, ORIGIN), ValueOf<mt::Angles>(parameters, ANGLES));
        // A given transform replaces the one made from origin and angles; without it, that matrix
        // is written back unchanged.
        effect->SetMatrix(ValueOf(parameters, TRANSFORM, effect->transform));
        s_recent.Add(effect);
        return effect;
    }
    bool IsDynamic(const com::qjstring& name) const override { return !name.view().starts_with("static/"); }
} s_manager;

}  // namespace

void Effect::BinarySerialize(const fpp<r::Scene>& /*scene*/, io::MemArchive& archive) {
    archive.Transfer(transform, shown);
}

const std::vector<fpp<Effect>>& GetRecentEffects() { return s_recent.Get(); }

void StartEffects() { eg::g_pSFXManager = &s_manager; }

void StopEffects() {
    eg::g_pSFXManager = nullptr;
    // Drops only the references held here; an effect that the game still holds lives on.
    s_recent.Clear();
}

}  // namespace headless
