/*
 * Moves a projectile along a ballistic path worked out from its origin, one clock step at a time,
 * until something stops it or its time runs out. An update of its properties links the script
 * class, starts the effect and sets the velocity that the later steps rely on. TimeTick then calls
 * Fly, which tests the stretch between the last flight time and the present one for hits, moves
 * the effect and remembers how far it came.
 */
#include "weapons/bullet.h"

#include "binding/archive.h"
#include "binding/property_names.h"
#include "engine/kernel/class_items.h"
#include "engine/kernel/managers.h"

namespace mvx {

const meta::Table Bullet::m_classMetaData{
    "Bullet",
    sizeof(Bullet),
    &eg::BulletBase::m_classMetaData,
    {
        eg::EntityFactoryAddress<Bullet>(),
        meta::MakeMemberVarField("origin", &Bullet::m_vecOrigin, {}, meta::FIELD_POSITION),
        meta::MakeMemberVarField("angles", &Bullet::m_angles, {}, meta::FIELD_ORIENTATION),
        meta::MakeMemberVarField("startTime", &Bullet::m_fStartTime),
        meta::MakeMemberVarField("damageType", &Bullet::m_uiDamageType),
        meta::MakeMemberVarField("speed", &Bullet::m_fSpeed),
        meta::MakeMemberVarField("mass", &Bullet::m_fMass),
        meta::MakeMemberVarField("PHMaterial", &Bullet::m_sPHMaterial),
        meta::MakeMemberVarField("damage", &Bullet::m_fDamage),
        meta::MakeMemberVarField("liveTime", &Bullet::m_fLiveTime),
        meta::MakeMemberVarField("shellEffect", &Bullet::m_sShellEffect),
        meta::MakeMemberVarField("gravity", &Bullet::m_fGravity),
        meta::MakeMemberVarField("issuer", &Bullet::m_issuer),
        meta::MakeMemberVarField("luaSubclassName", &Bullet::m_sSubclassName),
    }};

float Bullet::Now() { return mt::ToSeconds(eg::g_pTimeManager->GetHeroTime()); }

void Bullet::OnUpdateProperties(bool /*heavy*/) {
    LinkScriptClass();
    StartShellEffect();
    // The start time is left alone: a bullet that started 0.2 s ago covers all of those 0.2 s in
    // its next step.
    m_fLastFlightTime = 0;
    m_vecVelocity = mt::AnglesToDirection(m_angles) * m_fSpeed;
}

void Bullet::LinkScriptClass() {
    // The old link goes first, so an emptied name leaves the bullet without a script, and
    // CallScript then does nothing.
    m_pLuaLink.reset();
    if (m_sSubclassName.empty())
        return;
    const com::qjstring path = "ActorClasses." + m_sSubclassName;
    m_pLuaLink = std::make_unique<lua::ObjectTableLink>(GetClassMetadata()->GetName(), *this);
    if (!m_pLuaLink->CreateLinkedTable(path)) {
        m_pLuaLink.reset();
        *rtl::g_pError << "Connecting LUA table '" << path << "' to " << GetObjectString() << " failed\n";
    }
}

void Bullet::StartShellEffect() {
    if (m_sShellEffect.empty())
        return;
    ParamMap parameters;
    parameters.Set(SfxParamNames::SCENE, eg::GetSceneRef());
    parameters.Set(SfxParamNames::NAME, m_sShellEffect);
    parameters.Set(SfxParamNames::ORIGIN, m_vecOrigin);
    parameters.Set(SfxParamNames::ANGLES, m_angles);
    parameters.Set(SfxParamNames::USE_WORLDTIME, false);
    m_pShellEffect = eg::g_pSFXManager->CreateEffect(parameters);
    if (m_pShellEffect)
        m_pShellEffect->Show(true);
}

void Bullet::BinarySerialize(io::MemArchive& archive) {
    // A name that a handler has just written has no effect yet, but a loaded bullet will have one.
    if (archive.IsWriting() && !m_pShellEffect)
        StartShellEffect();
    // An effect outlives the clearing of its name, but a loaded bullet would have none to read it into.
    if (m_pShellEffect && !m_sShellEffect.empty())
        m_pShellEffect->BinarySerialize(eg::GetSceneRef(), archive);
    Entity::BinarySerialize(archive);
}

void Bullet::OnAfterLoading() {
    BulletBase::OnAfterLoading();
    // With a start at 10 s and a clock at 12.5 s this gives 2.5, so the next step begins there and
    // not at the origin.
    m_fLastFlightTime = Now() - m_fStartTime;
}

void Bullet::TimeTick() {
    // Bullet::Fly repeats this test, but the homing branch of HomingBullet::Fly does not, so this
    // one keeps such a rocket still.
    if (m_fLiveTime != 0 && Fly(Now()))
        KillEntity();
}

bool Bullet::Fly(float now) {
    if (m_fLiveTime == 0)
        return false;
    const float flightTime = now - m_fStartTime;
    const mt::Vector3 from = m_vecOrigin + GetDisplacement(m_fLastFlightTime);
    const mt::Vector3 to = m_vecOrigin + GetDisplacement(flightTime);
    // Time is checked before hits, so the step that exceeds it hits nothing.
    if (HasTimedOut(now)) {
        CallScript("OnTimeOut", to);
        return true;
    }
    if (ProcessHitsAlong(from, to - from))
        return true;
    PlaceShellEffect(to, flightTime);
    m_fLastFlightTime = flightTime;
    return false;
}

mt::Vector3 Bullet::GetDisplacement(float seconds) const {
    // With a velocity of 100 along x, gravity -10 and mass 1, two seconds give 200 along x and 0.5
    // * -10 * 4 = -20 along y.
    return m_vecVelocity * seconds + mt::Vector3{.y = 0.5f * m_fGravity * m_fMass * seconds * seconds};
}

void Bullet::PlaceShellEffect(const mt::Vector3& position, float seconds) {
    if (!m_pShellEffect)
        return;
    const mt::Vector3 velocity = m_vecVelocity + mt::Vector3{.y = m_fGravity * m_fMass * seconds};
    m_pShellEffect->Place(position, mt::DirectionToAngles(velocity));
}

// The amount is not scaled by m_fPower, and the direction is that of m_angles, which neither
// gravity nor homing turns.
void Bullet::FillDamage(eg::Damage& damage) {
    damage.type = m_uiDamageType;
    damage.amount = m_fDamage;
    damage.direction = m_angles;
    damage.source = this;
    damage.issuer = m_issuer;
}

}  // namespace mvx
