#pragma once

#include <algorithm>

#include "binding/numeric.h"

namespace headless {

/// Takes a step off the milliseconds that are left. True in the step in which they run out.
inline bool CountDown(u32& left, u32 step) {
    const bool wasRunning = left != 0;
    left -= std::min(left, step);
    return wasRunning && left == 0;
}

}  // namespace headless
