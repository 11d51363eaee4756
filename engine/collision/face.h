#pragma once

#include "binding/math/shapes.h"

namespace mt {

/// A triangle, solid from both sides.
struct Face {
    Vector3 vertices[3];

    Box3D GetBounds() const {
        Box3D bounds(vertices[0], vertices[1]);
        bounds.Extend(vertices[2]);
        return bounds;
    }
    Face Transformed(const MatrixAf& matrix) const {
        return {{matrix.TransformPoint(vertices[0]), matrix.TransformPoint(vertices[1]),
                 matrix.TransformPoint(vertices[2])}};
    }
};

/// Touching counts, but nothing touches a triangle without area.
bool IntersectSphereTriangle_(const Vector3& a, const Vector3& b, const Vector3& c, const Sphere3D& sphere,
                              bool hasArea);

}  // namespace mt

namespace cd2 {

/// Touching counts, but nothing touches a face without area.
bool IntersectBoxFace(const mt::Box3D& box, const mt::Face& face, bool hasArea);

}  // namespace cd2
