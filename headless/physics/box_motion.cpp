/*
 * Moves a box by sweeping it through its surroundings and turning it aside at what it hits. Bump
 * records each obstacle as a barrier, and the velocity and the rest of the move are then deflected
 * by all barriers so far. Slide does this in free space, Glide while following a floor. Float and
 * Walk move the box itself first, then may let a copy of the starting state try a step up, which
 * replaces the result only if it got further.
 */
#include "headless/physics/box_motion.h"

#include <algorithm>

#include "engine/kernel/content.h"
#include "headless/physics/bounds.h"

namespace ph {
namespace {

constexpr mt::Vector3 UP = mt::Vector3::x0y1z0;
// Lies below -1, the least a unit normal's y can be, so as a minimum it excludes no surface.
constexpr float ANY_NORMAL = -2;
/// A share of a vector's length that rounding may add or take.
constexpr float ROUNDING = 1e-4f;

}  // namespace

// Tries ever tighter ways: `v` itself, then `v` without its part into one surface, then the line
// shared by two surfaces. If none is free of all the normals, the result is zero and the box stops
// in the corner.
mt::Vector3 Deflect(const mt::Vector3& v, std::span<const mt::Vector3> normals) {
    // Removing a component leaves rounding errors, so a slightly negative product still counts as
    // free. The allowance grows with the vector: for a length of 10 it is 0.001.
    const float slack = -ROUNDING * v.Length();
    const auto isFree = [&](const mt::Vector3& way) {
        return std::all_of(normals.begin(), normals.end(), [&](const auto& n) { return mt::Dot(way, n) >= slack; });
    };
    if (isFree(v))
        return v;
    for (const mt::Vector3& normal : normals) {
        // With v = (3, -4, 0) and the normal (0, 1, 0), `into` is -4 and the result is (3, 0, 0).
        const float into = mt::Dot(v, normal);
        if (into < 0 && isFree(v - normal * into))
            return v - normal * into;
    }
    mt::Vector3 best;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const mt::Vector3 crease = mt::Cross(normals[i], normals[j]).Normalized();
            const mt::Vector3 way = crease * mt::Dot(v, crease);
            if (isFree(way) && way.LengthSquared() > best.LengthSquared())
                best = way;
        }
    }
    return best;
}

mt::Vector3 AlongFloor(const mt::Vector3& v, const mt::Vector3& floor) {
    // Solves Dot(result, floor) = 0 for y, so floor.y must not be 0. For the normal (-0.6, 0.8, 0)
    // and v = (4, 0, 0) the product is -2.4 and y becomes 3: the way climbs 3 over a distance of
    // 4.
    return {v.x, 0 - mt::Dot(v.Horizontal(), floor) / floor.y, v.z};
}

mt::Vector3 GetContactPoint(const mt::Box3D& box, const mt::Vector3& normal) {
    mt::Vector3 point = box.GetCenter();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that the normal hardly uses keeps the centre's coordinate, so a level floor
        // gives the middle of the bottom face.
        if (std::abs(normal[axis]) > ROUNDING)
            point[axis] = normal[axis] > 0 ? box.min[axis] : box.max[axis];
    }
    return point;
}

std::optional<Impact> BoxMotion::Probe(const mt::Vector3& move) const {
    return m_pSurroundings->FindImpact(Sweep(foot, m_shape.halfSize, move), ANY_NORMAL);
}

std::optional<Overlap> BoxMotion::FindOverlap(u32 ignoredContent) const {
    return m_pSurroundings->FindOverlap(Sweep(foot, m_shape.halfSize, {}), ignoredContent);
}

std::optional<Impact> BoxMotion::FindFloor(float depth) const {
    const Sweep down(foot, m_shape.halfSize, UP * -depth);
    const std::optional<Impact> first = m_pSurroundings->FindImpact(down, ANY_NORMAL);
    if (!first || IsFloor(*first))
        return first;
    // At the foot of a steep slope it touches both.
    const std::optional<Impact> floor = m_pSurroundings->FindImpact(down, m_shape.minFloorCos);
    // Both fractions are shares of the same sweep, so their difference times `depth` is the
    // distance between the two surfaces.
    return floor && (floor->fraction - first->fraction) * depth < TOUCH_DEPTH ? floor : std::nullopt;
}

std::optional<Impact> BoxMotion::Advance(const mt::Vector3& move) {
    const std::optional<Impact> impact = Probe(move);
    foot += impact ? move * impact->fraction : move;
    return impact;
}

void BoxMotion::Float(const mt::Vector3& move, bool knees) {
    const BoxMotion start = *this;
    Slide(move, false);
    if (knees)
        TryStepFrom(start, move.Horizontal());
}

