#pragma once

#include <array>
#include <span>

#include "engine/collision/contacts.h"
#include "headless/physics/surroundings.h"

namespace ph {

/// How far a box feels for a surface that it touches.
constexpr float TOUCH_RANGE = 0.01f;

/// The vector nearest to `v` that leads into none of the surfaces.
mt::Vector3 Deflect(const mt::Vector3& v, std::span<const mt::Vector3> normals);
/// The vector in the floor's plane that lies straight above or below `v`.
mt::Vector3 AlongFloor(const mt::Vector3& v, const mt::Vector3& floor);
/// The point of the box that faces a surface.
mt::Vector3 GetContactPoint(const mt::Box3D& box, const mt::Vector3& normal);

/// One move of a box through its surroundings. It changes no body, so a copy can try out another way.
class BoxMotion {
public:
    struct Shape {
        mt::Vector3 halfSize;
        float kneeHeight = 0;
        float minFloorCos = 0;
    };

    BoxMotion(const Surroundings& surroundings, const Shape& shape, const mt::Vector3& start)
        : foot(start), m_pSurroundings(&surroundings), m_shape(shape) {}

    bool IsFloor(const Impact& impact) const { return impact.normal.y >= m_shape.minFloorCos; }
    std::optional<Impact> Probe(const mt::Vector3& move) const;
    std::optional<Overlap> FindOverlap(u32 ignoredContent) const;
    /// The floor within `depth` below, unless something steeper holds the box above it.
    std::optional<Impact> FindFloor(float depth) const;

    /// In a straight line, as far as it gets.
    std::optional<Impact> Advance(const mt::Vector3& move);
    /// Through the air, along whatever it runs into. Returns the floor on which it lands, and stops there.
    std::optional<Impact> Fall(const mt::Vector3& move) { return Slide(move, true); }
    /// The same, but along floors too, and over steps if it has `knees`.
    void Float(const mt::Vector3& move, bool knees);
    /// The horizontal part of `move`, over the floor of that normal: up slopes and steps and along walls.
    void Walk(const mt::Vector3& move, const mt::Vector3& floor);

    /// What has turned it aside.
    std::span<const Impact> GetImpacts() const { return {m_impacts.data(), m_uiImpacts}; }
    /// An impact where the box is now, for the callers of a trace.
    cd2::CDPointsCollision::Hit Describe(const Impact& impact) const;

    mt::Vector3 foot;
    mt::Vector3 velocity;  ///< Loses what leads into the obstacles.

private:
    static constexpr u32 MAX_IMPACTS = 6;

    std::optional<Impact> Slide(mt::Vector3 move, bool landing);
    void Glide(mt::Vector3 move, mt::Vector3 floor);
    bool StepUp(const mt::Vector3& move);
    void TryStepFrom(BoxMotion start, const mt::Vector3& move);
    /// Notes an impact; returns the normals of all that it must now keep out of.
    std::span<const mt::Vector3> Bump(const Impact& impact, const mt::Vector3& barrier);

    const Surroundings* m_pSurroundings;
    Shape m_shape;
    std::array<Impact, MAX_IMPACTS> m_impacts;
    std::array<mt::Vector3, MAX_IMPACTS> m_barriers;
    u32 m_uiImpacts = 0;
};

}  // namespace ph
