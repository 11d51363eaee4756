#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

namespace mt {

/// Truncates toward zero. What does not fit becomes the nearest end of T's range, and NaN becomes 0.
template <std::integral T = int>
constexpr T ToInteger(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

/// Whole milliseconds; a negative time is 0.
constexpr u32 ToMilliseconds(float seconds) { return ToInteger<u32>(seconds * 1000.0f); }
constexpr float ToSeconds(u32 milliseconds) { return static_cast<float>(milliseconds) * 0.001f; }

/// Unlike std::clamp this is defined for bounds that cross, which console variables can do.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

/// Exactly `from` at share 0, and exactly `to` at 1.
template <class T>
constexpr T Blend(const T& from, const T& to, float share) {
    return from * (1 - share) + to * share;
}

constexpr float Square(float value) { return value * value; }

}  // namespace mt
