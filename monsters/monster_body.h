#pragma once

#include <optional>
#include <vector>

#include "binding/math/shapes.h"
#include "binding/timer.h"
#include "monsters/bodies/stuck_detector.h"
#include "monsters/bot_tree.h"
#include "monsters/monster_client.h"

namespace cd2 {
class CDUserAbstr;
}

class CBotCDUser;

namespace mvx {

/// A monster's presence in the world. It takes the parameters "AvoidPlayerCollision" and "PlayerCollision".
class IMvxBaseMonsterBody : public hrc::CReferable<IMvxBaseMonsterBody>, public MvxBotTreeNonPure {
public:
    explicit IMvxBaseMonsterBody(const eg::EntityRef& entity) : m_Entity(entity) {}

    /// Ties a new body to its brain, before any other use.
    void SetClient(IMvxMonsterClient* client) { m_Client.Set(client); }

    /// The way to command a velocity: it is scaled, told to the AI, and watched. A body that does not get on
    /// reports so to the bot's script from within this call. A velocity that is not finite is dropped.
    void MoveBody(const mt::Vector3& velocity);
    /// A further factor of `MoveBody`, or none.
    virtual void SetSpeedScale(const float* scale);
    /// The commanded speed over the real one.
    float GetSpeedRatio() const;
    void SetStuckParams(const BodyStuckParams& params) { m_StuckDetector.SetParams(params); }
    /// From the bot's time now: the body may have had no command for a while, and its own clock stood still.
    void SuspendStuckCheck(u32 milliseconds) { m_StuckDetector.Suspend(milliseconds, m_Client->GetTime()); }

    /// Once for each tick of the bot, which then stands at the foot position.
    virtual void Sync(u32 now) = 0;
    virtual void SetVelocity(const mt::Vector3& velocity) = 0;
    virtual mt::Vector3 GetVelocity() const { return {}; }
    virtual void SetFootPosition(const mt::Vector3& position) = 0;
    virtual mt::Vector3 GetFootPosition() const = 0;
    virtual mt::Box3D GetBox() const = 0;
    virtual mt::Vector3 GetCenter() const { return GetBox().GetCenter(); }
    virtual void SetUpVector(const mt::Vector3& /*up*/) {}
    virtual mt::Vector3 GetUpVector() const { return mt::Vector3::x0y1z0; }
    /// Whether it has run against a surface; `normal`, unless null, then points out of it.
    virtual bool GetContactPoint(mt::Vector3* /*normal*/) const { return false; }

    virtual bool AllowsMove(const mt::Vector3& /*step*/) const { return true; }
    virtual bool IsFlying() const { return false; }
    virtual bool IsClimbing() const { return false; }
    virtual bool IsCrouching() const { return false; }
    virtual bool IsFaceCreeper() const { return false; }

    virtual void SetPhysicsEnabled(bool /*on*/) {}
    /// Whether the player and other creatures stop it.
    virtual void SetFilter(bool /*collideWithPlayer*/) {}
    /// Whether it holds to walls and ceilings.
    virtual void SetStick(bool /*on*/) {}
    /// Whether its step checks count the player as an obstacle.
    virtual bool SetPlayerCollision(bool on) { return m_bPlayerCollision = on; }
    virtual void EnterWater(const eg::EntityRef& /*water*/) {}
    virtual void LeaveWater(const eg::EntityRef& /*water*/) {}

    /// Whether it could jump to `target`; `velocity`, unless null, then says how.
    virtual bool CheckJump(const mt::Vector3& /*target*/, mt::Vector3* /*velocity*/, float /*maxUpSpeed*/,
                           float /*maxForwardSpeed*/) const {
        return false;
    }
    virtual bool JumpTo(const mt::Vector3& /*target*/) { return false; }
    virtual void Jump(const mt::Vector3& /*velocity*/) {}

    virtual bool IsValidPosition(const cd2::CDUserAbstr* /*filter*/) const { return true; }
    /// Whether it could move by `step`.
    virtual bool CheckStep(const mt::Vector3& step) const;
    /// What blocks the way to `target`, if anything.
    virtual eg::EntityRef CheckTranslation(const mt::Vector3& /*target*/, const cd2::CDUserAbstr* /*filter*/) const {
        return {};
    }
    /// The same along a line of points.
    virtual eg::EntityRef CheckPath(const std::vector<mt::Vector3>& /*points*/,
                                    const cd2::CDUserAbstr* /*filter*/) const {
        return {};
    }
    /// The free direction that is nearest to the wanted one, or else the wanted one.
    virtual mt::Vector3 FindFreeDirection(const mt::Vector3& direction, float distance, bool allowVertical) const;

    bool HandleParamF(const com::qjstring& name, float value) override;

protected:
    /// What its steps must get round.
    CBotCDUser GetStepFilter() const;
    /// Tells the AI how it moves, for the animation.
    void ReportBodySpeed(const mt::Vector3& velocity);

    hrc::CReference<IMvxMonsterClient> m_Client;
    eg::EntityRef m_Entity;  ///< The bot.

private:
    mt::Vector3 ScaleVelocity(const mt::Vector3& velocity) const;
    void ReportStuck();

    bool m_bPlayerCollision = false;
    std::optional<float> m_fSpeedScale;
    StuckDetector m_StuckDetector;
};

}  // namespace mvx
