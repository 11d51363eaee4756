/*
 * Keeps a simulated time that moves only when told to, and serves it to the engine through the
 * time manager and Sys_GetTime.
 */
#include "headless/kernel/clock.h"

#include <algorithm>

#include "engine/runtime/system.h"

namespace headless {
namespace {

class Clock final : public eg::TimeManager {
public:
    constexpr Clock() { SetFrameMs(DEFAULT_FRAME_MS); }

    void SetTime(u32 milliseconds) { m_uiWorldTime = m_uiHeroTime = milliseconds; }
    constexpr void SetFrameMs(u32 milliseconds) { m_uiFrameMs = milliseconds; }
};

// Initialised at compile time, so static constructors elsewhere can already read the time.
constinit Clock s_clock;

}  // namespace

void ResetClock() {
    SetClock(0);
    SetFrameLength(DEFAULT_FRAME_MS);
}

void SetClock(u32 milliseconds) { s_clock.SetTime(milliseconds); }
// A frame of 0 would leave AdvanceClock standing still.
void SetFrameLength(u32 milliseconds) { s_clock.SetFrameMs(std::max(milliseconds, 1u)); }
void AdvanceClock() { SetClock(s_clock.GetTime() + s_clock.GetFrameMs()); }

}  // namespace headless

constinit eg::TimeManager* eg::g_pTimeManager = &headless::s_clock;

u32 Sys_GetTime() { return headless::s_clock.GetTime(); }
