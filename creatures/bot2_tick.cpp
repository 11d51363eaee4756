/*
 * Advances a bot by one tick: the monster first, then the zone, the freezing, the shadow and the
 * speed scale. The zone is the portal distance held by the bot object, which UpdateVisualObject
 * sets, and it decides both which events go out and whether the AI is frozen. Freezing in turn
 * makes ApplyAIInput return before the monster thinks. The steps after the first check rely on the
 * bot object and the monster being there.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_freezezone("bot2_freezezone", "2", "",
                                   "Number of closed portals from Bot to Player, when Bot will be freezed");
const rtl::QJBBVar bot2_checkZonePickError("bot2_checkZonePickError", "0", "",
                                           "Catch situation, when bot visible, but not in green zone");
const rtl::QJBBVar bot2_debugzone("bot2_debugzone", "0", "", "Log zone changing");
const rtl::QJBBVar bot2_zone_new_notification("bot2_zone_new_notification", "1", "", "special");

// The bits of bot2_debugzone.
constexpr int LOG_ZONES = 1;
// The two bits combine, so a bot2_debugzone of 3 logs both kinds of change.
constexpr int LOG_FREEZING = 2;

// The line along which a far bot should not be seen, as heights above the feet.
constexpr float WATCHER_HEIGHT = 0.9f;
constexpr float WATCHED_HEIGHT = 0.3f;

}  // namespace

void Bot2::TimeTick() {
    Creature2::TimeTick();
    // Counted before the check below, so ticks without a zone add up even while the bot is
    // incomplete. UpdateVisualObject compares the count with bot2_unzonedticks.
    m_uiUnzonedTicks = VO_IsZoned() ? 0 : m_uiUnzonedTicks + 1;
    if (!m_pBotObject || !m_pMonster || !GetBotItem())
        return;
    UpdateMonster();
    TrackZone();
    UpdateFreeze();
    if (UpdateShadow())
        PassSpeedScale();
}

void Bot2::UpdateMonster() {
    // The time is set first because the later steps, the script events and the footsteps measure
    // by m_uiTime.
    m_uiTime = eg::g_pTimeManager->GetTime();
    m_pMonster->Update(m_uiTime);
    // Read after the monster's update, so that a move it makes in the matrix shows in this same
    // tick.
    m_vecOrigin = m_matWorld.GetTranslation();
    m_angles = mt::DirectionToAngles(m_matWorld.GetForward());
}

void Bot2::TrackZone() {
    const auto zone = static_cast<int>(m_pBotObject->GetPortalDistance());
    if (zone == m_iZone)
        return;
    if (bot2_debugzone.GetInt() & LOG_ZONES)
        *rtl::g_pLog << "Zone changed for Bot [" << GetAIName() << "] from " << m_iZone << " to " << zone << endl;
    // The base class hears of a change by one of two routes: from here while the variable is on,
    // or from the override below while it is off. Changing one condition without the other would
    // report twice or not at all.
    if (bot2_zone_new_notification.IsOn())
        Creature2::OnVisualActiveDistanceChanged(m_iZone, zone);
    // Stored before the script event, so a handler that leads back to the bot meets the new zone.
    m_iZone = zone;
    FireScriptEvent("OnZoneChanged", zone);
    // The variable is both switch and threshold: set to 3, it checks bots that enter zone 3 or a
    // higher one.
    if (bot2_checkZonePickError.IsOn() && zone >= bot2_checkZonePickError.GetInt())
        CheckZonePick();
}

void Bot2::OnVisualActiveDistanceChanged(int from, int to) {
    if (!bot2_zone_new_notification.IsOn())
        Creature2::OnVisualActiveDistanceChanged(from, to);
}

void Bot2::CheckZonePick() {
    eg::BaseCreature* watcher = GetToAI()->GetPotentialEnemy();
    if (!watcher)
        return;
    const mt::Vector3 from = watcher->GetOrigin() + watcher->GetUpVector() * WATCHER_HEIGHT;
    const mt::Vector3 to = GetOrigin() + GetUpVector() * WATCHED_HEIGHT;
    if (eg::TestTracer().TraceLook(from, to, watcher, this))
        *rtl::g_pError << "Bot in zone " << m_iZone << " is still visible\n";
}

void Bot2::UpdateFreeze() {
    ai::IToAI& toAI = *GetToAI();
    const bool wasFrozen = toAI.IsFrozen();
    // With the default of 2, zones 0 and 1 stay active and zone 2 and up freeze. A negative
    // setting becomes a huge unsigned number, which in practice turns freezing off.
    const bool frozen = m_pBotObject->GetPortalDistance() >= static_cast<u32>(bot2_freezezone.GetInt());
    toAI.SetFrozen(frozen);
    // Asks the AI again instead of using the wish above, so the body halts only if the AI really
    // is frozen.
    HaltOnFreezing(toAI.IsFrozen());
    if ((bot2_debugzone.GetInt() & LOG_FREEZING) && frozen != wasFrozen)
        *rtl::g_pLog << (frozen ? "Freezed Bot [" : "UnFreezed Bot [") << GetAIName() << "]\n";
}

void Bot2::HaltOnFreezing(bool frozen) {
    // The empty move is given once, on entering the halt; STATE_HALTED keeps later ticks from
    // repeating it.
    if (frozen && !(GetState() & STATE_HALTED))
        m_pMonster->MoveBody({});
    SetStateBits(STATE_HALTED, frozen);
}

// With no intensity set there is nothing to do and the answer is true. It is false only when an
// intensity waits for a projector that is not there, and TimeTick then leaves out the speed scale.
bool Bot2::UpdateShadow() {
    if (!m_fShadowIntensity)
        return true;
    r::IShadowProjector* projector = m_animatedMesh.GetIShadowProjector();
    if (!projector)
        return false;
    const float intensity = *m_fShadowIntensity;
    projector->Enable(intensity != 0);
    // The projector gets the complement: an intensity of 0.25 passes 0.75, and 1 or more passes 0.
    if (intensity != 0)
        projector->SetParameters(m_fShadowDirection, 1 - mt::Clamp(intensity, 0, 1));
    return true;
}

void Bot2::PassSpeedScale() {
    // The body receives the address of the bot's own field, or null when the scale is 0 or less.
    if (IMvxBaseMonsterBody* body = m_pMonster->GetBody())
        body->SetSpeedScale(m_fSpeedScale > 0 ? &m_fSpeedScale : nullptr);
}

}  // namespace mvx
