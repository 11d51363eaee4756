/*
 * Tests boxes, triangles and spheres for contact after shifting them so that the box or sphere is
 * centred on the origin. A box and a triangle touch unless some axis separates them. For a sphere
 * the squared distance to the nearest point is compared with the squared radius, which needs no
 * square root.
 */
#include "headless/collision/overlap.h"

#include <algorithm>
#include <array>

#include "headless/collision/precise.h"

namespace headless {
namespace {

using Triple = std::array<Precise, 3>;

Triple GetCornersAround(const mt::Face& face, const Precise& origin) {
    return {Precise(face.vertices[0]) - origin, Precise(face.vertices[1]) - origin, Precise(face.vertices[2]) - origin};
}

// Its length is twice the triangle's area, and zero if the corners lie in a line.
Precise GetNormal(const Triple& corners) { return (corners[1] - corners[0]).Cross(corners[2] - corners[0]); }

/// Looks for an axis along which a box around the origin and a triangle lie apart. The directions of the box's
/// edges are given apart from its half axes, which may be zero.
bool AreSeparated(const Triple& directions, const Triple& halfAxes, const Triple& corners) {
    const auto separates = [&](const Precise& axis) {
        // Half the length of the box's shadow on the axis. With half axes of 1, 2 and 3 along X, Y
        // and Z, the axis (1, 1, 0) gives 3, so corners at 4, 5 and 6 lie apart from the box.
        const double reach =
            std::abs(axis.Dot(halfAxes[0])) + std::abs(axis.Dot(halfAxes[1])) + std::abs(axis.Dot(halfAxes[2]));
        const auto [low, high] = std::minmax({axis.Dot(corners[0]), axis.Dot(corners[1]), axis.Dot(corners[2])});
        // An axis of zero, as parallel edges give, makes every term 0 and so never separates. The
        // negated form makes a reach that is not a number count as apart.
        return !(low <= reach && high >= -reach);
    };
    if (separates(GetNormal(corners)))
        return true;
    // Together with the triangle's normal these are 13 axes at most: 3 normals of the box's sides
    // and 9 products of a box edge with a triangle edge.
    for (int i = 0; i < 3; ++i) {
        if (separates(directions[i].Cross(directions[(i + 1) % 3])))
            return true;
        for (int edge = 0; edge < 3; ++edge) {
            if (separates(directions[i].Cross(corners[(edge + 1) % 3] - corners[edge])))
                return true;
        }
    }
    return false;
}

/// From the origin.
double SquaredDistanceToEdge(const Precise& from, const Precise& to) {
    const Precise edge = to - from;
    // Both values are scaled by the edge's length, so their quotient is the share of the edge at
    // which the nearest point lies. From (-1, 1, 0) to (3, 1, 0) they are 4 and 16, which gives
    // the point (0, 1, 0). An edge of no length has 0 for `along` and returns before the division.
    const double along = -from.Dot(edge), length = edge.LengthSquared();
    if (along <= 0)
        return from.LengthSquared();
    return along >= length ? to.LengthSquared() : (from + edge * (along / length)).LengthSquared();
}

/// From the origin.
double SquaredDistanceToTriangle(const Triple& corners) {
    const Precise normal = GetNormal(corners);
    // Tells whether the origin, seen along the normal, lies on the inner side of the edge. A
    // triangle without area fails here, so the division by the normal's squared length is never
    // reached with zero.
    const auto isWithinEdge = [&](int from, int to) { return corners[from].Cross(corners[to]).Dot(normal) > 0; };
    if (isWithinEdge(0, 1) && isWithinEdge(1, 2) && isWithinEdge(2, 0)) {
        const double height = normal.Dot(corners[0]);
        return height * height / normal.LengthSquared();
    }
    return std::min({SquaredDistanceToEdge(corners[0], corners[1]), SquaredDistanceToEdge(corners[1], corners[2]),
                     SquaredDistanceToEdge(corners[2], corners[0])});
}

}  // namespace

bool HasArea(const mt::Face& face) {
    constexpr double SMALLEST_SQUARED_NORMAL = 1e-20;
    return GetNormal(GetCornersAround(face, mt::Vector3{})).LengthSquared() > SMALLEST_SQUARED_NORMAL;
}

bool Overlap(const mt::Obb& box, const mt::Face& face) {
    const Triple halfAxes{box.GetHalfAxis(0), box.GetHalfAxis(1), box.GetHalfAxis(2)};
    return box.GetBounds().Intersects(face.GetBounds()) &&
           !AreSeparated(halfAxes, halfAxes, GetCornersAround(face, box.GetCenter()));
}

bool Overlap(const mt::Obb& box, const mt::Sphere3D& sphere) {
    Precise gap = Precise(sphere.center) - box.GetCenter();
    for (int axis = 0; axis < 3; ++axis) {
        const Precise half = box.GetHalfAxis(axis);
        // Takes off the part of the gap that the box covers along this axis: a gap of (5, 1, 0)
        // and a half axis of (2, 0, 0) leave (3, 1, 0). A flat axis covers nothing and would
        // divide by zero.
        if (half.LengthSquared() > 0)
            gap = gap - half * std::clamp(gap.Dot(half) / half.LengthSquared(), -1.0, 1.0);
    }
    return !box.empty && gap.LengthSquared() <= mt::Square(sphere.radius);
}

}  // namespace headless

bool mt::IntersectSphereTriangle_(const Vector3& a, const Vector3& b, const Vector3& c, const Sphere3D& sphere,
                                  bool hasArea) {
    const double radius = sphere.radius;
    return hasArea && headless::SquaredDistanceToTriangle(headless::GetCornersAround({{a, b, c}}, sphere.center)) <=
                          radius * radius;
}

bool cd2::IntersectBoxFace(const mt::Box3D& box, const mt::Face& face, bool hasArea) {
    using headless::Precise;
    // Unit axes keep the directions of a flat box, whose half axis in that direction is zero.
    constexpr headless::Triple AXES{Precise(1, 0, 0), Precise(0, 1, 0), Precise(0, 0, 1)};

    if (!hasArea || box.IsEmpty())
        return false;
    const Precise half = (Precise(box.max) - box.min) * 0.5;
    return !headless::AreSeparated(AXES, {AXES[0] * half.x, AXES[1] * half.y, AXES[2] * half.z},
                                   headless::GetCornersAround(face, half + box.min));
}
