/*
 * Moves points smoothly in two ways: along a closed Catmull-Rom loop by distance travelled, and
 * behind a target with a lag. The loop adds up the lengths between its samples once, in the
 * constructor, and PointFromDistance searches these sums for the position that PointAt needs. The
 * smoother carries its position and time from one UpdatePos to the next, and Seed sets both
 * afresh.
 */
#include "engine/runtime/curves.h"

#include <algorithm>
#include <utility>

namespace mt {
namespace {

constexpr std::size_t SAMPLES_PER_ARC = 16;

}  // namespace

// Leaves out the last two points, so it needs at least three. Six points make a loop of four, with
// 64 samples and 65 distances.
QJCatmullRomInterpolator::QJCatmullRomInterpolator(std::span<const Vector3> points, float tension)
    : m_loop(points.begin(), points.end() - 2), m_fTension(tension), m_distances{0} {
    Vector3 previous = m_loop.front();
    for (std::size_t sample = 1; sample <= m_loop.size() * SAMPLES_PER_ARC; ++sample) {
        const Vector3 point = PointAt(static_cast<float>(sample) / SAMPLES_PER_ARC);
        m_distances.push_back(m_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vector3 QJCatmullRomInterpolator::PointFromDistance(float distance) const {
    const float length = ReturnLengthExcludeLastArc();
    // Wraps negative distances too: on a length of 10, -3 becomes 7.
    distance -= std::floor(distance / length) * length;
    // Written as a negation so that NaN, which a length of zero leads to, also ends here.
    if (!(distance >= 0 && distance < length))
        return m_loop.front();
    const auto after = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const auto before = after - 1;
    // For sums 0, 2, 5 and a distance of 3, this gives 1 + 1/3. The divisor is not zero, as
    // `after` is the first sum above the distance.
    const float sample = static_cast<float>(before - m_distances.begin()) + (distance - *before) / (*after - *before);
    return PointAt(sample / SAMPLES_PER_ARC);
}

Vector3 QJCatmullRomInterpolator::PointAt(float position) const {
    const auto arc = ToInteger<u32>(position);
    // Adding the size keeps the index from going below zero for offset -1.
    const auto point = [this, arc](int offset) { return m_loop[(arc + m_loop.size() + offset) % m_loop.size()]; };
    const Vector3 chord = point(1) - point(0);
    const Vector3 leaving = (point(1) - point(-1)) * m_fTension;
    const Vector3 arriving = (point(2) - point(0)) * m_fTension;
    const float t = position - static_cast<float>(arc);
    return point(0) + chord * (t * t * (3 - 2 * t)) + leaving * (t * Square(1 - t)) - arriving * (t * t * (1 - t));
}

void Smoother::Seed(const Vector3& position, u32 now) {
    m_vecPosition = position;
    m_vecVelocity = {};
    m_uiTime = now;
}

void Smoother::UpdatePos(const Vector3& target, u32 now) {
    // The time moves on even when the position stays, so a pause is not made up for later.
    const float seconds = ToSeconds(now - std::exchange(m_uiTime, now));
    const float slack = Distance(m_vecPosition, target) - m_fRadius;
    m_vecVelocity = {};
    if (seconds == 0 || !(slack > 0))
        return;
    // A slack of 2 after 0.1 s with a lag of 0.3 gives a speed of 5 and a step of 0.5. Without lag
    // the step covers the whole slack, never more.
    const float speed = slack / (seconds + std::max(m_fLag, 0.0f));
    m_vecVelocity = helpers::GetSafeNormal(m_vecPosition, target) * speed;
    m_vecPosition += m_vecVelocity * seconds;
}

}  // namespace mt
