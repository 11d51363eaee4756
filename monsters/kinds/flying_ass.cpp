/*
 * Steers a flyer that passes over its enemy again and again. A think may pick a new altitude, then
 * either attacks, if the enemy is horizontally close and in sight, or bends the body's present
 * velocity towards the enemy. Once the attack of a pass is made, no new velocity is given until
 * the distance has opened up again, so the flyer is not steered back too early. The next turn then
 * goes the other way round. The turn rate is derived from the body's speed, which is why the
 * constructor sets the body moving before the parameters arrive.
 */
#include "monsters/kinds/flying_ass.h"

#include "engine/geometry/tracer.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/system.h"
#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar bot2_speed("bot2_speed");

constexpr u32 HEIGHT_PAUSE_MS = 10000;  ///< At least this long, and up to twice as long.
constexpr float CLIMB_PER_UNIT = 0.2f;
constexpr float ATTACK_DISTANCE = 2;  ///< Horizontally.
constexpr float SIGHT_TOLERANCE = 0.3f;
// About 0.8 degrees; a smaller angle counts as on course.
constexpr float ALIGNED_COS = 0.9999f;
constexpr float TURN_RADIUS_SHARE = 0.375f;  ///< Of "FlyRadius".

}  // namespace

FlyingAss::FlyingAss(mvx::IMvxMonsterClient* client) : IMvxMonster(client), m_uiLastTime(Sys_GetTime()) {
    AI().SetBehaviorFlag("Move", false);
    AI().SetBehaviorFlag("FreezeByRedZone", false);
    Body().MoveBody(TurnAboutVertical({0, 0, BotItem().GetSpeeds(smd::Posture::FLYING, false).forward}, RandomTurn()));
}

void FlyingAss::Think(BotControlRecord& record) {
    record.attackRequest = 0;
    const u32 now = eg::g_pTimeManager->GetTime();
    PickNextHeight(now);
    const eg::BaseCreature* enemy = AI().GetPotentialEnemy();
    if (!enemy)
        return;
    const mt::Vector3 foot = Body().GetFootPosition();
    if (!TryAttack(*enemy, foot))
        Fly(enemy->GetOrigin(), foot, now - m_uiLastTime);
    m_uiLastTime = now;
}

void FlyingAss::PickNextHeight(u32 now) {
    if (m_uiNextHeightTime >= now)
        return;
    m_uiNextHeightTime = now + HEIGHT_PAUSE_MS + mt::g_Rnd.rand() % HEIGHT_PAUSE_MS;
    m_fTargetAltitude = mt::g_Rnd.Between(m_fAltitudeBase - m_fAltitudeRange, m_fAltitudeBase + m_fAltitudeRange);
    // The slope is measured from the base altitude, not from the body: with a base of 5, a target
    // of 6 gives 0.2 and a target of 4 gives -0.2.
    m_fClimb = (m_fTargetAltitude - m_fAltitudeBase) * CLIMB_PER_UNIT;
}

bool FlyingAss::TryAttack(const eg::BaseCreature& enemy, const mt::Vector3& foot) {
    const mt::Vector3 toEnemy = enemy.GetOrigin() - foot;
    // The negated comparison also sends a NaN distance this way, so it can't lead to an attack.
    if (!(toEnemy.Horizontal().LengthSquared() < mt::Square(ATTACK_DISTANCE))) {
        m_bAttacked = false;
        return false;
    }
    if (m_bAttacked)
        return true;

    const RelationRecord* relation = AI().GetRelationTo(&enemy);
    // A blocked view leaves the pass open: Fly keeps steering and the next think tries again.
    if (!relation || !relation->IsVisible() ||
        !eg::TestTracer().TraceLook(foot, enemy.GetOrigin(), Bot().GetSelfReference(), SIGHT_TOLERANCE))
        return false;
    m_bAttacked = true;
    // Closing the turn here makes the next one flip the sign of the turn rate, even if the course
    // never came into line.
    m_bTurning = false;
    GetClient()->OnAttack(foot, toEnemy);
    return true;
}

void FlyingAss::Fly(const mt::Vector3& target, const mt::Vector3& foot, u32 elapsedMs) {
    const mt::Vector3 wanted = (target - foot).Horizontal().Normalized();
    if (wanted == mt::Vector3{})
        return;
    const mt::Vector3 velocity = Body().GetVelocity();
    const mt::Vector3 level = velocity.Horizontal().Normalized();
    mt::Vector3 course = TurnTowards(level == mt::Vector3{} ? mt::Vector3{1, 0, 0} : level, wanted, elapsedMs);
    if (m_fClimb != 0) {
        // The product turns negative once the foot is past the target: climbing at 0.2 towards 6,
        // a foot at 6.1 gives -0.02, and the flight levels off.
        if ((m_fTargetAltitude - foot.y) * m_fClimb < 0)
            m_fClimb = 0;
        course = mt::Vector3{course.x, m_fClimb, course.z}.Normalized();
    }
    course *= velocity.Length();
    Body().MoveBody(course * bot2_speed.GetFloat());
    if (course.IsFinite())
        Model().FaceDirection(course.Normalized());
}

mt::Vector3 FlyingAss::TurnTowards(const mt::Vector3& course, const mt::Vector3& wanted, u32 elapsedMs) {
    if (mt::Dot(wanted, course) > ALIGNED_COS) {
        m_bTurning = false;
        return wanted;
    }
    if (!std::exchange(m_bTurning, true))
        m_fTurnRate = -m_fTurnRate;
    return TurnAboutVertical(course, static_cast<float>(elapsedMs) * m_fTurnRate);
}

void FlyingAss::UpdateTurnRate() {
    // A "FlyRadius" of 8 gives a circle of radius 3. At speed 6 that is 2 radians per second, kept
    // as 0.002 per millisecond. A zero radius yields no finite rate, so the rate becomes 0 and the
    // course stops turning.
    const float secondsPerLap = m_fFlyRadius * TURN_RADIUS_SHARE * mt::TWO_PI / Body().GetVelocity().Length();
    const float rate = mt::TWO_PI * mt::ToSeconds(1) / secondsPerLap;
    m_fTurnRate = std::isfinite(rate) ? rate : 0;
}

bool FlyingAss::HandleParamF(const com::qjstring& name, float value) {
    if (name == "FlyAltitudeBase") {
        m_fAltitudeBase = value;
    } else if (name == "FlyAltitudeRange") {
        m_fAltitudeRange = value;
    } else if (name == "FlyRadius") {
        m_fFlyRadius = value;
        UpdateTurnRate();
    } else {
        return false;
    }
    return true;
}

void FlyingAss::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_fAltitudeBase, m_fAltitudeRange, m_fFlyRadius, m_uiLastTime, m_uiNextHeightTime, m_fTurnRate,
                     m_bTurning, m_bAttacked, m_fTargetAltitude, m_fClimb);
}

}  // namespace mvx_monster
