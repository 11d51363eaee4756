#pragma once

#include "binding/hierarchy.h"
#include "binding/numeric.h"

namespace io {
class MemArchive;
}

namespace helpers {

/// A clock in milliseconds that stands still between updates. Timers hang under it.
class CTimeUser : public hrc::CReferable<CTimeUser> {
public:
    /// It starts at the engine's time.
    CTimeUser();

    /// The first update is a step of 0, and the timers keep the time that they have left.
    void Update(u32 now);
    u32 GetTime() const { return m_uiTime; }
    u32 GetLastStep() const { return m_uiLastStep; }
    /// Whether it has had its first update.
    bool HasStarted() const { return m_bStarted; }

    /// Nine bytes. Reading moves the clock; the timers keep the time that they have left.
    void BinarySerialize(io::MemArchive& archive);

private:
    void ShiftTimers(u32 offset);

    u32 m_uiTime;
    u32 m_uiLastStep = 0;
    bool m_bStarted = false;
};

/// A deadline in the time of the clock that it is attached to.
class CTimer : private hrc::CReference<CTimeUser> {
public:
    /// The time left stays what it was.
    void Attach(CTimeUser* clock) {
        m_uiDeadline -= ParentNow();
        Set(clock);
        m_uiDeadline += ParentNow();
    }
    u32 ParentNow() const { return Get() ? Get()->GetTime() : 0; }

    void SetDelay(u32 delay) {
        m_uiDelay = delay;
        m_uiDeadline = ParentNow() + delay;
    }
    u32 GetDelay() const { return m_uiDelay; }
    void SetDeadline(u32 deadline) { m_uiDeadline = deadline; }
    u32 GetDeadline() const { return m_uiDeadline; }
    /// A timer without a delay is never due.
    bool IsDue() const { return m_uiDelay != 0 && ParentNow() >= m_uiDeadline; }

private:
    friend class CTimeUser;

    u32 m_uiDelay = 0;
    u32 m_uiDeadline = 0;
};

}  // namespace helpers
