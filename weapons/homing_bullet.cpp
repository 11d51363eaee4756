/*
 * Flies a rocket in one of two modes, chosen at each update of its properties. Without homing,
 * Bullet::Fly measures the path from a fixed origin; with homing, Home moves the origin itself by
 * each step, then bends the velocity towards the target. A change of mode in flight therefore has
 * to convert the origin, for which the time of the last step is kept.
 */
#include "weapons/homing_bullet.h"

#include "engine/kernel/class_items.h"
#include "engine/runtime/console.h"
#include "player/player2.h"

namespace mvx {
namespace {

const rtl::QJBBVar wpn_forcehomingbullettorque("wpn_forcehomingbullettorque", "0", "N", "Force homing bullet torque");

}  // namespace

const meta::Table HomingBullet::m_classMetaData{
    "HomingBullet",
    sizeof(HomingBullet),
    &Bullet::m_classMetaData,
    {
        eg::EntityFactoryAddress<HomingBullet>(),
        lua::MakeScriptField("target", &HomingBullet::m_target),
        meta::MakeMemberVarField("torque", &HomingBullet::m_fTorque, 10),
        meta::MakeMemberVarField("noHoming", &HomingBullet::m_bNoHoming, true),
    }};

void HomingBullet::OnUpdateProperties(bool heavy) {
    m_pTargetCreature = m_target.As<Creature2>();
    m_bNoHoming = !m_issuer.As<Player2>() || !m_pTargetCreature;

    // Has to run before the base update, because the distance flown so far depends on the old
    // velocity.
    if (!m_bNoHoming)
        MoveOriginToRocket();
    Bullet::OnUpdateProperties(heavy);
    // Has to run after the base update, because it counts back with the new velocity and
    // overwrites the flight time that the update has set to 0.
    if (m_bNoHoming)
        MoveOriginToStart();
}

void HomingBullet::OnAfterLoading() {
    Bullet::OnAfterLoading();
    // Without this, the first homing step after loading would stretch back to the start time.
    m_lastStepTime = Now();
    m_bOriginFollows = !m_bNoHoming;
}

/// For a rocket that begins to home in flight.
void HomingBullet::MoveOriginToRocket() {
    if (!m_lastStepTime || m_bOriginFollows)
        return;
    m_vecOrigin += GetDisplacement(*m_lastStepTime - m_fStartTime);
    m_bOriginFollows = true;
}

/// For one that ceases to: to where a bullet would have had to start to be here now.
void HomingBullet::MoveOriginToStart() {
    if (!m_lastStepTime || !m_bOriginFollows)
        return;
    // With a start at 5 s and a last step at 7 s, the origin moves back by two seconds of flight,
    // and the next step begins at flight time 2, exactly where the rocket is.
    m_fLastFlightTime = *m_lastStepTime - m_fStartTime;
    m_vecOrigin -= GetDisplacement(m_fLastFlightTime);
    m_bOriginFollows = false;
}

bool HomingBullet::Fly(float now) {
    m_bOriginFollows = !m_bNoHoming;
    const bool finished = m_bNoHoming ? Bullet::Fly(now) : Home(now);
    m_lastStepTime = now;
    return finished;
}

bool HomingBullet::Home(float now) {
    const float seconds = now - m_lastStepTime.value_or(m_fStartTime);
    const mt::Vector3 from = m_vecOrigin;
    m_vecOrigin += GetDisplacement(seconds);
    // Comes before Steer, which needs the creature for its box.
    if (!m_target || !m_pTargetCreature) {
        CallScript("OnTargetLost", m_vecOrigin);
        return true;
    }
    Steer(seconds);
    if (HasTimedOut(now)) {
        CallScript("OnTimeOut", m_vecOrigin);
        return true;
    }

    const eg::WGActorIDnMaskSkipper filter = MakeFilter();
    wgd::WGIntersectPoint hit;
    // Takes a single hit per step, where Bullet::Fly goes through a list of them.
    if (wgd::WGEngine::Get().DirRayPickShort(from, m_vecOrigin - from, &hit, &filter) && ProcessHit(hit, m_vecVelocity))
        return true;
    PlaceShellEffect(m_vecOrigin, seconds);
    return false;
}

/// A step longer than 1 / torque overshoots.
void HomingBullet::Steer(float seconds) {
    mt::Box3D box;
    m_pTargetCreature->QueryBox(box);
    const mt::Vector3 desired = helpers::GetSafeNormal(m_vecOrigin, box.GetCenter()) * m_fSpeed;
    // Zero leaves the rocket's own torque in force. A forced value is stored in the rocket, so it
    // remains after the variable returns to zero.
    if (const float forced = wpn_forcehomingbullettorque.GetFloat(); forced != 0)
        m_fTorque = forced;
    // With torque 10, a step of 0.02 s removes a fifth of the error.
    m_vecVelocity += (desired - m_vecVelocity) * (seconds * m_fTorque);
}

}  // namespace mvx
