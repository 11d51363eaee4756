#pragma once

#include "engine/kernel/managers.h"

// The simulated time behind eg::g_pTimeManager and Sys_GetTime.
namespace headless {

constexpr u32 DEFAULT_FRAME_MS = 10;

/// Time 0, and frames of the default length.
void ResetClock();
/// Sets the world's time and the hero's.
void SetClock(u32 milliseconds);
/// At least 1.
void SetFrameLength(u32 milliseconds);
/// Moves on by one frame.
void AdvanceClock();

}  // namespace headless
