#pragma once

#include <map>

#include "engine/animation/anim_controller.h"
#include "engine/geometry/world_object.h"
#include "engine/kernel/effects.h"
#include "engine/kernel/renderer.h"
#include "engine/kernel/sound.h"

namespace eg {
class BaseCreature;
}

/// One model of a weapon, with its hit boxes and the sounds and effects that the script has prepared for it.
/// It starts hidden. If the renderer does not know the model it shows nothing, and the rest works as ever.
class WProcessor {
public:
    enum class View { FIRST_PERSON, THIRD_PERSON_IN_FIRST, THIRD_PERSON };

    WProcessor(const com::qjstring& modelName, eg::BaseCreature& owner, const mt::MatrixAf& start, View view);
    WProcessor(const WProcessor&) = delete;
    WProcessor& operator=(const WProcessor&) = delete;

    /// Its effects follow; its sounds do not.
    void SetVisible(bool visible);
    void SetTransform(const mt::MatrixAf& toWorld);
    /// Null without a model.
    smd::QJSmdAnimController* GetAnimController() const;

    /// A bone that the model lacks is logged, and stands at the model's origin.
    const smd::QJSmdMatrixSubscriber& PreparePivot(const com::qjstring& bone);
    /// In world space.
    mt::MatrixAf GetPivotTransform(const com::qjstring& bone);

    /// An id keeps the sound that it was first given.
    void PrepareSound(const com::qjstring& name, u32 id, bool looped, float minDistance, float maxDistance);
    /// A looped sound plays `count` times.
    void PlaySound(u32 id, u32 count);
    void StopSound(u32 id);

    /// An id keeps the effect that it was first given.
    void PrepareEffect(const com::qjstring& name, u32 id, const com::qjstring& pivot);
    /// It starts again only after `RemoveEffect`, even if it has played out.
    void AddEffect(u32 id, const mt::Vector3& velocity);
    void RemoveEffect(u32 id);

private:
    struct SoundRecord {
        fpp<eg::SoundTemplate> source;
        fpp<eg::SoundInstance> instance;
        bool looped = false;
        float minDistance = 0;
        float maxDistance = 0;
    };
    struct EffectRecord {
        com::qjstring name;
        const smd::QJSmdMatrixSubscriber* pivot = nullptr;  ///< In `m_pivots`.
        fpp<eg::Effect> instance;
    };

    void CreateHitBoxes(const com::qjstring& modelName, eg::BaseCreature& owner);
    fpp<r::SceneSMD> CreateSceneModel() const;
    const smd::QJSmdMatrixSubscriber& GetPivot(const com::qjstring& bone);
    mt::MatrixAf ToWorld(const smd::QJSmdMatrixSubscriber& pivot) const;
    fpp<eg::Effect> StartEffect(const EffectRecord& effect, const mt::Vector3& velocity) const;

    std::map<u32, SoundRecord> m_sounds;
    std::map<com::qjstring, smd::QJSmdMatrixSubscriber> m_pivots;
    std::map<u32, EffectRecord> m_effects;
    fpp<r::SceneSMD> m_sceneObject;  ///< Empty while hidden.
    bool m_bVisible = false;
    View m_view;
    bool m_bUseWorldTime;  ///< The owner is not the hero.
    mt::MatrixAf m_matrix;
    fpp<r::SmdMesh> m_model;
    fpp<wgd::WGObbSet> m_hitBoxes;  ///< Empty without a model.
};
