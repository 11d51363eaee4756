/*
 * Carries out what scripts ask of a bot: moves, behaviour restrictions, event subscriptions,
 * attack pauses and questions about its enemy. Most orders are passed on to the AI or the monster
 * and do nothing while that is absent. Strafe, Retreat, MoveRelativeEnemy and CancelMove first ask
 * GetForcedAnswer, so a console variable can answer in the AI's place. SubscribeEvent only stores
 * periods, which ApplyAIInput later measures against.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_debugSetBehavior("bot2_debugSetBehavior", "", "",
                                         "Log Behavior restriction (specify bot name, or '+')");
const rtl::QJBBVar bot2_disable_lua_going("bot2_disable_lua_going", "0", "", "special");

constexpr int SCRIPT_MOVE_PRIORITY = 1;

/// What a script's order to move answers while the console forbids such orders.
std::optional<bool> GetForcedAnswer() {
    if (!bot2_disable_lua_going.IsOn())
        return std::nullopt;
    // A value above 0 tells the script that its order worked, any other that it failed. The bot
    // gets no order in either case.
    return bot2_disable_lua_going.GetInt() > 0;
}

}  // namespace

void Bot2::GoTo(const com::qjstring& target, bool run, bool jump, float distance) {
    // "Player" is the one target understood; any other name is ignored without a message.
    if (target == "Player" && GetToAI())
        GetToAI()->GoTo(run, jump, distance);
}

bool Bot2::Strafe(float distance, bool fastestSpeed, bool enableJump) {
    if (const std::optional<bool> answer = GetForcedAnswer())
        return *answer;
    return GetToAI() && GetToAI()->Strafe(distance, {fastestSpeed, enableJump, SCRIPT_MOVE_PRIORITY});
}

bool Bot2::Retreat(float distance, bool fastestSpeed, bool enableJump) {
    if (const std::optional<bool> answer = GetForcedAnswer())
        return *answer;
    return GetToAI() && GetToAI()->Retreat(distance, {fastestSpeed, enableJump, SCRIPT_MOVE_PRIORITY});
}

bool Bot2::MoveRelativeEnemy(float degrees, float distance) {
    if (const std::optional<bool> answer = GetForcedAnswer())
        return *answer;
    if (m_pMonster && GetToAI())
        GetToAI()->MoveRelativeEnemy(degrees, distance);
    return false;
}

bool Bot2::CancelMove() {
    if (const std::optional<bool> answer = GetForcedAnswer())
        return *answer;
    if (!m_pMonster || !GetToAI())
        return false;
    GetToAI()->CancelMove();
    return true;
}

bool Bot2::SetBehaviorRestriction(const com::qjstring& name, bool on) {
    if (!HasMonsterOrComplain("SetBehaviorRestriction") || !GetToAI())
        return false;
    // The AI's flag is set before the broadcast below, so a part that asks the AI while handling
    // it finds the new state.
    GetToAI()->SetBehaviorFlag(name.view(), on);
    if (IsNamedBy(bot2_debugSetBehavior.GetString())) {
        *rtl::g_pLog << GetAIName() << "::SetBehaviorRestriction(" << name << " , " << (on ? "TRUE" : "FALSE")
                     << ") at time " << m_uiTime << "\n";
    }
    m_partFace.BroadcastBehaviorRestriction();
    return true;
}

void Bot2::SubscribePlayerRangeChanged(float nearDistance, float farDistance) {
    if (GetToAI())
        GetToAI()->SubscribePlayerRangeChanged(nearDistance, farDistance);
}

void Bot2::SubscribeEvent(const com::qjstring& name, float seconds) {
    // 0.5 seconds become 500. A period of 0 switches the watch off, because WatchForBeingAimedAt
    // treats a zero minimum as never aimed at.
    if (name == "AimedByEnemy")
        m_uiAimedMinimum = mt::ToMilliseconds(seconds);
    else if (name == "SeenByEnemy")
        m_SeenByEnemy.Start(mt::ToMilliseconds(seconds));
    else
        *rtl::g_pWarning << "Bot2::SubscribeEvent() bad event name " << name << "\n";
}

void Bot2::SetAttackPause(float seconds) {
    if (m_pMonster)
        m_pMonster->SetAttackPause(mt::ToMilliseconds(seconds));
}

// Reads the time the weapon still has to reload, not the pause last given to SetAttackPause.
float Bot2::GetAttackPause() { return mt::ToSeconds(GetWeapon().GetReloadRemaining()); }

bool Bot2::GetEnemyData(const ScriptTable& data) {
    const ai::IToAI* toAI = GetToAI();
    if (!m_pMonster || !toAI)
        return false;
    // A potential enemy stands in when the AI has no actual one, so a true answer does not prove
    // that the bot is fighting.
    eg::BaseCreature* enemy = toAI->GetEnemy() ? toAI->GetEnemy() : toAI->GetPotentialEnemy();
    const RelationRecord* relation = enemy ? toAI->GetRelationTo(enemy) : nullptr;
    if (!relation)
        return false;

    // Nothing has been written up to here, so a false answer leaves the script's table as it was.
    const float range = relation->GetDistance();
    lua::SetTableValue(data, "f_range", range);
    // The clamp keeps a cosine just past 1 from making acos return NaN. A cosine of 0.5 gives 60
    // degrees.
    lua::SetTableValue(data, "f_angle", std::acos(mt::Clamp(relation->GetCosAngle(), -1, 1)) * mt::RAD_TO_DEG);
    lua::SetTableValue(data, "f_heal", enemy->GetHealth());
    lua::SetTableValue(data, "r_enemy", eg::EntityRef(enemy));
    lua::SetTableValue(data, "b_visible", relation->IsVisible());
    lua::SetTableValue(data, "i_weapon_range", GetWeapon().GetRangeQuality(range));
    return true;
}

// Tests the AI's current enemy, whoever that is, and does not fall back on a potential one as
// GetEnemyData does. An enemy that cannot supply its box counts as not touching.
bool Bot2::IsIntersectPlayer() {
    const eg::BaseCreature* enemy = GetToAI() ? GetToAI()->GetEnemy() : nullptr;
    mt::Box3D enemyBox;
    return enemy && enemy->QueryBox(enemyBox) && enemyBox.Intersects(VO_GetBox());
}

}  // namespace mvx
