#pragma once

#include "binding/math/vector3.h"

/// A point that is dragged behind a position on a short leash, so that it keeps still while the position jitters.
class BodyPosSmoother {
public:
    void SetRange(float range) { m_fRange = range; }
    /// Whether the point moved.
    bool SmoothPosition(const mt::Vector3& position, u32 now);
    /// Takes up a point that it had reached before: the next call drags it on from there, as it would have.
    void Resume(const mt::Vector3& position, u32 now);

    const mt::Vector3& GetPosition() const { return m_vecPos; }
    /// Of the last call's drag, in units per second; 0 where no time had passed.
    mt::Vector3 GetVelocity() const { return m_vecDir * m_fSpeed; }

private:
    mt::Vector3 m_vecPos;
    mt::Vector3 m_vecDir;
    float m_fSpeed = 0;
    float m_fRange = 0.05f;
    u32 m_uiTime = 0;  ///< Of the last drag; 0 before the start.
};
