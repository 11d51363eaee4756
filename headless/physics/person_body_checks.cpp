#include "engine/physics/person_body.h"
#include "headless/physics/bounds.h"
#include "headless/physics/box_motion.h"

namespace ph {
namespace {

/// A walk is checked in strides no longer than a stair's tread, unless it would take too many.
constexpr float STRIDE = 0.2f;
constexpr int MAX_STRIDES = 100;
/// Even a check that goes nowhere sideways may end this far under the floor: a bot's position trails its body.
constexpr float FLOOR_SLACK = 0.05f;

}  // namespace

bool DPersonBody::IsValidPosition(const cd2::CDUserAbstr* filter) const {
    return !HasShape() || !BeginMotion(GetFootPosition(), {}, 0, filter).FindOverlap(0);
}

bool DPersonBody::CheckTranslation(const mt::Vector3& translation, cd2::CDPointsCollision& hits,
                                   const cd2::CDUserAbstr* filter) const {
    hits.Clear();
    if (!translation.IsFinite())
        return false;
    const Obstacle obstacle = FindObstacle(GetFootPosition(), Limited(translation, WORLD_LIMIT), filter);
    if (obstacle)
        hits.Append(*obstacle);
    return !obstacle;
}

DPersonBody::Obstacle DPersonBody::FindObstacle(const mt::Vector3& from, const mt::Vector3& move,
                                                const cd2::CDUserAbstr* filter) const {
    if (!HasShape())
        return std::nullopt;
    BoxMotion motion = BeginMotion(from, move, 0, filter);
    const std::optional<Impact> impact = motion.Advance(move);
    if (!impact)
        return std::nullopt;
    if (!IsWalking())
        return motion.Describe(*impact);

    const float done = impact->fraction;
    Obstacle obstacle = FindObstacleOnFoot(motion.foot, move * (1 - done), filter);
    if (obstacle)
        obstacle->contact.fraction = obstacle->onBody.fraction = done + (1 - done) * obstacle->contact.fraction;
    return obstacle;
}

DPersonBody::Obstacle DPersonBody::FindObstacleOnFoot(const mt::Vector3& from, const mt::Vector3& move,
                                                      const cd2::CDUserAbstr* filter) const {
    const float distance = move.Horizontal().Length();
    const int strides = std::min(mt::ToInteger(std::ceil(distance / STRIDE)), MAX_STRIDES);
    mt::Vector3 foot = from;
    for (int i = 0; i < strides; ++i) {
        const mt::Vector3 stride = move.Horizontal() / static_cast<float>(strides);
        BoxMotion motion = BeginMotion(foot, stride, 2 * stride.Length(), filter);
        motion.Walk(stride, mt::Vector3::x0y1z0);
        if (!motion.GetImpacts().empty()) {
            Impact wall = motion.GetImpacts().front();
            motion.foot = foot + stride * wall.fraction;
            wall.fraction = (static_cast<float>(i) + wall.fraction) / static_cast<float>(strides);
            return motion.Describe(wall);
        }
        foot = motion.foot;
    }

    // It has arrived above or below the target, which may lie under the ground by what it has walked up.
    const mt::Vector3 rest{0, from.y + move.y - foot.y, 0};
    const float slack = std::max(foot.y - from.y, 0.0f) + std::min(GetBuild().kneeHeight, distance) + FLOOR_SLACK;
    BoxMotion motion = BeginMotion(foot, rest, 0, filter);
    const std::optional<Impact> impact = motion.Advance(rest);
    if (!impact || (motion.IsFloor(*impact) && -rest.y * (1 - impact->fraction) <= slack))
        return std::nullopt;
    return motion.Describe(*impact);
}

}  // namespace ph
