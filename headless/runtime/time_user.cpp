/*
 * Keeps a clock for its host's timers, and shifts their deadlines when that clock jumps, so that
 * the time left on them stays the same.
 */
#include "binding/archive.h"
#include "binding/timer.h"
#include "engine/runtime/system.h"

namespace helpers {

CTimeUser::CTimeUser() : m_uiTime(Sys_GetTime()) {}

void CTimeUser::Update(u32 now) {
    if (!std::exchange(m_bStarted, true)) {
        // Made at 1000 and first updated at 5000: deadlines move by 4000, and the step is 0.
        ShiftTimers(now - m_uiTime);
        m_uiTime = now;
    }
    m_uiLastStep = now - std::exchange(m_uiTime, now);
}

void CTimeUser::BinarySerialize(io::MemArchive& archive) {
    const u32 before = m_uiTime;
    archive.Transfer(m_uiTime, m_uiLastStep, m_bStarted);
    ShiftTimers(m_uiTime - before);
}

void CTimeUser::ShiftTimers(u32 offset) {
    hrc::CHierarchy& host = GetReferenceHost();
    for (hrc::CHierarchy* timer = host.GetFirstChild(); timer; timer = timer->GetNext())
        static_cast<CTimer*>(timer)->m_uiDeadline += offset;
}

}  // namespace helpers
