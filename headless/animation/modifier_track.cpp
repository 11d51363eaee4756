/*
 * Decides which modifier plays in each group by layering three sources: forced, held for a time,
 * and requested. Request only fills m_next, which Step moves into m_requested, so a request shows
 * from the next step on and is gone after it. Hold and Force take effect at once, because they end
 * in Compose, which rebuilds m_current from all three.
 */
#include "headless/animation/modifier_track.h"

#include <algorithm>

#include "binding/archive.h"
#include "engine/animation/anim_flags.h"

namespace headless {
namespace {

// Only the modifiers listed here can be forced by name.
const smd::QJSmdAnimModifier* FindModifier(const com::qjstring& name) {
    using namespace smd;
    using namespace smd::AnimFlagModifiers;
    static constexpr const QJSmdAnimModifier* ALL[] = {&FORWARD,
                                                       &LEFT,
                                                       &RIGHT,
                                                       &BACK,
                                                       &ROTATE_CW,
                                                       &ROTATE_CCW,
                                                       &IDLE,
                                                       &GO,
                                                       &RUN,
                                                       &NOWEAPON,
                                                       &MODIFIER_STAND,
                                                       &MODIFIER_CROUCH,
                                                       &MODIFIER_FLY,
                                                       &MODIFIER_CLIMB,
                                                       &MODIFIER_JUMP,
                                                       &MODIFIER_LAND,
                                                       &MODIFIER_PREATTACK,
                                                       &MODIFIER_ATTACK,
                                                       &MODIFIER_POSTATTACK,
                                                       &MODIFIER_HITHEAD,
                                                       &MODIFIER_HITLEGS,
                                                       &MODIFIER_HITBODY};
    for (const QJSmdAnimModifier* modifier : ALL) {
        if (modifier->GetName() == name)
            return modifier;
    }
    return nullptr;
}

}  // namespace

void ModifierTrack::Request(smd::QJSmdAnimState state) {
    // Merging fills just the groups that are still empty, so the newest request wins its group and
    // earlier ones keep the rest.
    state.MergeState(m_next);
    m_next = state;
}

void ModifierTrack::Hold(const smd::QJSmdAnimModifier& modifier, u32 milliseconds, const smd::QJSmdAnimModifier* then) {
    // Replaces a hold already running in the group. With 0 milliseconds nothing is held and `then`
    // does not play.
    m_holds[modifier.GetGroup()] = {milliseconds, modifier.GetValue(), then ? then->GetValue() : 0};
    Compose();
}

bool ModifierTrack::Force(const com::qjstring& name, bool on) {
    const smd::QJSmdAnimModifier* modifier = FindModifier(name);
    if (!modifier)
        return false;
    // Turning a modifier off clears its group only if it is the one forced there, so another
    // forced modifier stays.
    if (on)
        m_forced.SetModifier(*modifier);
    else if (m_forced.CheckModifier(*modifier))
        m_forced[modifier->GetGroup()] = 0;
    Compose();
    return true;
}

void ModifierTrack::Step(u32 milliseconds) {
    m_requested = std::exchange(m_next, {});
    for (u32 group = 0; group < m_holds.size(); ++group) {
        HeldModifier& hold = m_holds[group];
        // Tested before the time is taken off, while the hold still counts as running. A hold of
        // 100 ms in steps of 40 leaves 60, then 20; the third step ends it and puts `then` in
        // place of what was requested for the group.
        if (IsHolding(group) && hold.remaining <= milliseconds)
            m_requested[group] = static_cast<u8>(hold.then);
        // Capped, because 20 - 40 would wrap around in unsigned arithmetic and prolong the hold
        // enormously.
        hold.remaining -= std::min(hold.remaining, milliseconds);
    }
    Compose();
}

void ModifierTrack::Compose() {
    smd::QJSmdAnimState held;
    for (u32 group = 0; group < m_holds.size(); ++group)
        held[group] = IsHolding(group) ? static_cast<u8>(m_holds[group].value) : 0;
    // The highest rank goes first, since a later merge does not replace a group that is already
    // set.
    m_current = m_forced;
    m_current.MergeState(held);
    m_current.MergeState(m_requested);
}

void ModifierTrack::Serialize(io::MemArchive& archive) {
    archive.Transfer(m_next, m_requested, m_holds, m_forced);
    // m_current is not saved, as it follows from the other states.
    Compose();
}

}  // namespace headless
