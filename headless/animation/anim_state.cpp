/*
 * Defines the shared animation modifiers and the state that holds one value per group. Setting a
 * modifier replaces whatever its group held, so postures exclude each other, while a posture, an
 * action and a reaction can hold together.
 */
#include "engine/animation/anim_state.h"

namespace smd {
namespace {

// The groups 0, 2 and 4 are those of anim_flags.h.
constexpr u32 POSTURE = 1;
constexpr u32 ACTION = 3;
constexpr u32 REACTION = 5;

}  // namespace

// Values start at 1 in each group, because MergeState reads 0 as unset.
const QJSmdAnimModifier MODIFIER_STAND{"STAND", POSTURE, 1};
const QJSmdAnimModifier MODIFIER_CROUCH{"CROUCH", POSTURE, 2};
const QJSmdAnimModifier MODIFIER_FLY{"FLY", POSTURE, 3};
const QJSmdAnimModifier MODIFIER_CLIMB{"CLIMB", POSTURE, 4};
const QJSmdAnimModifier MODIFIER_JUMP{"JUMP", POSTURE, 5};
const QJSmdAnimModifier MODIFIER_LAND{"LAND", POSTURE, 6};
const QJSmdAnimModifier MODIFIER_PREATTACK{"PREATTACK", ACTION, 1};
const QJSmdAnimModifier MODIFIER_ATTACK{"ATTACK", ACTION, 2};
const QJSmdAnimModifier MODIFIER_POSTATTACK{"POSTATTACK", ACTION, 3};
const QJSmdAnimModifier MODIFIER_HITHEAD{"HITHEAD", REACTION, 1};
const QJSmdAnimModifier MODIFIER_HITLEGS{"HITLEGS", REACTION, 2};
const QJSmdAnimModifier MODIFIER_HITBODY{"HITBODY", REACTION, 3};

void QJSmdAnimState::SetModifier(const QJSmdAnimModifier& modifier) {
    // The group serves as an index unchecked and must be below GROUP_COUNT; values have to fit in
    // a byte.
    m_values[modifier.GetGroup()] = static_cast<u8>(modifier.GetValue());
}

bool QJSmdAnimState::CheckModifier(const QJSmdAnimModifier& modifier) const {
    return m_values[modifier.GetGroup()] == modifier.GetValue();
}

// Fills gaps only. CROUCH merged with STAND and ATTACK gives CROUCH and ATTACK.
void QJSmdAnimState::MergeState(const QJSmdAnimState& other) {
    for (u32 group = 0; group < GROUP_COUNT; ++group) {
        if (m_values[group] == 0)
            m_values[group] = other.m_values[group];
    }
}

}  // namespace smd
