/*
 * Moves a point only when its target gets further away than the range, and derives a speed from
 * that drag.
 */
#include "monsters/bodies/pos_smoother.h"

bool BodyPosSmoother::SmoothPosition(const mt::Vector3& position, u32 now) {
    m_fSpeed = 0;
    if (m_uiTime == 0) {
        m_uiTime = now;
        m_vecPos = position;
        return true;
    }
    const mt::Vector3 offset = position - m_vecPos;
    const float distance = offset.Length();
    if (distance <= m_fRange)
        return false;

    if (now != m_uiTime)
        m_fSpeed = (distance - m_fRange) / mt::ToSeconds(now - m_uiTime);
    m_vecDir = offset / distance;
    // With a range of 0.05 and a distance of 0.25, the point advances 0.2. Over 100 ms that is a
    // speed of 2.
    m_vecPos = position - m_vecDir * m_fRange;
    m_uiTime = now;
    return true;
}

void BodyPosSmoother::Resume(const mt::Vector3& position, u32 now) {
    m_vecPos = position;
    m_uiTime = now;
}
