// Where a weapon's shots start and where they point. The script spawns the projectiles itself.

#include "engine/geometry/tracer.h"
#include "engine/kernel/managers.h"
#include "player/armed_creature.h"
#include "weapons/processor.h"
#include "weapons/weapon.h"

namespace mvx {

void Weapon::GetFireDesc(const lua::ParameterTableLink& table) const {
    const FireDesc shot = DescribeShot();
    lua::SetTableValue(table, "v_origin", shot.origin);
    lua::SetTableValue(table, "a_angles", shot.angles);
}

Weapon::FireDesc Weapon::DescribeShot() const {
    WProcessor* processor = GetMainProcessor();
    if (!processor)
        return {};
    const mt::Vector3 muzzle = processor->GetPivotTransform(m_sFirePivot).GetTranslation();
    if (!IsHeldByHero())
        return {muzzle, m_pOwner->GetAngles()};
    // A retracted weapon's muzzle may be inside the wall.
    if (eg::g_pClient && eg::g_pClient->IsViewDetached())
        return {m_bRetractionIsOn ? m_pOwner->GetEyePos() : muzzle, m_pOwner->GetAngles()};
    if (m_bZoomed || m_bRetractionIsOn)
        return {m_pOwner->GetCameraPosition(), m_pOwner->GetCameraAngles()};
    return {muzzle, AimAtCrosshair(muzzle)};
}

/// Towards what the centre of the view rests on; with nothing there, parallel to the view.
mt::Angles Weapon::AimAtCrosshair(const mt::Vector3& muzzle) const {
    constexpr float AIM_RANGE = 1000;
    const mt::Vector3 ray = mt::AnglesToDirection(m_player1stviewDir) * AIM_RANGE;
    const eg::WGActorLookFilter filter(m_pOwner);
    wgd::WGIntersectPoint hit;
    if (!wgd::WGEngine::Get().DirRayPickShort(m_player1stviewOrigin, ray, &hit, &filter))
        return m_player1stviewDir;
    return mt::DirectionToAngles(hit.point - muzzle);
}

void Weapon::AddRecoil(const mt::Angles& kick) {
    if (m_pOwner)
        m_pOwner->AddRecoil(kick);
}

}  // namespace mvx
