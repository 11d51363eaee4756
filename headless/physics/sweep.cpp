/*
 * Tests a moving box against one convex obstacle by separating axes. The box shrinks to its centre
 * while the obstacle grows by the box's half size along the tested axis, and each axis gives
 * Crosses two opposite planes. These narrow the part of the move, from m_fEntry to m_fExit, during
 * which the box is behind all planes so far. GetOverlap and GetImpact read the sides kept on the
 * way, so they need a Meets that returned true.
 */
#include "headless/physics/sweep.h"

#include <algorithm>

namespace ph {
namespace {

constexpr mt::Vector3 WORLD_AXES[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
/// Of a face without area, or of an edge along an axis, a cross product leaves no more than this.
constexpr float NO_DIRECTION = 1e-12f;
/// The sine of the steepest angle at which a move counts as running along a surface.
constexpr float GRAZING = 0.001f;

}  // namespace

bool Sweep::Meets(const mt::Box3D& box) { return MeetsBounds(box.min - m_vecCenter, box.max - m_vecCenter); }

bool Sweep::Meets(const mt::Face& face) {
    const auto& [a, b, c] = face.vertices;
    const mt::Vector3 corners[] = {a - m_vecCenter, b - m_vecCenter, c - m_vecCenter};
    // These are the box's own three axes; the face's normal and the nine products of edges and
    // axes complete the set.
    if (!MeetsBounds(mt::Min(mt::Min(corners[0], corners[1]), corners[2]),
                     mt::Max(mt::Max(corners[0], corners[1]), corners[2])))
        return false;

    const mt::Vector3 edges[] = {b - a, c - b, a - c};
    const mt::Vector3 normal = mt::Cross(edges[0], edges[1]);
    if (normal.LengthSquared() < NO_DIRECTION || !MeetsAlong(normal, corners))
        return false;
    for (const mt::Vector3& edge : edges) {
        for (const mt::Vector3& axis : WORLD_AXES) {
            if (!MeetsAlong(mt::Cross(edge, axis), corners))
                return false;
        }
    }
    return true;
}

std::optional<Overlap> Sweep::GetOverlap() const {
    // The entry is still negative only if the box starts more than TOUCH_DEPTH behind every side.
    if (m_fEntry >= 0)
        return std::nullopt;
    return Overlap{m_nearest.normal, -m_nearest.gap};
}

std::optional<Impact> Sweep::GetImpact() const {
    if (m_fEntry < 0) {
        // A move of length 1 that goes 0.0005 against the normal still passes; one that goes 0.002
        // against it is stopped at once.
        if (mt::Dot(m_vecMove, m_nearest.normal) >= -GRAZING * m_vecMove.Length())
            return std::nullopt;
        return Impact{.normal = m_nearest.normal};
    }
    // For a gap of 0.1 and a move of 0.2 straight at the side, the room is 0.0995 and the fraction
    // 0.4975, while the entry is 0.102 / 0.2 = 0.51. The divisor is positive, because Crosses
    // records an entered side only if the move approaches it.
    const float room = m_entered.gap - CONTACT_GAP;
    return Impact{.entry = m_fEntry,
                  .fraction = std::max(room, 0.0f) / -mt::Dot(m_vecMove, m_entered.normal),
                  .normal = m_entered.normal,
                  .depth = std::max(-room, 0.0f)};
}

bool Sweep::MeetsBounds(const mt::Vector3& low, const mt::Vector3& high) {
    // Crosses keeps the earlier side on a tie, so with the vertical axis first a floor's normal
    // wins over a wall's.
    return MeetsSlab(WORLD_AXES[0], low.y, high.y) && MeetsSlab(WORLD_AXES[1], low.x, high.x) &&
           MeetsSlab(WORLD_AXES[2], low.z, high.z);
}

bool Sweep::MeetsAlong(const mt::Vector3& direction, const mt::Vector3 (&corners)[3]) {
    const float lengthSquared = direction.LengthSquared();
    // An edge along a world axis gives no usable direction. It cannot separate anything, so it
    // counts as met.
    if (lengthSquared < NO_DIRECTION || !std::isfinite(lengthSquared))
        return true;
    const mt::Vector3 axis = direction / std::sqrt(lengthSquared);
    const float a = mt::Dot(corners[0], axis), b = mt::Dot(corners[1], axis), c = mt::Dot(corners[2], axis);
    return MeetsSlab(axis, std::min({a, b, c}), std::max({a, b, c}));
}

bool Sweep::MeetsSlab(const mt::Vector3& axis, float low, float high) {
    const float radius = mt::Dot(mt::Abs(axis), m_vecHalfSize);
    // For a slab from -3 to -1 and a radius of 0.5, the gaps are 0.5 and -3.5: the box is in front
    // of the first plane and behind the second.
    return Crosses({axis, -high - radius}) && Crosses({-axis, low - radius});
}

bool Sweep::Crosses(const Side& side) {
    const float clearance = side.gap + TOUCH_DEPTH;
    const float approach = -mt::Dot(m_vecMove, side.normal);
    if (clearance >= 0) {
        // The box starts in front of this side and does not get deep enough behind it during the
        // move, so the side separates the two throughout.
        if (approach <= clearance)
            return false;
        if (clearance / approach > m_fEntry) {
            m_fEntry = clearance / approach;
            m_entered = side;
        }
    } else {
        // The box starts behind this side and moves out: a gap of -0.5 with an approach of -1
        // gives an exit at 0.498 of the move.
        if (approach < clearance)
            m_fExit = std::min(m_fExit, clearance / approach);
        if (side.gap > m_nearest.gap)
            m_nearest = side;
    }
    return m_fEntry < m_fExit;
}

}  // namespace ph
