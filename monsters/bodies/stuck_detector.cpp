/*
 * Adds up the commanded velocities into a predicted position, and compares it with the real one at
 * the first command after a window has ended. A zero command drops the window, and the next other
 * command opens a new one.
 */
#include "monsters/bodies/stuck_detector.h"

#include "engine/runtime/console.h"

namespace {

const rtl::QJBBVar bot2_body_stuck_time("bot2_body_stuck_time", "1000", "",
                                        "Max range between geocontrol and Doll (speed smoothing purposes)");

}  // namespace

u32 BodyStuckParams::GetDefaultTime() { return static_cast<u32>(bot2_body_stuck_time.GetInt()); }

namespace mvx {

bool StuckDetector::OnCommand(const mt::Vector3& velocity, const mt::Vector3& position, u32 now) {
    m_Clock.Update(now);
    if (velocity == mt::Vector3{}) {
        m_uiWindowEnd = NO_WINDOW;
        return false;
    }
    if (m_uiWindowEnd == NO_WINDOW || now < m_uiSuspendUntil || m_uiSuspendUntil == FOR_EVER)
        OpenWindow(position, now);

    // The previous command was in force until now, so its travel is added before the new one
    // replaces it. In a fresh window it is zero and adds nothing.
    m_vecPredicted += m_vecLastVelocity * mt::ToSeconds(m_Clock.GetLastStep());
    m_vecLastVelocity = velocity;
    if (now <= m_uiWindowEnd)
        return false;

    // Closed before anyone hears of it, so that a command given in answer is not judged by this window.
    m_uiWindowEnd = NO_WINDOW;
    return WasStuck(position);
}

void StuckDetector::OpenWindow(const mt::Vector3& position, u32 now) {
    m_uiWindowEnd = now + m_StuckParams.m_uiTime;
    m_vecWindowStart = m_vecPredicted = position;
    m_vecLastVelocity = {};
}

bool StuckDetector::WasStuck(const mt::Vector3& position) const {
    const mt::Vector3 expected = m_vecPredicted - m_vecWindowStart;
    const mt::Vector3 actual = position - m_vecWindowStart;
    // With a ratio of 10, a body that should have gone 5 units is stuck if it got less than 0.5.
    if (actual.Length() * m_StuckParams.m_fRatio < expected.Length())
        return true;
    const float lengths = expected.Length() * actual.Length();
    // The default limit of -0.5 means more than 120 degrees off course. Where either length is 0
    // there is no angle to judge.
    return lengths > 0 && mt::Dot(expected, actual) / lengths < m_StuckParams.m_fCosLimit;
}

}  // namespace mvx
