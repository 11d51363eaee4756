/*
 * Sets up the hero and adds its own work to the shared player view. The constructor registers its
 * eyes with the client, and OnHeavyUpdate renews its place in the entity manager. TimeTick and
 * UpdateVisual run the base class first and then the harpoon, watched entities, light, floor and
 * breath.
 */
#include "player/player2.h"

#include "binding/archive.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

// Known to the console, and without effect here.
const rtl::QJBBVar pl_CheckSpawnSphere("pl_CheckSpawnSphere", "0 0 0", "D",
                                       "Check SpawnPos <fSphRad><fDistToPos><iSzClass>");
const rtl::QJBBVar dm_botBullet("dm_botBullet");
const rtl::QJBBVar dm_botExplosion("dm_botExplosion");
const rtl::QJBBVar dm_botKick("dm_botKick");

constexpr u32 USUAL_SUBSCRIPTIONS = 10;

// Breath is timed on this clock, which needs the time manager to exist.
float GetHeroSeconds() { return mt::ToSeconds(eg::g_pTimeManager->GetHeroTime()); }

}  // namespace

Player2::Player2() {
    m_kind = Kind::HERO;
    m_sName = "Player2_" + UIntToString(GetId());
    if (eg::g_pClient)
        eg::g_pClient->RegisterEyes(this, 0);
    SetContent(eg::EF_PLAYER | eg::EF_CREATURE);
    // Only spares early reallocations; it is not a limit.
    m_visibility.reserve(USUAL_SUBSCRIPTIONS);
}

void Player2::OnHeavyUpdate() {
    // Taken out before the base update and put back after it, so the manager does not hold the
    // hero meanwhile.
    if (eg::g_pEntityManager)
        eg::g_pEntityManager->UnregisterHero(this);
    PlayerView::OnHeavyUpdate();
    if (eg::g_pEntityManager)
        eg::g_pEntityManager->RegisterHero(this);
    ResetBreath(GetHeroSeconds());
}

void Player2::TimeTick() {
    PlayerView::TimeTick();
    if (m_pHarpoon)
        m_pHarpoon->Visualize();
    UpdateVisibilitySubscriptions();
}

void Player2::UpdateVisual() {
    PlayerView::UpdateVisual();
    UpdateHeadLight();
    UpdateFloor();
    UpdateBreath(GetHeroSeconds());
}

void Player2::BinarySerialize(io::MemArchive& archive) {
    // The order of these transfers is the save layout, and reading follows it too.
    PlayerView::BinarySerialize(archive);
    for (TargetKind* kind : {&m_iTargetKind, &m_iUseTargetKind, &m_iLastTargetKind})
        archive.TransferEnum(*kind, TargetKind::HIGHLIGHTED);
    archive.TransferIntPairs(m_items);
    archive.Transfer(m_fAirDeadline, m_fNextDrownTime, m_iDrownDamage, m_iDrownTotal, m_iDrownBase, m_uiDrownFlags,
                     m_bHeadUnderWater);
    archive.Transfer(m_targetEntity, m_lastTarget, m_lockTarget, m_useTarget);
}

}  // namespace mvx
