#include "engine/collision/cd_engine.h"
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {
namespace {

const rtl::QJBBVar mc_maxclimbspeed("mc_maxclimbspeed", "3", "N", "Maximum climb speed");
const rtl::QJBBVar mc_ladder_down_pick_lenght("mc_ladder_down_pick_lenght", "0.1", "D",
                                              "Moving on ladder footstep pick length");

constexpr float PUSH_OFF_FACTOR = 1.5f;

/// On a ladder only the sign of a request counts.
float GetClimbSpeed(float request) {
    if (request > 0)
        return mc_maxclimbspeed.GetFloat();
    return request < 0 ? -mc_maxclimbspeed.GetFloat() : 0;
}

/// Turns the part of the request that points into the ladder into climbing.
mt::Vector3 GetClimbVelocity(const mt::Vector3& request, const mt::Vector3& normal) {
    mt::Vector3 sideways{normal.z, 0, -normal.x};
    sideways.NormalizeGuarded();
    const float away = Dot(request, normal);
    const mt::Vector3 velocity = (request - normal * away) - Cross(normal, sideways) * away;
    return LimitLength(ClipToPlane(velocity, normal), mc_maxclimbspeed.GetFloat());
}

bool IsFloorBelow(const mt::Vector3& feet) {
    return cd2::CDEngine::GetCDEngine()->DirRayPickShort(feet, {0, -mc_ladder_down_pick_lenght.GetFloat(), 0});
}

}  // namespace

/// Whether the player touches a ladder, and has therefore made its move.
bool PlayerBMC::LadderMove() {
    if (m_iMoveType == MoveType::NOCLIP || !m_pBody->IsClimbing())
        return false;
    m_pBody->SetGravityEnable(true);
    m_pBody->SetKneeEnable(true);
    const mt::Vector3 normal = -m_pBody->GetClimbNormal();
    if (IsHeld(BUTTON_JUMP)) {
        m_iMoveType = MoveType::WALK;
        m_vecVelocity = normal * mc_maxclimbspeed.GetFloat() * PUSH_OFF_FACTOR;
        m_pBody->Jump(m_vecVelocity);
    } else {
        m_iMoveType = MoveType::LADDER;
        Climb(normal);
    }
    m_pBody->SetVelocityImmediatelly(m_vecVelocity);
    return true;
}

/// Backing away while on the floor steps off the ladder.
void PlayerBMC::Climb(const mt::Vector3& ladderNormal) {
    const mt::Axes axes = mt::AnglesToVectors(m_angles);
    const mt::Vector3 request =
        axes.forward * GetClimbSpeed(m_cmd.forwardMove) + axes.right * GetClimbSpeed(m_cmd.sideMove);
    m_vecVelocity = GetClimbVelocity(request, ladderNormal);
    if (Dot(request, ladderNormal) > 0 && IsFloorBelow(m_pBody->GetFootPosition())) {
        m_vecVelocity += ladderNormal * mc_maxclimbspeed.GetFloat();
        m_pBody->Jump(m_vecVelocity);
    }
}

}  // namespace mvx
