#pragma once

#include <optional>
#include <span>

#include "binding/event_handler.h"
#include "binding/math/shapes.h"
#include "engine/animation/anim_state.h"

namespace io {
class MemArchive;
}

namespace smd {

struct QJSmdHitBoxStaticProp {
    u32 boneIndex = 0;
    float damageFactor = 0;
};

/// The bones and hit boxes of a model.
class QJSmdSceleton {
public:
    /// Models below this revision do not blend their attacks with other movement.
    static constexpr u32 BLENDING_REVISION = 29;

    virtual ~QJSmdSceleton() = default;

    virtual const com::qjstring& GetName() const = 0;
    virtual u32 GetRevision() const = 0;
    /// Empty for an index that names none.
    virtual const com::qjstring& GetBoneName(u32 bone) const = 0;
    /// Null for an index that names none.
    virtual const QJSmdHitBoxStaticProp* GetHitBox(u32 index) const = 0;
};

/// A mark that a playing animation has passed.
struct AnimEvent {
    enum class Kind : u32 { FOOTSTEP = 0, JUMP = 1, LAND = 2 };

    u32 time = 0;
    Kind kind = Kind::FOOTSTEP;
};

/// Plays a model's animations.
class QJSmdAnimController : public hrc::CReferable<QJSmdAnimController> {
public:
    /// As a length: as long as the animation itself.
    static constexpr float OWN_LENGTH = -1.0f;

    virtual const QJSmdSceleton& GetModel() const = 0;
    virtual u32 GetNumBones() const = 0;
    /// The hit boxes, in the model's frame.
    virtual std::span<const mt::Obb> GetPhantomsPP() const = 0;
    /// Empty for an index that names none.
    virtual const com::qjstring& GetIntersectMaterialByHitBoxIndex(u32 hitBox) const = 0;

    /// In seconds; nothing for an animation that the model lacks.
    virtual std::optional<float> GetAnimationLength(const com::qjstring& name) const = 0;

    /// Poses the model for `now`. It announces nothing: ends are announced in the engine's animation step.
    virtual void UpdateAnimation(u32 now, bool force) = 0;

    virtual const QJSmdAnimState& GetCurrentState() const = 0;
    /// What has been asked for in this tick.
    virtual const QJSmdAnimState& GetNextState() const = 0;
    /// The current state, filled up from the next.
    QJSmdAnimState GetMergedState() const {
        QJSmdAnimState state = GetCurrentState();
        state.MergeState(GetNextState());
        return state;
    }
    virtual void AddState(const QJSmdAnimState& state) = 0;
    /// Plays `first` briefly, then `second`.
    virtual void TryModifier(const QJSmdAnimModifier& first, const QJSmdAnimModifier& second) = 0;
    /// False for a modifier that it does not know.
    virtual bool dbgSetForceModifier(const com::qjstring& name, u32 value) = 0;
    /// Plays the reaction to a hit.
    virtual void Hit(u32 hitBox) = 0;

    // Both are false for an animation that the model lacks. A parasite plays over the other movement.
    virtual bool StartScriptAnimation(const com::qjstring& name, u32 channel, float seconds) = 0;
    virtual bool StartParasiteScriptAnimation(const com::qjstring& name, u32 channel, float seconds) = 0;
    virtual void StopAllChannels() = 0;
    /// Announces the end of each script animation, with its name and channel.
    virtual evtdrv::TEventHandler& GetAnimationDone() = 0;
    /// Takes the oldest event; false when there is none.
    virtual bool PopEvent(AnimEvent& event) = 0;

    /// Takes the model back from its rag doll, standing at `pose`.
    virtual void ReleaseRag(const mt::Matrix4& pose, u32 now) = 0;
    virtual void Serialize(io::MemArchive& archive) = 0;
};

/// Follows one bone of a model, which it holds weakly.
class QJSmdMatrixSubscriber {
public:
    /// False, and unbound, without a controller or such a bone.
    bool Bind(QJSmdAnimController* controller, const com::qjstring& bone);
    /// In the model's frame; the identity while unbound.
    mt::Matrix4 GetMatrix() const;

private:
    hrc::CReference<QJSmdAnimController> m_controller;
    u32 m_uiBone = 0;
};

}  // namespace smd
