#pragma once

#include <algorithm>

#include "binding/math/vector3.h"

// What keeps the arithmetic of the physics finite, whatever a script or a save asks for.
namespace ph {

constexpr float WORLD_LIMIT = 1e6f;
constexpr float MAX_SPEED = 500;
constexpr float MIN_SIZE = 0.01f;
constexpr float MAX_SIZE = 1e4f;
constexpr float MAX_GRAVITY = 1e4f;

/// NaN becomes `low`.
constexpr float Bounded(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

constexpr mt::Vector3 WithinWorld(const mt::Vector3& position) {
    constexpr mt::Vector3 CORNER{WORLD_LIMIT, WORLD_LIMIT, WORLD_LIMIT};
    return mt::Min(mt::Max(position, -CORNER), CORNER);
}

/// The same direction, and no component above `limit`. The vector must be finite.
inline mt::Vector3 Limited(const mt::Vector3& v, float limit) {
    const float largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    return largest > limit ? v / largest * limit : v;
}

/// For what a save holds: false for NaN too.
inline bool IsWithin(const mt::Vector3& v, float limit) {
    return std::abs(v.x) <= limit && std::abs(v.y) <= limit && std::abs(v.z) <= limit;
}
inline bool IsUnit(const mt::Vector3& v) {
    constexpr float ROUNDING = 0.01f;
    return std::abs(v.LengthSquared() - 1) < ROUNDING;
}

}  // namespace ph
