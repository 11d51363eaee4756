/*
 * Runs named animations as timers and keeps the modifier state beside them. Start puts an
 * animation on a channel, Step counts the channels and modifiers down, and AnnounceEnds removes
 * and reports those that reached zero. Jumps and landings queue as events for PopEvent, stamped
 * with the last pose time. The matrix subscriber at the end reads bone offsets from the same
 * skeleton.
 */
#include "headless/animation/anim_controller.h"

#include <algorithm>

#include "binding/archive.h"
#include "headless/animation/model.h"

namespace headless {
namespace {

constexpr std::size_t MAX_EVENTS = 8;

const smd::QJSmdAnimModifier& GetReactionTo(const HitBox* hitBox) {
    // A hit without a known box counts as one on the torso and so gives the body reaction.
    const u32 region = hitBox ? hitBox->region : REGION_TORSO;
    if (region == REGION_HEAD)
        return smd::MODIFIER_HITHEAD;
    // The range test relies on the leg and foot regions being numbered without a gap between these
    // two.
    return region >= REGION_LEFT_LEG && region <= REGION_RIGHT_FOOT ? smd::MODIFIER_HITLEGS : smd::MODIFIER_HITBODY;
}

}  // namespace

AnimController::AnimController(Skeleton skeleton, Model* owner) : m_skeleton(std::move(skeleton)), m_pOwner(owner) {
    m_events.reserve(MAX_EVENTS);
}

const com::qjstring& AnimController::GetIntersectMaterialByHitBoxIndex(u32 hitBox) const {
    return m_skeleton.GetHitBox(hitBox) ? m_skeleton.GetMaterial() : EMPTY_STRING;
}

void AnimController::TryModifier(const smd::QJSmdAnimModifier& first, const smd::QJSmdAnimModifier& second) {
    m_modifiers.Hold(first, TRANSITION_MS, &second);
    // Compared by address: only the shared modifier objects themselves raise an event, not copies
    // equal to them.
    if (&first == &smd::MODIFIER_JUMP)
        PushEvent(smd::AnimEvent::Kind::JUMP);
    else if (&first == &smd::MODIFIER_LAND)
        PushEvent(smd::AnimEvent::Kind::LAND);
}

void AnimController::Hit(u32 hitBox) {
    const smd::QJSmdAnimModifier& reaction = GetReactionTo(m_skeleton.DescribeHitBox(hitBox));
    // The whole group is asked, so a hit to the legs does not cut short a reaction of the head.
    if (!m_modifiers.IsHolding(reaction.GetGroup()))
        m_modifiers.Hold(reaction, HIT_REACTION_MS);
}

bool AnimController::StartScriptAnimation(const com::qjstring& name, u32 channel, float seconds) {
    return Start(name, channel, seconds, false);
}

bool AnimController::StartParasiteScriptAnimation(const com::qjstring& name, u32 channel, float seconds) {
    return Start(name, channel, seconds, true);
}

bool AnimController::Start(const com::qjstring& name, u32 channel, float seconds, bool parasite) {
    const std::optional<float> ownLength = GetAnimationLength(name);
    // An unknown animation is refused before the channel is touched, so what plays there goes on.
    if (!ownLength)
        return false;
    // A negative time stands for the animation's own length. The entry is built before the erase,
    // so a name that refers to a replaced channel is copied while it still exists.
    const Channel started{name, channel, mt::ToMilliseconds(seconds < 0 ? *ownLength : seconds), parasite};
    std::erase_if(m_channels, [channel](const Channel& playing) { return playing.number == channel; });
    m_channels.push_back(started);
    return true;
}

bool AnimController::IsBusy() const {
    return std::any_of(m_channels.begin(), m_channels.end(), [](const Channel& channel) { return !channel.parasite; });
}

void AnimController::PushEvent(smd::AnimEvent::Kind kind) {
    // A ninth event pushes out the oldest, so a queue that nobody reads stays bounded.
    if (m_events.size() == MAX_EVENTS)
        m_events.erase(m_events.begin());
    m_events.push_back({m_uiPoseTime, kind});
}

bool AnimController::PopEvent(smd::AnimEvent& event) {
    if (m_events.empty())
        return false;
    event = m_events.front();
    m_events.erase(m_events.begin());
    return true;
}

// Ends the owner's rag pose and places its model at the given pose; a controller without an owner
// only takes the time.
void AnimController::ReleaseRag(const mt::Matrix4& pose, u32 now) {
    m_uiPoseTime = now;
    if (!m_pOwner)
        return;
    m_pOwner->SetRagPose(std::nullopt);
    m_pOwner->SetModelMatrix(pose.ToAffine(), true);
}

// The event queue and the pose time are not part of the archive.
void AnimController::Serialize(io::MemArchive& archive) {
    constexpr u32 SMALLEST_CHANNEL_BYTES = 13;
    m_modifiers.Serialize(archive);
    archive.TransferElements(m_channels, SMALLEST_CHANNEL_BYTES, [&](Channel& channel) {
        archive.Transfer(channel.animation, channel.number, channel.remaining, channel.parasite);
    });
}

void AnimController::Step(u32 now, u32 milliseconds) {
    m_uiPoseTime = now;
    m_modifiers.Step(milliseconds);
    // Clamped at zero because the time is unsigned. With 10 ms left, a step of 16 leaves 0, and
    // the channel stays until AnnounceEnds collects it.
    for (Channel& channel : m_channels)
        channel.remaining -= std::min(channel.remaining, milliseconds);
}

void AnimController::AnnounceEnds() {
    const auto hasEnded = [](const Channel& channel) { return channel.remaining == 0; };
    // Copied out and erased before the first announcement, because a listener may start an
    // animation and change the channel list. One that it starts with no time left waits for the
    // next call.
    std::vector<Channel> ended;
    std::copy_if(m_channels.begin(), m_channels.end(), std::back_inserter(ended), hasEnded);
    std::erase_if(m_channels, hasEnded);
    for (const Channel& channel : ended)
        m_animationDone.Announce({channel.animation, static_cast<int>(channel.number)});
}

}  // namespace headless

bool smd::QJSmdMatrixSubscriber::Bind(QJSmdAnimController* controller, const com::qjstring& bone) {
    m_uiBone = controller ? headless::AnimController::From(controller)->GetModel().FindBone(bone) : 0;
    // Any index outside the skeleton means that the bone was not found. The subscriber is then
    // unbound, even if it was bound before.
    const bool found = controller && m_uiBone < controller->GetNumBones();
    m_controller.Set(found ? controller : nullptr);
    return found;
}

mt::Matrix4 smd::QJSmdMatrixSubscriber::GetMatrix() const {
    const headless::AnimController* controller = headless::AnimController::From(m_controller.Get());
    if (!controller)
        return {};
    // Carries the bone's offset alone, with no rotation.
    return mt::Matrix4::From(mt::MatrixAf::FromTranslation(controller->GetModel().GetBoneOffset(m_uiBone)));
}
