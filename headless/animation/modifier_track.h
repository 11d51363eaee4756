#pragma once

#include <array>

#include "engine/animation/anim_state.h"

namespace io {
class MemArchive;
}

namespace headless {

/// Which modifiers a model plays. One that is asked for lasts for the next step only, and gives way to one that
/// is held for a time, which gives way to one that is forced.
class ModifierTrack {
public:
    const smd::QJSmdAnimState& GetCurrent() const { return m_current; }
    const smd::QJSmdAnimState& GetNext() const { return m_next; }

    void Request(smd::QJSmdAnimState state);
    /// Plays it from now on; afterwards `then`, which is of the same group, for one step.
    void Hold(const smd::QJSmdAnimModifier& modifier, u32 milliseconds, const smd::QJSmdAnimModifier* then = nullptr);
    bool IsHolding(u32 group) const { return m_holds[group].remaining > 0; }
    /// False for a name that no modifier has.
    bool Force(const com::qjstring& name, bool on);

    void Step(u32 milliseconds);
    void Serialize(io::MemArchive& archive);

private:
    struct HeldModifier {
        u32 remaining = 0;  ///< Milliseconds.
        u32 value = 0;
        u32 then = 0;
    };

    void Compose();

    smd::QJSmdAnimState m_next;
    smd::QJSmdAnimState m_requested;
    std::array<HeldModifier, smd::QJSmdAnimState::GROUP_COUNT> m_holds;
    smd::QJSmdAnimState m_forced;
    smd::QJSmdAnimState m_current;
};

}  // namespace headless
