#pragma once

#include "binding/numeric.h"

namespace io {
class MemArchive;
}
namespace mvx {
class IMvxMonsterShare;
}

/// Goes off once when a condition has held for a whole period of its owner's time, and again only after a break.
class BotEventTimer {
public:
    explicit BotEventTimer(mvx::IMvxMonsterShare& owner) : m_owner(owner) {}

    /// A period of 0 switches it off. One that has gone off still waits for a break.
    void Start(u32 period);
    bool IsOn() const { return m_uiPeriod != 0; }
    /// `active` is the condition. True when it goes off.
    bool Check(bool active);

    /// Nine bytes.
    void BinarySerialize(io::MemArchive& archive);

private:
    u32 m_uiPeriod = 0;  ///< In milliseconds.
    u32 m_uiDeadline = 0;
    mvx::IMvxMonsterShare& m_owner;
    bool m_bFired = false;
};
