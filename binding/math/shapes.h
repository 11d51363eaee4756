/*
 * Tests points, spheres and boxes against each other and carries them through transforms. Box3D
 * stores limits along the world axes, so it is cheap to extend and compare, but a rotated one is
 * replaced by a box around it that may be larger. Obb keeps the rotation in its matrix, and
 * GetBounds leads back to a Box3D. Emptiness has two forms, limits that are inside out in Box3D
 * and a flag in Obb, and the conversions between the two types translate it.
 */
#pragma once

#include "binding/math/matrix.h"

namespace mt {

struct Sphere3D {
    Vector3 center;
    float radius = 0;

    /// Only the centre moves.
    constexpr Sphere3D Transformed(const MatrixAf& matrix) const { return {matrix.TransformPoint(center), radius}; }
};

/// Spheres that only touch do not overlap.
constexpr bool SpheresOverlap(const Sphere3D& a, const Sphere3D& b) {
    // Comparing squares avoids a root. Radii 1 and 2 with centres 3 apart give 9 < 9, so they do
    // not overlap.
    return (a.center - b.center).LengthSquared() < Square(a.radius + b.radius);
}

/// An axis-aligned box, which starts empty. Wherever it is tested, touching counts.
struct Box3D {
    enum Mode { CORNERS, CENTER_AND_SIZE, CENTER_AND_HALF_SIZE };

    // Inside out at the extremes, so the first Extend replaces both limits without a special case.
    Vector3 max{-FLOAT_MAX, -FLOAT_MAX, -FLOAT_MAX};
    Vector3 min{FLOAT_MAX, FLOAT_MAX, FLOAT_MAX};

    static const Box3D g_impossible;

    constexpr Box3D() = default;
    constexpr Box3D(const Vector3& a, const Vector3& b, Mode mode = CORNERS) {
        const Vector3 half = mode == CENTER_AND_SIZE ? b * 0.5f : b;
        // Corners may come in any order, as they are sorted here. The centre modes do not sort: a
        // negative size gives an empty box.
        max = mode == CORNERS ? Max(a, b) : a + half;
        min = mode == CORNERS ? Min(a, b) : a - half;
    }
    constexpr explicit Box3D(const Sphere3D& sphere)
        : Box3D(sphere.center, {sphere.radius, sphere.radius, sphere.radius}, CENTER_AND_HALF_SIZE) {}

    constexpr bool operator==(const Box3D&) const = default;
    // One inverted axis is enough. A box whose limits are equal is a single point and not empty.
    constexpr bool IsEmpty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
    constexpr Vector3 GetCenter() const { return (max + min) * 0.5f; }
    constexpr Vector3 GetSize() const { return max - min; }

    constexpr void Extend(const Vector3& point) {
        max = Max(max, point);
        min = Min(min, point);
    }
    constexpr void Extend(const Box3D& other) {
        max = Max(max, other.max);
        min = Min(min, other.min);
    }
    constexpr Box3D Moved(const Vector3& offset) const { return Shifted(offset, offset); }
    // A negative margin shrinks the box and can empty it: 0 to 2 with margin -2 becomes max 0, min
    // 2.
    constexpr Box3D Grown(float margin) const { return Shifted({margin, margin, margin}, {-margin, -margin, -margin}); }

    /// The box around this box under the transform.
    constexpr Box3D Transformed(const MatrixAf& matrix) const {
        // Without this exit, the Max and Min below would sort the inverted limits and turn an
        // empty box into a real one.
        if (IsEmpty())
            return {};
        Box3D result(matrix.GetTranslation(), matrix.GetTranslation());
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 high = matrix.GetColumn(axis) * max[axis], low = matrix.GetColumn(axis) * min[axis];
            // Each axis adds its extremes on its own, which spares transforming eight corners. For
            // x from -1 to 3 and the column (0, -2, 0), high is (0, -6, 0) and low is (0, 2, 0),
            // so y gains 2 at max and -6 at min.
            result = result.Shifted(Max(high, low), Min(high, low));
        }
        return result;
    }

