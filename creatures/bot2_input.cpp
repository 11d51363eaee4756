/*
 * Turns the AI's control record for a bot into what its monster acts on, and watches the enemy for
 * two script events. The requested speed passes through up to three factors before the monster
 * thinks with the record. Both watches need relation records in both directions, and their periods
 * come from SubscribeEvent.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_speed("bot2_speed", "1", "", "Bot speed multiplier");
const rtl::QJBBVar bot2_disableinput("bot2_disableinput", "0", "", "Disable input recieved from AI");
const rtl::QJBBVar bot2_footstep_ms("bot2_footstep_ms", "200", "", "special");

constexpr float HURRY = 2;
constexpr float AIM_TOLERANCE = 1;  ///< How far beside the bot the enemy's line of sight may pass.

}  // namespace

void Bot2::ApplyAIInput(BotControlRecord& record) {
    ai::IToAI* toAI = GetToAI();
    if (!m_pMonster || !toAI)
        return;
    RetimeFootSteps();
    if (toAI->IsFrozen())
        return;

    if (bot2_disableinput.IsOn())
        record.Clear();
    // The factors multiply: a request of 1 with bot2_speed at 1.5 becomes 6 for a bot that always
    // runs and must also close in.
    record.speedRequest *= bot2_speed.GetFloat();
    if (m_bAlwaysRun)
        record.speedRequest *= HURRY;

    const eg::BaseCreature* enemy = toAI->GetEnemy();
    const RelationRecord* toEnemy = toAI->GetRelationTo(enemy);
    const RelationRecord* fromEnemy = toAI->GetRelationFrom(enemy);
    if (toEnemy && fromEnemy) {
        if (MustCloseIn(*toEnemy))
            record.speedRequest *= HURRY;
        WatchForBeingSeen(*fromEnemy);
        WatchForBeingAimedAt(*toEnemy, *fromEnemy);
    }
    m_pMonster->Think(record);
}

void Bot2::RetimeFootSteps() {
    // Shifts the step already due by the change of interval: going from 200 to 300 delays it by
    // 100, while going to 150 wraps the unsigned difference, and adding that takes 50 off.
    const auto interval = static_cast<u32>(bot2_footstep_ms.GetInt());
    m_uiNextFootStep += interval - std::exchange(m_uiFootStepInterval, interval);
}

bool Bot2::MustCloseIn(const RelationRecord& toEnemy) {
    return m_sBotType != "nestling" && (GetWeapon().GetMaxRange() < toEnemy.GetDistance() || !toEnemy.IsVisible());
}

void Bot2::WatchForBeingSeen(const RelationRecord& fromEnemy) {
    if (!m_SeenByEnemy.IsOn() || !m_SeenByEnemy.Check(fromEnemy.IsVisible() && fromEnemy.IsInView()))
        return;
    LogNoticeFromAI("Player see at bot [");
    FireScriptEvent("OnSeenByEnemy");
}

void Bot2::WatchForBeingAimedAt(const RelationRecord& toEnemy, const RelationRecord& fromEnemy) {
    const auto getMiss = [&] {
        // Rounding can push the cosine past 1, which would make the root NaN. At distance 10 and
        // cosine 0.6 the miss is 10 * 0.8 = 8, too wide to count as aiming.
        const float cosine = mt::Clamp(fromEnemy.GetCosAngle(), -1, 1);
        return fromEnemy.GetDistance() * std::sqrt(1 - mt::Square(cosine));
    };
    const bool aimedAt =
        m_uiAimedMinimum != 0 && fromEnemy.IsVisible() && toEnemy.IsInView() && getMiss() < AIM_TOLERANCE;
    if (!aimedAt) {
        // The start follows the clock while the aim is off, so the difference below is the length
        // of the unbroken aim.
        m_uiAimedStart = m_uiTime;
    } else if (m_uiTime - m_uiAimedStart > m_uiAimedMinimum) {
        LogNoticeFromAI("Player aimed at bot [");
        FireScriptEvent("OnAimedByEnemy");
    }
}

}  // namespace mvx
