#pragma once

#include "binding/math/vector3.h"

namespace mt {

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.295776f;

/// An orientation in degrees. Yaw 0 looks along +Z and 90 along +X; a positive pitch looks down.
struct Angles {
    float roll = 0;
    float pitch = 0;
    float yaw = 0;

    constexpr bool operator==(const Angles&) const = default;
    constexpr Angles operator+(const Angles& a) const { return {roll + a.roll, pitch + a.pitch, yaw + a.yaw}; }
    constexpr Angles operator-(const Angles& a) const { return {roll - a.roll, pitch - a.pitch, yaw - a.yaw}; }
    constexpr Angles operator*(float factor) const { return {roll * factor, pitch * factor, yaw * factor}; }
    constexpr Angles& operator+=(const Angles& a) { return *this = *this + a; }
    constexpr Angles& operator-=(const Angles& a) { return *this = *this - a; }
    constexpr Angles& operator*=(float factor) { return *this = *this * factor; }

    constexpr float LengthSquared() const { return roll * roll + pitch * pitch + yaw * yaw; }
    bool IsFinite() const { return std::isfinite(roll) && std::isfinite(pitch) && std::isfinite(yaw); }
};

/// The three unit axes of an orientation.
struct Axes {
    Vector3 forward;
    Vector3 right;
    Vector3 up;
};

inline Axes AnglesToVectors(const Angles& angles) {
    const float sr = std::sin(angles.roll * DEG_TO_RAD), cr = std::cos(angles.roll * DEG_TO_RAD);
    const float sp = std::sin(angles.pitch * DEG_TO_RAD), cp = std::cos(angles.pitch * DEG_TO_RAD);
    const float sy = std::sin(angles.yaw * DEG_TO_RAD), cy = std::cos(angles.yaw * DEG_TO_RAD);
    return {.forward = {cp * sy, -sp, cp * cy},
            .right = {sy * sp * sr + cy * cr, cp * sr, cy * sp * sr - sy * cr},
            .up = {sy * sp * cr - cy * sr, cp * cr, cy * sp * cr + sy * sr}};
}

/// The forward axis alone.
inline Vector3 AnglesToDirection(const Angles& angles) {
    const float pitch = angles.pitch * DEG_TO_RAD, yaw = angles.yaw * DEG_TO_RAD;
    return {std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

/// Pitch and yaw in [0, 360), without roll. Straight up is pitch 270; straight down, and no direction, 90.
inline Angles DirectionToAngles(const Vector3& direction) {
    const auto degrees = [](float y, float x) {
        const float angle = std::atan2(y, x) * RAD_TO_DEG;
        return angle < 0 ? angle + 360 : angle;
    };
    const Vector3 d = direction.Normalized();
    if (d.x == 0 && d.z == 0)
        return {.pitch = d.y > 0 ? 270.0f : 90.0f};
    const float sideways = d.x > 0 ? 90.0f : 270.0f;
    return {.pitch = degrees(-d.y, d.Horizontal().Length()), .yaw = d.z == 0 ? sideways : degrees(d.x, d.z)};
}

/// Snaps an angle to the 65536 steps of a turn, in [0, 360).
inline void QuantizeAngle(float& degrees) {
    constexpr float STEPS_PER_DEGREE = 182.04445f;
    constexpr float DEGREES_PER_STEP = 0.005493164f;
    degrees = static_cast<float>(ToInteger<std::int64_t>(degrees * STEPS_PER_DEGREE) & 0xFFFF) * DEGREES_PER_STEP;
}

}  // namespace mt