    constexpr bool Contains(const Vector3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    constexpr bool Intersects(const Box3D& other) const {
        return max.y >= other.min.y && min.y <= other.max.y && max.x >= other.min.x && min.x <= other.max.x &&
               max.z >= other.min.z && min.z <= other.max.z;
    }
    constexpr bool Intersects(const Sphere3D& sphere) const {
        // Clamping the centre to the limits gives the nearest point of the box, or the centre
        // itself if it is inside. Inverted limits would still yield some point, hence the separate
        // test for emptiness.
        const Vector3 nearest = Min(Max(sphere.center, min), max);
        return !IsEmpty() && (sphere.center - nearest).LengthSquared() <= Square(sphere.radius);
    }

private:
    constexpr Box3D Shifted(const Vector3& ofMax, const Vector3& ofMin) const {
        Box3D result = *this;
        result.max += ofMax;
        result.min += ofMin;
        return result;
    }
};

// Defined outside the struct because a constexpr object needs its type to be complete.
inline constexpr Box3D Box3D::g_impossible{};

/// An oriented box: the cube from -1 to 1 under a transform, so the axes are half its edges.
struct Obb {
    Matrix4 matrix;
    u32 empty = 0;  ///< Not 0: the box has no extent.

    constexpr Obb() = default;
    constexpr explicit Obb(const Matrix4& transform) : matrix(transform) {}
    constexpr explicit Obb(const MatrixAf& transform) : matrix(Matrix4::From(transform)) {}
    constexpr explicit Obb(const Box3D& box) : empty(box.IsEmpty()) {
        // For an empty box the loop never runs and the matrix stays the identity, so readers must
        // look at the flag first. A box from 0 to 4 on x gets half axis 2 and centre 2.
        for (int axis = 0; axis < 3 && !empty; ++axis) {
            matrix.m[axis][axis] = box.GetSize()[axis] * 0.5f;
            matrix.m[3][axis] = box.GetCenter()[axis];
        }
    }

    constexpr Vector3 GetHalfAxis(int axis) const { return matrix.GetRow(axis); }
    constexpr Vector3 GetCenter() const { return matrix.GetTranslation(); }
    constexpr Obb Transformed(const MatrixAf& transform) const { return Obb(transform * matrix.ToAffine()); }

    Box3D GetBounds() const {
        // The farthest corner along a world axis adds up the sizes of all three half axes there:
        // (1, 1, 0), (-1, 1, 0) and (0, 0, 1) give (2, 2, 1).
        const Vector3 half = Abs(GetHalfAxis(0)) + Abs(GetHalfAxis(1)) + Abs(GetHalfAxis(2));
        return empty ? Box3D::g_impossible : Box3D(GetCenter(), half, Box3D::CENTER_AND_HALF_SIZE);
    }
    bool IntersectWithPoint(const Vector3& point) const {
        const auto isWithin = [offset = point - GetCenter()](const Vector3& halfAxis) {
            // Both sides carry an extra factor of the half axis's length, so nothing needs
            // normalizing: for (2, 0, 0), an offset of 2 on x gives 4 <= 4 and one of 3 gives 6 >
            // 4. A zero half axis would accept every point, so it is refused. The half axes must
            // be perpendicular for this to be exact.
            return halfAxis != Vector3{} && std::abs(Dot(offset, halfAxis)) <= halfAxis.LengthSquared();
        };
        return !empty && isWithin(GetHalfAxis(0)) && isWithin(GetHalfAxis(1)) && isWithin(GetHalfAxis(2));
    }
};

// Sizes alone are checked: swapping max and min would pass here and still change the saved layout.
static_assert(sizeof(Box3D) == 24 && sizeof(MatrixAf) == 48 && sizeof(Obb) == 68, "saved as they lie in memory");

}  // namespace mt
