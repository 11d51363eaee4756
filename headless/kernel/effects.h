#pragma once

#include <vector>

#include "engine/kernel/effects.h"

namespace headless {

/// What a screen would show of a special effect. Every name is one; those that begin with "static/" are
/// fixed to the level.
struct Effect final : eg::Effect {
    void Show(bool on) override { shown = on; }
    void SetMatrix(const mt::MatrixAf& matrix) override { transform = matrix; }
    void Place(const mt::Vector3& origin, const mt::Angles& angles) override {
        transform = mt::MatrixAf::MatrixDirectTransform(origin, angles);
    }
    void BinarySerialize(const fpp<r::Scene>& scene, io::MemArchive& archive) override;

    /// Whether the game still holds it.
    bool IsHeld() const { return GetRefCount() > 1; }

    com::qjstring name;
    ParamMap parameters;  ///< Those that it was started with.
    mt::MatrixAf transform;
    bool shown = true;
};

/// The effects that were started last, oldest first.
const std::vector<fpp<Effect>>& GetRecentEffects();

void StartEffects();
void StopEffects();

}  // namespace headless
