#pragma once

#include <optional>

#include "monsters/monster_client.h"

namespace rtl {
class QJBBVar;
}

namespace mvx_monster {

/// How the shark, the fireball and the bat find their way. Now and then a probe picks the free direction that is
/// nearest to the desired one as the target, and the heading turns towards the target at a bounded rate.
class FlyerSteering {
public:
    struct Tuning {
        const rtl::QJBBVar& checkAhead;    ///< The length of a probe.
        const rtl::QJBBVar& angleVel;      ///< Radians per second.
        const rtl::QJBBVar& checkDelay;    ///< Milliseconds between probes.
        bool adoptsFreeDirection = false;  ///< What the probe finds also becomes the desired direction.
        /// The probes run on a timer of the brain's clock: the first waits a second, and each is due at its
        /// deadline rather than after it.
        bool usesTimer = false;
    };

    /// It starts out heading as the bot faces. Both arguments outlive it.
    FlyerSteering(mvx::IMvxMonsterClient& client, const Tuning& tuning);

    /// Probes if it is time, and turns.
    void Steer();
    /// Moves the body, and points the model, along the heading.
    void Advance(float speed);

    const mt::Vector3& GetHeading() const { return m_vecHeading; }
    const mt::Vector3& GetDesired() const { return m_vecDesired; }
    void SetDesired(const mt::Vector3& direction) { m_vecDesired = direction; }
    void SetTargetHeading(const mt::Vector3& direction) { m_vecTargetHeading = direction; }

    helpers::CTimer& GetCheckTimer() { return m_CheckTimer; }
    void ProbeAtOnce() { m_CheckTimer.SetDeadline(0); }

    /// The first of the model's right, left, up and down that is free.
    std::optional<mt::Vector3> FindStrafeDirection() const;
    /// How many milliseconds a strafe or a dodge lasts.
    static u32 StrafeTime(float speed, float value) { return mt::ToInteger<u32>(1000 * speed / value); }

    void TransferDirections(io::MemArchive& archive);
    void TransferTimer(io::MemArchive& archive);

private:
    bool IsProbeDue(u32 now) const;
    void Probe(u32 now);

    mvx::IMvxMonsterClient& m_client;
    const Tuning& m_tuning;
    mt::Vector3 m_vecHeading;  ///< Of unit length.
    mt::Vector3 m_vecTargetHeading;
    mt::Vector3 m_vecDesired;
    helpers::CTimer m_CheckTimer;
};

}  // namespace mvx_monster
