#pragma once

#include <cmath>

namespace mvx {

/// What a jump or a landing does to the eye and to the weapon: they are thrown down, and a gravity of their own
/// brings them back. Without gravity there is no dip.
struct Dip {
    float speed = 0;  ///< At the start; negative is down.
    float gravity = 0;

    /// Seconds until it is back where it started.
    float GetDuration() const { return gravity == 0 ? 0 : std::abs(2 * speed / gravity); }

    /// Runs down a timer that started at `GetDuration`, and returns the height reached.
    float Advance(float& secondsLeft, float frameSeconds) const {
        if (secondsLeft == 0)
            return 0;
        secondsLeft -= frameSeconds;
        if (secondsLeft < 0 || gravity == 0) {
            secondsLeft = 0;
            return 0;
        }
        const float elapsed = GetDuration() - secondsLeft;
        return elapsed * (speed + 0.5f * gravity * elapsed);
    }
};

}  // namespace mvx
