#pragma once

#include "binding/math/vector3.h"

namespace headless {

/// A vector in double precision: exact tests multiply coordinates, and no product of floats overflows this.
struct Precise {
    double x;
    double y;
    double z;

    constexpr Precise(double ofX, double ofY, double ofZ) : x(ofX), y(ofY), z(ofZ) {}
    constexpr Precise(const mt::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    constexpr double operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Precise operator+(const Precise& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Precise operator-(const Precise& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Precise operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

    constexpr double Dot(const Precise& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Precise Cross(const Precise& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double LengthSquared() const { return Dot(*this); }
    /// The axis along which it is longest.
    int GetMainAxis() const {
        if (std::abs(x) >= std::abs(y) && std::abs(x) >= std::abs(z))
            return 0;
        return std::abs(y) >= std::abs(z) ? 1 : 2;
    }
    /// Of a vector that is not zero.
    mt::Vector3 GetDirection() const {
        const Precise unit = *this * (1 / std::sqrt(LengthSquared()));
        return {static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z)};
    }
};

}  // namespace headless
