#pragma once

#include "binding/qjstring.h"

namespace smd {

/// Names a variant of an animation: one value of one group, both below 8.
class QJSmdAnimModifier {
public:
    QJSmdAnimModifier(const char* name, u32 group, u32 value) : m_uiGroup(group), m_uiValue(value), m_sName(name) {}

    const com::qjstring& GetName() const { return m_sName; }
    u32 GetGroup() const { return m_uiGroup; }
    u32 GetValue() const { return m_uiValue; }

private:
    u32 m_uiGroup;
    u32 m_uiValue;
    com::qjstring m_sName;
};

extern const QJSmdAnimModifier MODIFIER_JUMP;
extern const QJSmdAnimModifier MODIFIER_LAND;
extern const QJSmdAnimModifier MODIFIER_STAND;
extern const QJSmdAnimModifier MODIFIER_CROUCH;
extern const QJSmdAnimModifier MODIFIER_FLY;
extern const QJSmdAnimModifier MODIFIER_CLIMB;
extern const QJSmdAnimModifier MODIFIER_PREATTACK;
extern const QJSmdAnimModifier MODIFIER_ATTACK;
extern const QJSmdAnimModifier MODIFIER_POSTATTACK;
extern const QJSmdAnimModifier MODIFIER_HITHEAD;
extern const QJSmdAnimModifier MODIFIER_HITLEGS;
extern const QJSmdAnimModifier MODIFIER_HITBODY;

/// A choice of modifiers, at most one of each group.
class QJSmdAnimState {
public:
    static constexpr u32 GROUP_COUNT = 8;

    void SetModifier(const QJSmdAnimModifier& modifier);
    bool CheckModifier(const QJSmdAnimModifier& modifier) const;
    /// Fills the groups in which it has no modifier from `other`.
    void MergeState(const QJSmdAnimState& other);

    /// 0 for none.
    u8& operator[](u32 group) { return m_values[group]; }

private:
    u8 m_values[GROUP_COUNT] = {};
};

}  // namespace smd
