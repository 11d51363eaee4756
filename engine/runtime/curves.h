#pragma once

#include <span>
#include <vector>

#include "binding/math/vector3.h"

namespace mt {

/// A smooth line through the points of a loop, which must end with its first two points over again.
class QJCatmullRomInterpolator {
public:
    /// At least four points. `tension` scales the tangents: 0 gives corners, 0.5 the usual curve.
    QJCatmullRomInterpolator(std::span<const Vector3> points, float tension);

    /// The length of the loop: all arcs but the repeated one.
    float ReturnLengthExcludeLastArc() const { return m_distances.back(); }
    /// The point that far along the loop. The distance wraps, also when it is negative.
    Vector3 PointFromDistance(float distance) const;

private:
    /// `position` counts arcs from the first point.
    Vector3 PointAt(float position) const;

    std::vector<Vector3> m_loop;
    float m_fTension;
    std::vector<float> m_distances;  ///< From the start to each sample.
};

/// Trails a moving target, as on a leash.
class Smoother {
public:
    /// It rests while the target is within `radius`, and otherwise lags by about `lag` seconds.
    Smoother(float radius, float lag) : m_fRadius(radius), m_fLag(lag) {}

    /// Puts it at rest there.
    void Seed(const Vector3& position, u32 now);
    void UpdatePos(const Vector3& target, u32 now);

    const Vector3& GetPosition() const { return m_vecPosition; }
    const Vector3& GetVelocity() const { return m_vecVelocity; }

private:
    Vector3 m_vecPosition;
    Vector3 m_vecVelocity;
    float m_fRadius;
    float m_fLag;
    u32 m_uiTime = 0;
};

}  // namespace mt
