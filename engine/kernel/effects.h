#pragma once

#include "binding/math/matrix.h"
#include "engine/kernel/scene.h"

namespace io {
class MemArchive;
}

/// In which view an effect is drawn.
enum class SFX_RENDER_FLAGS : u32 { WORLD = 0, FIRST_PERSON = 1, THIRD_PERSON_IN_FIRST = 2 };

namespace eg {

/// A special effect that was started.
class Effect : public CountedObject {
public:
    virtual void Show(bool on) = 0;
    virtual void SetMatrix(const mt::MatrixAf& transform) = 0;
    virtual void Place(const mt::Vector3& origin, const mt::Angles& angles) = 0;
    virtual void BinarySerialize(const fpp<r::Scene>& scene, io::MemArchive& archive) = 0;
};

class QJSFXManagerBase {
public:
    virtual ~QJSFXManagerBase() = default;

    /// The keys are SfxParamNames. Empty if there is no such effect.
    virtual fpp<Effect> CreateEffect(const ParamMap& parameters) = 0;
    /// False for an effect that is fixed to the level, and so cannot be started at will.
    virtual bool IsDynamic(const com::qjstring& name) const = 0;
};

extern QJSFXManagerBase* g_pSFXManager;

}  // namespace eg
