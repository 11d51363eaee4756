/*
 * Finds where a segment first meets a face, an axis-aligned box, a sphere or an oriented box,
 * giving the fraction of the ray and a unit normal against it. The oriented box is brought into
 * its own frame and handed to the axis-aligned test, which takes its entry and exit from Clip.
 */
#include "headless/collision/segment.h"

namespace headless {

std::optional<Segment::Hit> Segment::Pick(const mt::Face& face) const {
    // Faces reach this part of their size beyond their edges, so that nothing slips between two of them.
    constexpr double OVERLAP = 1e-7;

    const Precise corner = face.vertices[0];
    const Precise first = Precise(face.vertices[1]) - corner, second = Precise(face.vertices[2]) - corner;
    const Precise normal = first.Cross(second);
    // Positive when the ray runs against the normal, negative when it comes from behind. Both
    // sides can be hit; zero is a ray parallel to the plane.
    const double approach = -normal.Dot(m_ray);
    if (approach == 0)
        return std::nullopt;

    const Precise offset = m_from - corner;
    const double fraction = normal.Dot(offset) / approach;
    if (!(fraction >= 0 && fraction <= 1))
        return std::nullopt;

    const Precise moment = offset.Cross(m_ray);
    const double u = second.Dot(moment) / approach, v = -first.Dot(moment) / approach;
    if (!(u >= -OVERLAP && v >= -OVERLAP && u + v <= 1 + OVERLAP))
        return std::nullopt;
    return Hit{static_cast<float>(fraction), (normal * (approach > 0 ? 1 : -1)).GetDirection()};
}

std::optional<Segment::Hit> Segment::Pick(const mt::Box3D& box, FromSurface fromSurface) const {
    const Passage passage = Clip(box, 0);
    const double speed = m_ray[passage.enterAxis];
    // Distance from the start to the entry plane, along that axis. From x = -5 with a ray of 10
    // along x and a box from -1 to 1, enter is 0.4 and this is 4.
    const double clearance = passage.enter * std::abs(speed);
    const bool startsOutside = fromSurface == FromSurface::MEETS ? clearance >= -SKIN : clearance > SKIN;
    if (!startsOutside || passage.enter > std::min(passage.exit, 1.0) || passage.exit < 0)
        return std::nullopt;

    // A start within SKIN below the surface has an enter just under 0.
    Hit hit{static_cast<float>(std::max(passage.enter, 0.0)), {}};
    hit.normal[passage.enterAxis] = speed > 0 ? -1 : 1;
    return hit;
}

std::optional<Segment::Hit> Segment::Pick(const mt::Sphere3D& sphere) const {
    const Precise offset = m_from - sphere.center;
    const double clearance = offset.LengthSquared() - static_cast<double>(sphere.radius) * sphere.radius;
    const double approach = -offset.Dot(m_ray);
    const double discriminant = approach * approach - m_ray.LengthSquared() * clearance;
    if (!(clearance > 0 && approach > 0 && discriminant > 0))
        return std::nullopt;

    // The nearer root, in a form that subtracts no nearly equal numbers. From 5 away, straight at
    // a sphere of radius 1 with a ray of 10, it is 24 / (50 + 10) = 0.4.
    const double fraction = clearance / (approach + std::sqrt(discriminant));
    if (fraction > 1)
        return std::nullopt;
    return Hit{static_cast<float>(fraction), (offset + m_ray * fraction).GetDirection()};
}

std::optional<Segment::Hit> Segment::Pick(const mt::Obb& box) const {
    mt::Vector3 axes[3], half, from, ray;
    for (int axis = 0; axis < 3; ++axis) {
        axes[axis] = box.GetHalfAxis(axis).Normalized();
        half[axis] = box.GetHalfAxis(axis).Length();
        from[axis] = static_cast<float>((m_from - box.GetCenter()).Dot(axes[axis]));
        ray[axis] = static_cast<float>(m_ray.Dot(axes[axis]));
    }
    if (box.empty || !(half.x > 0 && half.y > 0 && half.z > 0) || !IsProper(from, ray))
        return std::nullopt;

    // The axes have length 1, so the fraction also holds in the world; only the normal must be
    // turned back.
    std::optional<Hit> hit = Segment(from, ray).Pick(mt::Box3D(-half, half), FromSurface::MEETS);
    if (hit)
        hit->normal = axes[0] * hit->normal.x + axes[1] * hit->normal.y + axes[2] * hit->normal.z;
    return hit;
}

}  // namespace headless