void BoxMotion::Walk(const mt::Vector3& move, const mt::Vector3& floor) {
    const BoxMotion start = *this;
    Glide(move.Horizontal(), floor);
    TryStepFrom(start, move.Horizontal());
}

cd2::CDPointsCollision::Hit BoxMotion::Describe(const Impact& impact) const {
    const mt::Box3D box(foot + UP * m_shape.halfSize.y, m_shape.halfSize, mt::Box3D::CENTER_AND_HALF_SIZE);
    cd2::CDPointsCollision::Hit hit;
    hit.contact.point = hit.onBody.point = GetContactPoint(box, impact.normal);
    hit.contact.fraction = hit.onBody.fraction = impact.fraction;
    hit.contact.normal = impact.normal;
    hit.onBody.normal = -impact.normal;
    hit.contact.materialIndex = impact.phantom->GetMaterial();
    hit.entity = impact.phantom->GetEntity();
    return hit;
}

std::optional<Impact> BoxMotion::Slide(mt::Vector3 move, bool landing) {
    while (m_uiImpacts < MAX_IMPACTS && move != mt::Vector3{}) {
        const std::optional<Impact> impact = Advance(move);
        if (!impact)
            break;
        const auto barriers = Bump(*impact, impact->normal);
        // Returns before the velocity is deflected, so the caller still finds the speed at which
        // the box landed.
        if (landing && IsFloor(*impact))
            return impact;
        velocity = Deflect(velocity, barriers);
        // An impact at fraction 0.25 leaves 0.75 of the move. The push out of the surface by
        // `depth` is added afterwards, so the barriers don't alter it.
        move = Deflect(move * (1 - impact->fraction), barriers) + impact->normal * impact->depth;
    }
    return std::nullopt;
}

void BoxMotion::Glide(mt::Vector3 move, mt::Vector3 floor) {
    mt::Vector3 nudge;
    // Passing from floor to floor adds no impact, so the legs are counted as well; otherwise a box
    // caught between two slopes might go on without end.
    for (u32 leg = 0; leg < MAX_IMPACTS && m_uiImpacts < MAX_IMPACTS && move + nudge != mt::Vector3{}; ++leg) {
        // However steep the floor, it stays within the surroundings that were gathered for the move.
        const std::optional<Impact> impact = Advance(Limited(AlongFloor(move, floor), 2 * move.Length()) + nudge);
        if (!impact)
            return;
        move *= 1 - impact->fraction;
        nudge = impact->normal * impact->depth;
        // A new floor only changes the plane to follow. It costs no velocity and is not recorded
        // as an impact.
        if (IsFloor(*impact)) {
            floor = impact->normal;
            continue;
        }
        // It may not leave the floor, so the barrier is the line in which the obstacle cuts the floor.
        const mt::Vector3 barrier = (impact->normal - floor * (impact->normal.y / floor.y)).Horizontal().Normalized();
        const auto barriers = Bump(*impact, barrier);
        velocity = Deflect(velocity.Horizontal(), barriers);
        move = Deflect(move, barriers);
        nudge = AlongFloor(barrier * impact->depth, floor);
    }
}

// Goes up, across and down again, and is meant for a copy, since a failed attempt leaves the box
// displaced.
bool BoxMotion::StepUp(const mt::Vector3& move) {
    const float startHeight = foot.y;
    Advance(UP * m_shape.kneeHeight);
    // A ceiling may cut the rise short, and the way down must match what was really climbed.
    const float rise = foot.y - startHeight;
    const float upSpeed = velocity.y;
    Glide(move, UP);
    // Glide flattens the velocity when it meets an obstacle, so the vertical speed is put back.
    velocity.y = upSpeed;
    const std::optional<Impact> tread = Advance(UP * -(rise + TOUCH_RANGE));
    return tread && IsFloor(*tread) && !HasContent(*tread->phantom, eg::EF_CREATURE);
}

// Only a recorded impact prompts an attempt. The copy must be ahead by more than CONTACT_GAP along
// the move; it then brings its own velocity and impacts with it.
void BoxMotion::TryStepFrom(BoxMotion start, const mt::Vector3& move) {
    const bool blocked = m_uiImpacts > start.m_uiImpacts;
    if (blocked && m_shape.kneeHeight > 0 && start.StepUp(move) &&
        mt::Dot(start.foot - foot, move.Normalized()) > CONTACT_GAP)
        *this = start;
}

// Needs a free slot, which the loops of Slide and Glide ensure by testing m_uiImpacts first. The
// span views this object's own array and includes the new barrier.
std::span<const mt::Vector3> BoxMotion::Bump(const Impact& impact, const mt::Vector3& barrier) {
    m_impacts[m_uiImpacts] = impact;
    m_barriers[m_uiImpacts] = barrier;
    return {m_barriers.data(), ++m_uiImpacts};
}

}  // namespace ph
