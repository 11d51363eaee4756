#include "headless/animation/motion_controller.h"

#include "binding/archive.h"

namespace {

/// Nothing for a vector that is too short or too long to have a trustworthy direction.
std::optional<mt::Vector3> ToUnit(const mt::Vector3& vector) {
    constexpr float SHORTEST = 0.0001f;
    const float length = vector.Length();
    return length > SHORTEST && std::isfinite(length) ? std::optional(vector / length) : std::nullopt;
}

/// A unit vector as it stands, where a save kept one: dividing it by its length once more could change its last
/// place. Any other vector as `ToUnit` makes it.
std::optional<mt::Vector3> ToKeptUnit(const mt::Vector3& vector) {
    constexpr float ROUNDING = 0.00001f;
    return std::abs(vector.Length() - 1) <= ROUNDING ? std::optional(vector) : ToUnit(vector);
}

/// The part of `vector` that lies across the unit `normal`.
mt::Vector3 Flatten(const mt::Vector3& vector, const mt::Vector3& normal) {
    return vector - normal * mt::Dot(vector, normal);
}

/// A unit vector at right angles to the unit `direction`: the most upright one, if there is such.
mt::Vector3 AnyNormal(const mt::Vector3& direction) {
    return ToUnit(Flatten(mt::Vector3::x0y1z0, direction)).value_or(mt::Vector3{1, 0, 0});
}

}  // namespace

void smd::QJSmdMotionController::RotInterpolate(mt::Vector3& heading, const mt::Vector3& target, float limit) {
    const std::optional<mt::Vector3> from = ToUnit(heading), to = ToUnit(target);
    if (!to || !(limit > 0))
        return;
    const mt::Vector3 axis = from ? mt::Cross(*from, *to) : mt::Vector3{};
    if (!from || std::atan2(axis.Length(), mt::Dot(*from, *to)) <= limit)
        heading = *to;
    else
        heading = mt::RotateAboutAxis(*from, ToUnit(axis).value_or(AnyNormal(*from)), limit);
}

namespace headless {

void MotionController::Orient(const mt::Vector3& direction) {
    SetForward(direction);
    m_bOriented = true;
}

void MotionController::SetForward(const mt::Vector3& direction) {
    m_vecForward = ToUnit(direction).value_or(m_vecForward);
    UpdateRight();
}

void MotionController::UpdateRight() {
    if (const std::optional<mt::Vector3> level = ToUnit(mt::Cross(m_vecUp, m_vecForward)))
        m_vecRight = *level;
    else
        m_vecRight = ToUnit(Flatten(m_vecRight, m_vecForward)).value_or(AnyNormal(m_vecForward));
}

void MotionController::SetUp(const mt::Vector3& up) {
    const mt::Vector3 unit = ToUnit(up).value_or(m_vecUp);
    if (std::exchange(m_vecUp, unit) != unit)
        SetForward(mt::Cross(m_vecRight, m_vecUp));
}

void MotionController::Turn(const std::optional<mt::Vector3>& target, const mt::Vector3& travel, float seconds) {
    if (std::exchange(m_bOriented, false) || !m_bEnabled || (m_bLocked && !target))
        return;
    const std::optional<mt::Vector3> wanted = ToUnit(target.value_or(Flatten(travel, m_vecUp)));
    if (!wanted)
        return;
    mt::Vector3 forward = m_vecForward;
    RotInterpolate(forward, *wanted, TURN_RATE * seconds);
    SetForward(forward);
}

mt::MatrixAf MotionController::GetMatrix(const mt::Vector3& position) const {
    return mt::MatrixAf::FromColumns(m_vecRight, mt::Cross(m_vecForward, m_vecRight), m_vecForward, position);
}

void MotionController::Serialize(io::MemArchive& archive) {
    mt::Vector3 forward = m_vecForward, up = m_vecUp;
    archive.Transfer(forward, up, m_bLocked, m_bEnabled, m_bOriented);
    if (archive.IsReading()) {
        m_vecUp = ToKeptUnit(up).value_or(m_vecUp);
        m_vecForward = ToKeptUnit(forward).value_or(m_vecForward);
        UpdateRight();
    }
}

}  // namespace headless
