#pragma once

#include <optional>

#include "engine/collision/phantom.h"

namespace ph {

/// A box stops this far from what it runs into, so that a ray from its foot still meets the floor.
constexpr float CONTACT_GAP = 0.0005f;
/// Shapes that overlap by less only touch. This is what lets a box glide over the seams between faces.
constexpr float TOUCH_DEPTH = 0.002f;

/// Where a moving box is stopped.
struct Impact {
    float entry = 0;     ///< The share of the move after which they would overlap: the lowest comes first.
    float fraction = 0;  ///< The share of the move that can be made.
    mt::Vector3 normal;  ///< Out of the obstacle.
    float depth = 0;     ///< How much nearer than CONTACT_GAP the box is already.
    const cd2::CDPhantom* phantom = nullptr;
};

/// The shortest way out of an obstacle.
struct Overlap {
    mt::Vector3 normal;
    float depth = 0;
};

/// An axis-aligned box on the move, tested against one convex obstacle by separating axes.
class Sweep {
public:
    Sweep(const mt::Vector3& foot, const mt::Vector3& halfSize, const mt::Vector3& move)
        : m_vecCenter(foot + mt::Vector3{0, halfSize.y, 0}), m_vecHalfSize(halfSize), m_vecMove(move) {}

    // Whether the box overlaps the obstacle anywhere on its way. A sweep serves for one such question.
    bool Meets(const mt::Face& face);
    bool Meets(const mt::Box3D& box);

    /// After they have met: how they overlap at the start, if they do.
    std::optional<Overlap> GetOverlap() const;
    /// After they have met. A box that starts in the obstacle is stopped only from going deeper.
    std::optional<Impact> GetImpact() const;

private:
    /// A plane that the obstacle lies behind.
    struct Side {
        mt::Vector3 normal;
        float gap = -mt::FLOAT_MAX;  ///< From the plane to the box, at the start.
    };

    bool MeetsBounds(const mt::Vector3& low, const mt::Vector3& high);
    bool MeetsAlong(const mt::Vector3& direction, const mt::Vector3 (&corners)[3]);
    bool MeetsSlab(const mt::Vector3& axis, float low, float high);
    bool Crosses(const Side& side);

    mt::Vector3 m_vecCenter;
    mt::Vector3 m_vecHalfSize;
    mt::Vector3 m_vecMove;
    float m_fEntry = -1;  ///< Negative while no side has the box before it.
    float m_fExit = 1;
    Side m_entered;  ///< The side that it crosses last.
    Side m_nearest;  ///< Of the sides that it starts behind.
};

}  // namespace ph
