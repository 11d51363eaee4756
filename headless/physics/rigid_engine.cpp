/*
 * Answers whether a person body could follow a path or make a jump, without moving it.
 * IterativeTrace hands each leg of a path to FindObstacle; BallisticTrace tries several flight
 * times, and TraceArc sweeps the box along each arc in straight pieces. Hits carry fractions of
 * the whole route, and velocity is written just when a jump succeeds.
 */
#include "engine/physics/rigid_engine.h"

#include "engine/kernel/content.h"
#include "headless/physics/bounds.h"
#include "headless/physics/box_motion.h"

namespace ph {
namespace {

constexpr int ARCS_TRIED = 4;
/// Fewer straight pieces would cut through what the arc clears.
constexpr int MIN_PIECES = 8;
constexpr int MAX_PIECES = 64;
constexpr float SHORTEST_JUMP = 0.01f;  ///< In seconds.
/// A jump may come down this much, and the body's width, before its target.
constexpr float LANDING_SLACK = 0.25f;

// Lets a leap at a creature count as arrived when it strikes that creature's box.
bool IsCreatureAt(const cd2::CDPhantom& phantom, const mt::Vector3& point) {
    return HasContent(phantom, eg::EF_CREATURE) && phantom.GetWorldBox().Grown(LANDING_SLACK).Contains(point);
}

}  // namespace

/// A free fall that covers `offset` in `seconds`.
struct DRigidEngine::Arc {
    mt::Vector3 offset;
    float seconds;
    float gravity;

    // An offset of 4 ahead in 1 second under gravity 10 needs 4 forwards and 5 up, and passes its
    // middle 1.25 above the start.
    mt::Vector3 GetLaunchVelocity() const { return offset / seconds + mt::Vector3{0, gravity * seconds / 2, 0}; }
    /// Where it is after that share of its time.
    mt::Vector3 At(float share) const {
        return offset * share + mt::Vector3{0, gravity * mt::Square(seconds) * share * (1 - share) / 2, 0};
    }
};

bool DRigidEngine::IterativeTrace(const DPersonBody& body, const std::vector<mt::Vector3>& points,
                                  cd2::CDPointsCollision& hits, const cd2::CDUserAbstr* filter,
                                  bool stopAtFirst) const {
    hits.Clear();
    bool free = true;
    mt::Vector3 from = body.GetFootPosition();
    for (std::size_t leg = 0; leg < points.size() && (free || !stopAtFirst); ++leg) {
        if (!points[leg].IsFinite())
            return false;
        const mt::Vector3 to = WithinWorld(points[leg]);
        if (auto hit = body.FindObstacle(from, to - from, filter)) {
            // Half way along the second of four legs gives (1 + 0.5) / 4 = 0.375.
            const float fraction =
                (static_cast<float>(leg) + hit->contact.fraction) / static_cast<float>(points.size());
            hit->contact.fraction = hit->onBody.fraction = fraction;
            hits.Append(*hit);
            free = false;
        }
        // The next leg starts at the point aimed at, even if this one was blocked.
        from = to;
    }
    return free;
}

bool DRigidEngine::BallisticTrace(const DPersonBody& body, float maxUpSpeed, float maxForwardSpeed,
                                  const mt::Vector3& target, mt::Vector3& velocity, cd2::CDPointsCollision& hits,
                                  int steps) const {
    hits.Clear();
    const float gravity = body.GetGravity();
    const mt::Vector3 offset = target - body.GetFootPosition();
    const float upSpeed = Bounded(maxUpSpeed, 0, MAX_SPEED);
    // Negative when the target lies above the highest point: 5 upwards under gravity 10 reaches
    // 1.25, so an offset.y of 1 leaves 5 and one of 1.5 leaves -5.
    const float landingSpeedSquared = mt::Square(upSpeed) - 2 * gravity * offset.y;
    if (!body.HasShape() || gravity <= 0 || !IsWithin(offset, WORLD_LIMIT) || landingSpeedSquared < 0)
        return false;

    // The forward speed allows no quicker jump, the upward speed no slower one.
    const float forwardSpeed = Bounded(maxForwardSpeed, MIN_SIZE, MAX_SPEED);
    const float quickest = std::max(offset.Horizontal().Length() / forwardSpeed, SHORTEST_JUMP);
    // The time at which a launch at full upward speed comes down to the target's height: (5 +
    // 2.24) / 10 = 0.72 seconds for an offset.y of 1.
    const float slowest = (upSpeed + std::sqrt(landingSpeedSquared)) / gravity;
    if (quickest > slowest || !std::isfinite(slowest))
        return false;

    // From the jump that takes the least effort up to the highest.
    const float easiest = mt::Clamp(std::sqrt(2 * offset.Length() / gravity), quickest, slowest);
    for (int i = 0; i < ARCS_TRIED; ++i) {
        // The tries are evenly spaced: between 0.6 and 0.72 seconds they take 0.6, 0.64, 0.68 and
        // 0.72.
        const Arc arc{offset, std::lerp(easiest, slowest, static_cast<float>(i) / (ARCS_TRIED - 1)), gravity};
        if (TraceArc(body, arc, std::clamp(steps, MIN_PIECES, MAX_PIECES), hits)) {
            // Failed arcs leave their hits behind, which a success must not report.
            hits.Clear();
            velocity = arc.GetLaunchVelocity();
            return true;
        }
    }
    return false;
}

bool DRigidEngine::TraceArc(const DPersonBody& body, const Arc& arc, int pieces, cd2::CDPointsCollision& hits) {
    const mt::Vector3 start = body.GetFootPosition();
    const mt::Vector3 target = start + arc.offset;
    const float share = 1 / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        const float begin = static_cast<float>(piece) * share;
        const mt::Vector3 move = arc.At(begin + share) - arc.At(begin);
        if (!IsWithin(move, WORLD_LIMIT))
            return false;
        BoxMotion motion = body.BeginMotion(start + arc.At(begin), move, 0);
        std::optional<Impact> impact = motion.Advance(move);
        if (!impact)
            continue;
        // A body 0.8 wide may touch down 1.05 from the target, but a wall met there still blocks.
        const bool isNear = mt::Distance(motion.foot, target) <= body.GetBuild().size.x + LANDING_SLACK;
        if ((isNear && motion.IsFloor(*impact)) || IsCreatureAt(*impact->phantom, target))
            return true;
        // In piece 4 of 16, counted from zero, half way is 0.25 + 0.5 / 16 = 0.28.
        impact->fraction = begin + impact->fraction * share;
        hits.Append(motion.Describe(*impact));
        return false;
    }
    return true;
}

}  // namespace ph
