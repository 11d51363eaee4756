#pragma once

#include <memory>

#include "engine/kernel/bullet_base.h"
#include "engine/kernel/effects.h"
#include "weapons/mask_skipper.h"

namespace mvx {

/// A projectile on a ballistic path. The material of each thing that it meets decides whether it is touched,
/// and whether the bullet goes through. Its script class, of "ActorClasses", hears "OnHit" and "OnHit2" when it
/// is stopped, and "OnTimeOut" when it never is.
class Bullet : public eg::BulletBase {
public:
    QJ_REFLECTED_ENTITY;

    void BinarySerialize(io::MemArchive& archive) override;
    void TimeTick() override;
    /// Starts the path again from "origin"; it keeps its power and its last hit.
    void OnUpdateProperties(bool heavy) override;
    /// Goes on from where it was saved.
    void OnAfterLoading() override;

    const com::qjstring& GetPHMaterial() const override { return m_sPHMaterial; }
    void FillDamage(eg::Damage& damage) override;

    /// True: it stops here. `motion` is its direction, of any length.
    virtual bool ProcessHit(const wgd::WGIntersectPoint& hit, const mt::Vector3& motion);
    /// One step, up to the clock time `now`. True: it is finished.
    virtual bool Fly(float now);

    /// Whether a hit on that material counts. `label` opens the error line where there is no material.
    static bool CheckHitMaterial(const wgd::WGIntersectPoint& hit, const char* label);

protected:
    /// The clock of all bullets, in seconds.
    static float Now();

    /// How far its velocity and gravity take it in that time.
    mt::Vector3 GetDisplacement(float seconds) const;
    bool HasTimedOut(float now) const { return m_fStartTime + m_fLiveTime < now; }
    eg::WGActorIDnMaskSkipper MakeFilter() const;
    /// Turns the effect along the velocity that gravity has left after `seconds`.
    void PlaceShellEffect(const mt::Vector3& position, float seconds);

    template <class... Args>
    void CallScript(const char* handler, const Args&... args) {
        if (m_pLuaLink)
            m_pLuaLink->CallHandler(handler, args...);
    }

    mt::Vector3 m_vecOrigin;
    float m_fStartTime = 0;  ///< When it is at `m_vecOrigin`.
    float m_fSpeed = 0;
    eg::EntityRef m_issuer;       ///< Who fired; it cannot hit them.
    mt::Vector3 m_vecVelocity;    ///< At `m_vecOrigin`.
    float m_fLastFlightTime = 0;  ///< Seconds after the start that its last step reached.

private:
    void LinkScriptClass();
    void StartShellEffect();
    bool ProcessHitsAlong(const mt::Vector3& from, const mt::Vector3& motion);
    mt::Vector3 Push(ph::DBodyAbstr& body, const wgd::WGIntersectPoint& hit, const mt::Vector3& direction) const;
    bool TryToPenetrate(const WGPhysMaterial& material);
    void ReportHit(const wgd::WGIntersectPoint& hit, const mt::Vector3& direction, const mt::Vector3& impulse);

    mt::Angles m_angles;
    u32 m_uiDamageType = 0;
    float m_fMass = 0;  ///< Scales its impulse, and its gravity too.
    com::qjstring m_sPHMaterial;
    float m_fDamage = 0;
    float m_fLiveTime = 0;  ///< Seconds; with 0 it never moves.
    com::qjstring m_sShellEffect;
    float m_fGravity = 0;  ///< Positive is up.
    com::qjstring m_sSubclassName;

    fpp<eg::Effect> m_pShellEffect;  ///< Flies along with it.
    eg::EntityRef m_lastHit;         ///< Not to be hit twice running.
    float m_fPower = 1;              ///< What the materials on its way have left of it.
    std::unique_ptr<lua::ObjectTableLink> m_pLuaLink;
};

}  // namespace mvx
