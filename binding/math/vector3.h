#pragma once

#include <cmath>
#include <limits>

#include "binding/numeric.h"

namespace mt {

constexpr float PI = 3.14159265f;
constexpr float TWO_PI = 6.2831855f;
constexpr float FLOAT_MAX = std::numeric_limits<float>::max();

struct MatrixAf;

/// A point or a direction. Y is up.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 x0y0z0;
    static const Vector3 x0y1z0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    constexpr Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    /// Without its height.
    constexpr Vector3 Horizontal() const { return {x, 0, z}; }

    /// Of length 1; a zero vector stays zero.
    Vector3 Normalized() const { return LengthSquared() == 0 ? Vector3{} : *this * (1.0f / Length()); }
    /// Divides by a hair more than the length, so that it needs no test for zero. Returns the old length.
    float NormalizeGuarded() {
        const float length = Length();
        *this *= 1.0f / (length + std::numeric_limits<float>::epsilon());
        return length;
    }

    void Transform(const MatrixAf& matrix);
};

inline constexpr Vector3 Vector3::x0y0z0{};
inline constexpr Vector3 Vector3::x0y1z0{0, 1, 0};

constexpr Vector3 operator*(float factor, const Vector3& v) { return v * factor; }
constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }

constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}
constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
}
inline Vector3 Abs(const Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

/// Turns `v` about the unit `axis`, by the right-hand rule, through the angle of that cosine and sine.
constexpr Vector3 RotateAboutAxis(const Vector3& v, const Vector3& axis, float cosine, float sine) {
    return v * cosine + axis * ((1 - cosine) * Dot(axis, v)) + Cross(axis, v) * sine;
}
inline Vector3 RotateAboutAxis(const Vector3& v, const Vector3& axis, float radians) {
    return RotateAboutAxis(v, axis, std::cos(radians), std::sin(radians));
}

struct Color3 {
    float r = 0;
    float g = 0;
    float b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

namespace Color {
inline constexpr Color3 BLACK{};
}

}  // namespace mt

namespace helpers {

/// The unit direction from one point to another; zero where they coincide.
inline mt::Vector3 GetSafeNormal(const mt::Vector3& from, const mt::Vector3& to) { return (to - from).Normalized(); }

}  // namespace helpers
