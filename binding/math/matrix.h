/*
 * Builds, combines, inverts and takes apart transforms made of position, rotation and scale.
 * MatrixAf does the arithmetic with its axes in columns. Matrix4 stores the same transform with
 * its axes in rows: From converts to it, and ToAffine leads back when the transform has to be
 * combined or applied. Code that indexes m directly must know which layout it holds, because one
 * is the transpose of the other; MatrixToYawPitchRoll expects rows.
 */
#pragma once

#include <optional>

#include "binding/math/angles.h"

namespace mt {

/// An affine transform as three rows of four. Its columns are the right, up and forward axes, then the
/// translation. It starts as the identity.
struct MatrixAf {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static constexpr MatrixAf FromColumns(const Vector3& x, const Vector3& y, const Vector3& z,
                                          const Vector3& translation) {
        return {{{x.x, y.x, z.x, translation.x}, {x.y, y.y, z.y, translation.y}, {x.z, y.z, z.z, translation.z}}};
    }
    static constexpr MatrixAf FromTranslation(const Vector3& translation) {
        return FromColumns({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, translation);
    }
    /// Scales, then rotates, then moves.
    static MatrixAf MatrixDirectTransform(const Vector3& origin, const Angles& angles,
                                          const Vector3& scale = {1, 1, 1}) {
        const Axes axes = AnglesToVectors(angles);
        // Scaling a rotated axis equals scaling before the rotation, since each factor stays tied
        // to the object's own axis. The z factor belongs to forward, which is +Z before rotation.
        return FromColumns(axes.right * scale.x, axes.up * scale.y, axes.forward * scale.z, origin);
    }

    constexpr bool operator==(const MatrixAf&) const = default;

    constexpr Vector3 GetColumn(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
    constexpr Vector3 GetRight() const { return GetColumn(0); }
    constexpr Vector3 GetUp() const { return GetColumn(1); }
    constexpr Vector3 GetForward() const { return GetColumn(2); }
    constexpr Vector3 GetTranslation() const { return GetColumn(3); }
    constexpr void SetTranslation(const Vector3& translation) {
        for (int row = 0; row < 3; ++row)
            m[row][3] = translation[row];
    }

    // Leaves the translation out, so it suits offsets and axes. The result is not normalized: its
    // length follows the scale in the matrix.
    constexpr Vector3 TransformDirection(const Vector3& v) const {
        return GetRight() * v.x + GetUp() * v.y + GetForward() * v.z;
    }
    constexpr Vector3 TransformPoint(const Vector3& v) const { return TransformDirection(v) + GetTranslation(); }

    /// `inner` first, then this one.
    constexpr MatrixAf operator*(const MatrixAf& inner) const {
        // Axes are directions and must not pick up this translation; the inner origin is a point
        // and must. With a move by (5, 0, 0) outside and a scale of 2 inside, (1, 0, 0) becomes
        // (2, 0, 0), then (7, 0, 0).
        return FromColumns(TransformDirection(inner.GetRight()), TransformDirection(inner.GetUp()),
                           TransformDirection(inner.GetForward()), TransformPoint(inner.GetTranslation()));
    }

    /// Nothing for a singular matrix.
    std::optional<MatrixAf> Inverse() const {
        const Vector3 right = GetRight(), up = GetUp(), forward = GetForward();
        // The triple product is the determinant. If it is 0, the factor becomes infinite, and the
        // check in the loop catches that.
        const float scale = 1.0f / Dot(right, Cross(up, forward));
        // Each row is perpendicular to two of the axes and gives 1 with the third. For a uniform
        // scale of 2 the determinant is 8 and the first row is (4, 0, 0) / 8 = (0.5, 0, 0); a
        // translation of (4, 0, 0) then inverts to -2 on x.
        const Vector3 rows[] = {Cross(up, forward) * scale, Cross(forward, right) * scale, Cross(right, up) * scale};
        MatrixAf inverse;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                inverse.m[row][column] = rows[row][column];
            inverse.m[row][3] = -Dot(rows[row], GetTranslation());
            // Testing this one element covers its whole row: an infinite or NaN entry spoils the
            // dot product even when the translation is 0, because infinity times 0 is NaN.
            if (!std::isfinite(inverse.m[row][3]))
                return std::nullopt;
        }
        return inverse;
    }
};

inline void Vector3::Transform(const MatrixAf& matrix) { *this = matrix.TransformPoint(*this); }

/// The transposed form that bones and oriented boxes use: three rows of axes, then one of translation.
struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4 From(const MatrixAf& affine) {
        Matrix4 result;
        // The fourth column keeps its initial 0, 0, 0, 1, which is why ToAffine can drop it
        // without loss.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                result.m[row][column] = affine.m[column][row];
        return result;
    }
    constexpr MatrixAf ToAffine() const { return MatrixAf::FromColumns(GetRow(0), GetRow(1), GetRow(2), GetRow(3)); }
    constexpr Vector3 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    constexpr Vector3 GetTranslation() const { return GetRow(3); }
};

inline Matrix4 MatrixDirectTransform(const Vector3& origin, const Angles& angles, const Vector3& scale) {
    return Matrix4::From(MatrixAf::MatrixDirectTransform(origin, angles, scale));
}

/// The angles, in (-180, 180], of a matrix whose first three *rows* are the right, up and forward axes.
template <class Matrix>
Angles MatrixToYawPitchRoll(const Matrix& matrix) {
    constexpr float GIMBAL_LIMIT = 0.0001f;
    const auto& m = matrix.m;
    // This is the cosine of the pitch for a forward axis of unit length. Being at least 0, it
    // keeps the pitch within -90 to 90.
    const float horizontal = std::sqrt(Square(m[2][0]) + Square(m[2][2]));
    const float pitch = std::atan2(-m[2][1], horizontal);
    // Roll compares an element of right with one of up, so unequal scales on those axes distort
    // it.
    if (horizontal > GIMBAL_LIMIT)
        return Angles{std::atan2(m[0][1], m[1][1]), pitch, std::atan2(m[2][0], m[2][2])} * RAD_TO_DEG;
    // Looking straight up or down, roll and yaw turn about the same line, so the yaw is set to 0
    // and the roll takes up both. Roll 50, pitch 90, yaw 30 comes back as roll 20, pitch 90, yaw
    // 0.
    return Angles{std::atan2(-m[1][0], m[0][0]), pitch, 0} * RAD_TO_DEG;
}

}  // namespace mt
