#pragma once

#include "binding/math/vector3.h"
#include "binding/timer.h"

/// When a body counts as stuck.
struct BodyStuckParams {
    /// The value of "bot2_body_stuck_time".
    static u32 GetDefaultTime();

    float m_fCosLimit = -0.5f;        ///< It went further astray than the angle of this cosine.
    float m_fRatio = 10;              ///< Or it was to go more than this many times as far.
    u32 m_uiTime = GetDefaultTime();  ///< Milliseconds over which it is judged.
};

namespace mvx {

/// Compares, one window of time after another, where a body got with where its commands should have taken it.
class StuckDetector {
public:
    void SetParams(const BodyStuckParams& params) { m_StuckParams = params; }
    /// Every command restarts the window until `milliseconds` after `now`.
    void Suspend(u32 milliseconds, u32 now) { m_uiSuspendUntil = now + milliseconds; }

    /// Notes a command. True if it ends a window in which the body was stuck.
    bool OnCommand(const mt::Vector3& velocity, const mt::Vector3& position, u32 now);
    /// The last that was not zero.
    const mt::Vector3& GetLastCommand() const { return m_vecLastVelocity; }

private:
    static constexpr u32 NO_WINDOW = 0;
    static constexpr u32 FOR_EVER = 0xFFFFFFFF;

    void OpenWindow(const mt::Vector3& position, u32 now);
    bool WasStuck(const mt::Vector3& position) const;

    BodyStuckParams m_StuckParams;
    helpers::CTimeUser m_Clock;  ///< Advanced by each command.
    mt::Vector3 m_vecWindowStart;
    mt::Vector3 m_vecPredicted;  ///< Where it should be by now.
    mt::Vector3 m_vecLastVelocity;
    u32 m_uiWindowEnd = NO_WINDOW;
    u32 m_uiSuspendUntil = 0;
};

}  // namespace mvx
