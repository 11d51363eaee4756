/*
 * Judges standing and walking by line tests against the level, with no stored graph. FindFloor
 * drops a line around a point, HasRoom probes the space above the floor it met, and FindFooting
 * joins the two. CanWalk goes from footing to footing along the straight line, so each stride
 * starts at the height where the last one ended.
 */
#include "headless/ai/navigation.h"

#include <algorithm>

#include "engine/collision/cd_engine.h"
#include "engine/geometry/tracer.h"
#include "engine/kernel/content.h"
#include "headless/animation/catalog.h"

namespace headless {
namespace {

constexpr int LARGEST_SIZE_CLASS = 4;

constexpr mt::Vector3 STEP_UP{0, Navigator::HIGHEST_STEP, 0};
constexpr mt::Vector3 DEEPEST_DROP{0, -2, 0};
constexpr float STRIDE = 0.5f;
constexpr float LONGEST_WALK = 500;

std::optional<mt::Vector3> FindObstacle(const mt::Vector3& from, const mt::Vector3& to) {
    eg::TestTracer tracer;
    if (!tracer.Trace(from, to, 0, static_cast<int>(eg::EF_EVERYTHING)))
        return std::nullopt;
    return tracer.result.point;
}

// The line runs from 0.6 above the point to 2 below it, so a floor slightly higher than the point
// is found too.
std::optional<mt::Vector3> FindFloor(const mt::Vector3& point) {
    return point.IsFinite() ? FindObstacle(point + STEP_UP, point + DEEPEST_DROP) : std::nullopt;
}

/// No line test tells this, for one that starts in a solid does not meet it.
bool IsBuried(const mt::Vector3& point) {
    static std::vector<cd2::CDPhantom*> s_phantoms;
    s_phantoms.clear();
    cd2::CDEngine::GetCDEngine()->GatherPhantoms(mt::Box3D(point, point), s_phantoms);
    const cd2::CDUsualUser solids(cd2::CDUsualUser::USE_GEOMETRY | cd2::CDUsualUser::USE_OBJECTS);
    return std::any_of(s_phantoms.begin(), s_phantoms.end(), [&](const cd2::CDPhantom* phantom) {
        return solids.IsUse(*phantom) && phantom->Encloses(phantom->GetWorldToPhantom().TransformPoint(point));
    });
}

float GetScale(int sizeClass) { return 1 + 0.5f * static_cast<float>(std::clamp(sizeClass, 0, LARGEST_SIZE_CLASS)); }

}  // namespace

Navigator::Navigator(int sizeClass)
    : m_fRadius(MAN_RADIUS * GetScale(sizeClass)), m_fHeight(MAN_HEIGHT * GetScale(sizeClass)) {}

std::optional<mt::Vector3> Navigator::FindFooting(const mt::Vector3& point) const {
    const std::optional<mt::Vector3> floor = FindFloor(point);
    return floor && HasRoom(*floor) ? floor : std::nullopt;
}

// The probes start at knee height, so what is lower than a step does not count as an obstacle. One
// goes up to the full height, four go out to the radius.
bool Navigator::HasRoom(const mt::Vector3& floor) const {
    const mt::Vector3 knees = floor + STEP_UP;
    const mt::Vector3 limbs[] = {
        {0, m_fHeight - HIGHEST_STEP, 0}, {m_fRadius, 0, 0}, {-m_fRadius, 0, 0}, {0, 0, m_fRadius}, {0, 0, -m_fRadius}};
    return !IsBuried(knees) && std::none_of(std::begin(limbs), std::end(limbs), [&](const mt::Vector3& limb) {
        return FindObstacle(knees, knees + limb).has_value();
    });
}

bool Navigator::CanWalk(const mt::Vector3& from, const mt::Vector3& to) const {
    const mt::Vector3 way = (to - from).Horizontal();
    const std::optional<mt::Vector3> goal = FindFooting(to);
    std::optional<mt::Vector3> feet = FindFloor(from);
    // Written as a negated comparison so that a length that is not a number is refused as well.
    if (!goal || !feet || !(way.Length() <= LONGEST_WALK))
        return false;

    // The added one keeps the count above zero, so the division below holds even when both points
    // share a vertical line.
    const int strides = mt::ToInteger(way.Length() / STRIDE) + 1;
    const mt::Vector3 stride = way / static_cast<float>(strides);
    for (int i = 0; i < strides && feet; ++i) {
        if (FindObstacle(*feet + STEP_UP, *feet + STEP_UP + stride))
            return false;
        feet = FindFooting(*feet + stride);
    }
    // The walk may have ended on another storey than the goal, such as under a bridge whose deck
    // was asked for.
    return feet && std::abs(feet->y - goal->y) <= HIGHEST_STEP;
}

}  // namespace headless
