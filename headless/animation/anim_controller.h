#pragma once

#include "headless/animation/announcer.h"
#include "headless/animation/modifier_track.h"
#include "headless/animation/skeleton.h"

namespace headless {

class Model;

/// Plays animations that are only names and lengths. Time passes for it when its model steps it.
class AnimController final : public smd::QJSmdAnimController {
public:
    /// How long `TryModifier` plays its first modifier.
    static constexpr u32 TRANSITION_MS = 150;
    static constexpr u32 HIT_REACTION_MS = 250;

    /// `owner` is null for a model that belongs to no creature.
    AnimController(Skeleton skeleton, Model* owner);

    /// Every controller is one of these. Takes null.
    static AnimController* From(smd::QJSmdAnimController* controller) {
        return static_cast<AnimController*>(controller);
    }
    /// The creature's model behind a controller, if there is one. Takes null.
    static Model* GetOwner(smd::QJSmdAnimController* controller) {
        return controller ? From(controller)->m_pOwner : nullptr;
    }

    const Skeleton& GetModel() const override { return m_skeleton; }
    void SetSkeleton(Skeleton skeleton) { m_skeleton = std::move(skeleton); }
    u32 GetNumBones() const override { return m_skeleton.GetBoneCount(); }
    std::span<const mt::Obb> GetPhantomsPP() const override { return m_skeleton.GetShapes(); }
    const com::qjstring& GetIntersectMaterialByHitBoxIndex(u32 hitBox) const override;
    std::optional<float> GetAnimationLength(const com::qjstring& name) const override {
        return m_skeleton.GetAnimationLength(name);
    }

    void UpdateAnimation(u32 now, bool /*force*/) override { m_uiPoseTime = now; }

    const smd::QJSmdAnimState& GetCurrentState() const override { return m_modifiers.GetCurrent(); }
    const smd::QJSmdAnimState& GetNextState() const override { return m_modifiers.GetNext(); }
    void AddState(const smd::QJSmdAnimState& state) override { m_modifiers.Request(state); }
    void TryModifier(const smd::QJSmdAnimModifier& first, const smd::QJSmdAnimModifier& second) override;
    void HoldModifier(const smd::QJSmdAnimModifier& modifier, u32 milliseconds) {
        m_modifiers.Hold(modifier, milliseconds);
    }
    /// Any value but 0 forces the modifier on.
    bool dbgSetForceModifier(const com::qjstring& name, u32 value) override {
        return m_modifiers.Force(name, value != 0);
    }
    /// A reaction that is under way is not started again.
    void Hit(u32 hitBox) override;

    // An animation takes over its channel; the one that played there is not announced.
    bool StartScriptAnimation(const com::qjstring& name, u32 channel, float seconds) override;
    bool StartParasiteScriptAnimation(const com::qjstring& name, u32 channel, float seconds) override;
    void StopAllChannels() override { m_channels.clear(); }
    /// Whether a script animation has the whole body.
    bool IsBusy() const;
    evtdrv::TEventHandler& GetAnimationDone() override { return m_animationDone; }

    /// Only the latest few are kept.
    void PushEvent(smd::AnimEvent::Kind kind);
    bool PopEvent(smd::AnimEvent& event) override;

    void ReleaseRag(const mt::Matrix4& pose, u32 now) override;
    void Serialize(io::MemArchive& archive) override;

    void Step(u32 now, u32 milliseconds);
    /// Tells of the script animations that have run out. Listeners may start others.
    void AnnounceEnds();

private:
    struct Channel {
        com::qjstring animation;
        u32 number = 0;
        u32 remaining = 0;  ///< Milliseconds.
        bool parasite = false;
    };

    bool Start(const com::qjstring& name, u32 channel, float seconds, bool parasite);

    Skeleton m_skeleton;
    Model* m_pOwner;
    u32 m_uiPoseTime = 0;  ///< What its events are stamped with.
    ModifierTrack m_modifiers;
    std::vector<Channel> m_channels;  ///< Those that play, in the order of their starts.
    std::vector<smd::AnimEvent> m_events;
    Announcer m_animationDone{"AnimationDone"};
};

}  // namespace headless
