/*
 * Runs one bot for one step: it perceives, decides on aim, attack and movement, writes these into
 * a control record and hands that to its creature. What happens on the way gathers as bits in
 * m_uiEvents, to which perception, damage, attack and movement add, and which ReportEvents empties
 * once the thinking is done. The hero that perception holds is the sole possible enemy, and the
 * ENEMY flag decides whether the bot takes it as one.
 */
#include "headless/ai/ai_bot.h"

#include "binding/archive.h"
#include "engine/runtime/console.h"
#include "headless/ai/ai_manager.h"
#include "headless/ai/navigation.h"

namespace headless {
namespace {

const rtl::QJBBVar ai_enable("ai_enable", "1", "D", "Let the bots think and move");
const rtl::QJBBVar ai_log_events("ai_log_events", "0", "D", "Log the events that the AI sends to bots");

}  // namespace

AIBot::AIBot(const com::qjstring& name, eg::BaseCreature& creature)
    : m_sName(name), m_creature(&creature), m_perception(creature) {}

// The creature gets a record in every step, but an untouched one while the bot is frozen, dead or
// without a body, or the AI is off. Events that come in meanwhile, such as damage, stay in
// m_uiEvents until it thinks again.
void AIBot::Step(u32 step) {
    eg::BaseCreature& creature = GetCreature();
    ai::IFromAI* body = creature.GetFromAI();
    BotControlRecord record;
    if (body && ai::IsAIEnabled() && !IsFrozen() && !creature.IsDead()) {
        Think(step, *body, record);
        ReportEvents(*body);
        ReportApproach(*body);
        ReportPlayerRange(*body);
    } else {
        // After such a break the weapon must again read as reloaded in two thinking steps before
        // the bot attacks.
        m_bWasReloaded = false;
    }
    creature.ApplyAIInput(record);
}

void AIBot::Think(u32 step, ai::IFromAI& body, BotControlRecord& record) {
    // Perception goes first, since the decisions below use both what it sees and the event bits
    // that it returns.
    m_uiEvents |= m_perception.Update(step, Has(ENEMY));
    const ai::IAIWeaponItem* weapon = body.GetWeaponItem();
    // The search through the other bots is repeated just after a fresh look, and its answer holds
    // until the next one.
    if (m_perception.HasJustLooked()) {
        const bool matters = Has(ENCIRCLEMENT) || (weapon && weapon->IsActive());
        m_bFriendInTheWay = matters && GetEnemy() && IsFriendInTheWay();
    }
    Aim(record);
    if (weapon)
        DecideAttack(*weapon, record);
    DecideMove(step, body, record);
}

void AIBot::ReportEvents(ai::IFromAI& body) {
    // Emptied before the calls below, so that an event raised while the creature answers them
    // waits for the next step instead of being lost.
    const u32 events = std::exchange(m_uiEvents, 0);
    if (events == 0)
        return;
    if (ai_log_events.IsOn())
        *rtl::g_pLog << "AI events " << com::va("0x%x", events) << " for " << m_sName << endl << body.PrintScreenPos();
    if (events & AIEventRecord::ENEMY_DETECTED_ON)
        body.OnPlayerDiscovered(ToHero().GetDistance());
    body.BotEvent({.mask = events});
}

void AIBot::ReportApproach(ai::IFromAI& body) {
    const bool isNear = GetPotentialEnemy() && ToHero().GetRangeClass() < RelationRecord::RANGE_FAR;
    // Told once per approach: if the hero is far, near, near, far and near in five steps, the call
    // comes in the second and the fifth.
    if (!std::exchange(m_bPlayerNear, isNear) && isNear)
        body.OnPlayerApproach(ToHero().GetDistance());
}

void AIBot::ReportPlayerRange(ai::IFromAI& body) {
    if (!m_rangeWatch.on || !GetPotentialEnemy())
        return;
    const float distance = ToHero().GetDistance();
    // Counts the limits that are reached: with 5 and 10, a distance of 3 gives 0, 5 gives 1 and 12
    // gives 2. No count equals NOT_YET, so a new subscription is answered in the first step that
    // gets here.
    const int range = (distance >= m_rangeWatch.nearDistance) + (distance >= m_rangeWatch.farDistance);
    if (std::exchange(m_rangeWatch.range, range) != range)
        body.OnPlayerRangeChanged(range);
}

void AIBot::SubscribePlayerRangeChanged(float nearDistance, float farDistance) {
    m_rangeWatch = {.on = true, .nearDistance = nearDistance, .farDistance = farDistance};
}

u32 AIBot::FindFlag(std::string_view name) {
    static constexpr std::pair<std::string_view, Flag> FLAGS[] = {
        {"Think", THINK}, {"Move", MOVE},
        {"Enemy", ENEMY}, {"FreezeByRedZone", FREEZE_BY_RED_ZONE},
        {"Brave", BRAVE}, {"Encirclement", ENCIRCLEMENT},
    };
    for (const auto& [flagName, flag] : FLAGS) {
        if (flagName == name)
            return flag;
    }
    return 0;
}

void AIBot::SetBehaviorFlag(std::string_view name, bool on) {
    m_uiFlags = on ? m_uiFlags | FindFlag(name) : m_uiFlags & ~FindFlag(name);
}

// An unknown name has no bit that could be missing, so it tests as on, while setting it changes
// nothing.
bool AIBot::TestBehaviorFlag(std::string_view name) const { return (FindFlag(name) & ~m_uiFlags) == 0; }

bool AIBot::TestState(u32 anyOf) const {
    // An order says itself whether to run; without one the bot counts as running when it has an
    // enemy.
    const bool runs = m_order.goal == Order::Goal::NONE ? GetEnemy() != nullptr : m_order.run;
    const u32 state = STATE_NEEDS_SIGHT | (runs ? STATE_PREFERS_RUNNING : 0) | (Has(ENEMY) ? STATE_ACTIVE : 0);
    return (state & anyOf) != 0;
}

eg::BaseCreature* AIBot::GetEnemy() const { return Has(ENEMY) ? m_perception.GetEnemy() : nullptr; }

const RelationRecord* AIBot::GetRelationTo(const eg::BaseCreature* other) const {
    return other && other == GetPotentialEnemy() ? &ToHero() : nullptr;
}

const RelationRecord* AIBot::GetRelationFrom(const eg::BaseCreature* other) const {
    return other && other == GetPotentialEnemy() ? &m_perception.GetRelationFromHero() : nullptr;
}

void AIBot::OnDamaged(eg::BaseCreature* attacker, float /*amount*/) {
    m_uiEvents |= AIEventRecord::OTHER;
    // Without the null check, damage from nobody would match an absent hero.
    if (attacker && attacker == GetPotentialEnemy())
        m_perception.Alert();
}

int AIBot::GetSizeClass() const {
    const ai::IFromAI* body = GetCreature().GetFromAI();
    return body ? body->GetSizeClass() : 0;
}

// Measures the straight line to the footing, not the length of a path. A point without footing
// gives 0.
float AIBot::GetReachDistance(const mt::Vector3& point) const {
    const std::optional<mt::Vector3> footing = Navigator(GetSizeClass()).FindFooting(point);
    return footing ? mt::Distance(GetCreature().GetOrigin(), *footing) : 0;
}

bool AIBot::FindWayPoint(mt::Vector3& position, const com::qjstring& name) const {
    return GetAIManager().FindWayPoint(position, name);
}

void AIBot::BinarySerialize(io::MemArchive& archive) {
    m_perception.BinarySerialize(archive);
    archive.Transfer(m_uiFlags, m_uiPortalDistance, m_bTooFar, m_uiStayLeft);
    archive.TransferEnum(m_order.goal, Order::Goal::PLAYER);
    archive.Transfer(m_order.point, m_order.arrivalRadius, m_order.timeLeft, m_order.run, m_order.jump);
    archive.Transfer(m_iRangeQuality, m_bWasReloaded, m_bFriendInTheWay, m_bCantFire, m_uiEvents, m_bPlayerNear);
    archive.Transfer(m_rangeWatch.on, m_rangeWatch.nearDistance, m_rangeWatch.farDistance, m_rangeWatch.range);
    // Such a goal could not be reached, and an order without a time limit would then keep the bot
    // from chasing.
    if (!m_order.point.IsFinite()) {
        CancelMove();
        archive.OnReadError("a bot is on its way to nowhere");
    }
}

}  // namespace headless

bool ai::IsAIEnabled() { return headless::ai_enable.IsOn(); }

// The cast is unchecked, so what is passed in must be an AIBot.
void ai::ToAI_BinarySerialize(IToAI& bot, io::MemArchive& archive) {
    static_cast<headless::AIBot&>(bot).BinarySerialize(archive);
}
