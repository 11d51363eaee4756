/*
 * Turns orders and the urge to chase into the movement part of the control record. A stay comes
 * before an order, and an order before the chase. Strafe, Retreat, GoTo and MoveRelativeEnemy just
 * store an order, replacing the one before without an event; DecideMove carries it out step by
 * step through FollowOrder and HeadFor, until EndOrder reports how it went.
 */
#include "engine/animation/bot_item.h"
#include "headless/ai/ai_bot.h"
#include "headless/ai/countdown.h"
#include "headless/ai/navigation.h"

namespace headless {
namespace {

// Twice the walk is a run, which is how a bot hurries.
constexpr float WALK = 0.5f;
constexpr float RUN = 1;

constexpr u32 JUMP_WITHIN_RANGES = 1;
constexpr u32 JUMP_AT_ANY_RANGE = 2;
constexpr float HELD_UP_SPEED_RATIO = 2;  ///< Of the commanded speed to the real one.
constexpr float PROBE_LENGTH = 0.5f;

// Takes a level front of unit length and gives the same: (0, 0, 1) becomes (1, 0, 0).
mt::Vector3 RightOf(const mt::Vector3& front) { return mt::Cross(mt::Vector3::x0y1z0, front); }

}  // namespace

void AIBot::DecideMove(u32 step, ai::IFromAI& body, BotControlRecord& record) {
    // Its own place as the goal means standing still, which holds unless HeadFor sets another.
    record.movePoint = GetCreature().GetOrigin();
    if (CountDown(m_uiStayLeft, step))
        m_uiEvents |= AIEventRecord::DONE_BEHAVIOR;
    // An order is kept during a stay, and its time does not run, since FollowOrder is what counts
    // it down.
    if (m_uiStayLeft != 0 || !Has(MOVE))
        return;
    if (m_order.goal != Order::Goal::NONE)
        FollowOrder(step, body, record);
    else if (Has(THINK) && GetEnemy())
        Chase(body, record);
}

void AIBot::FollowOrder(u32 step, ai::IFromAI& body, BotControlRecord& record) {
    const bool toPlayer = m_order.goal == Order::Goal::PLAYER;
    const eg::BaseCreature* player = GetPotentialEnemy();
    // The countdown stands first so that it runs in each step of the order. Time is checked before
    // arrival, so an order that runs out on the spot still ends as a problem.
    if (CountDown(m_order.timeLeft, step) || (toPlayer && !player))
        return EndOrder(AIEventRecord::PROBLEM_POSITION);

    const mt::Vector3 goal = toPlayer ? player->GetOrigin() : m_order.point;
    // Height is left out, so a bot right below its goal has arrived.
    if ((goal - GetCreature().GetOrigin()).Horizontal().Length() <= m_order.arrivalRadius)
        return EndOrder(AIEventRecord::MOVE_DONE);
    HeadFor(goal, m_order.run, m_order.jump, body, record);
}

void AIBot::EndOrder(u32 events) {
    m_uiEvents |= events | AIEventRecord::DONE_BEHAVIOR;
    CancelMove();
}

void AIBot::Chase(ai::IFromAI& body, BotControlRecord& record) const {
    const ai::IAIWeaponItem* weapon = body.GetWeaponItem();
    const float reach = weapon ? weapon->GetMaxRange() : 0;
    // A reach of 0, as without a weapon, sets no limit. With a reach of 3 and the hero 4 away, the
    // bot goes on even at close range.
    const bool outOfReach = reach > 0 && ToHero().GetDistance() > reach;
    if (ToHero().GetRangeClass() <= RelationRecord::RANGE_CLOSE && ToHero().IsVisible() && !outOfReach)
        return;

    mt::Vector3 goal = GetEnemy()->GetOrigin();
    // At a distance of 10 it heads for a point 10 to the right of the enemy, which on level ground
    // is 45 degrees off the blocked line.
    if (Has(ENCIRCLEMENT) && m_bFriendInTheWay)
        goal += RightOf(GetFront()) * ToHero().GetDistance();
    HeadFor(goal, true, true, body, record);
}

void AIBot::HeadFor(const mt::Vector3& point, bool run, bool jump, ai::IFromAI& body, BotControlRecord& record) const {
    const mt::Vector3 way = point - GetCreature().GetOrigin();
    // This also catches finite points so far off that the square overflows. The record then keeps
    // the bot where it is.
    if (!std::isfinite(way.LengthSquared()))
        return;
    record.movePoint = point;
    record.moveDirection = way.Horizontal().Normalized();
    record.speedRequest = run ? RUN : WALK;
    if (jump)
        record.jumpMode = NeedsLeap(way, body) ? JUMP_AT_ANY_RANGE : JUMP_WITHIN_RANGES;
}

bool AIBot::NeedsLeap(const mt::Vector3& way, ai::IFromAI& body) const {
    const smd::QJSmdBotItem* item = GetCreature().GetBotItemOwner();
    if (!m_perception.HasJustLooked() || !item || !item->HasFlag(smd::QJSmdBotItem::JUMPS))
        return false;
    // The probe ahead is made last, and only for a bot that moves at less than half the speed it
    // was told to.
    return way.y > Navigator::HIGHEST_STEP || (body.GetBodySpeedRatio() > HELD_UP_SPEED_RATIO &&
                                               !body.CheckBodyStep(way.Horizontal().Normalized() * PROBE_LENGTH));
}

mt::Vector3 AIBot::GetFront() const {
    const mt::Vector3 toHero = GetPotentialEnemy() ? ToHero().GetDirection().Horizontal() : mt::Vector3{};
    // A hero straight above or below has no level direction, which could not be normalized, so the
    // creature's yaw serves then too.
    return toHero != mt::Vector3{} ? toHero.Normalized()
                                   : mt::AnglesToDirection({.yaw = GetCreature().GetAngles().yaw});
}

void AIBot::GoTo(bool run, bool jump, float distance) {
    // With no time limit, this order lasts until the bot arrives, the hero is gone, or it is
    // cancelled or replaced.
    m_order = {.goal = Order::Goal::PLAYER, .arrivalRadius = distance, .run = run, .jump = jump};
}

bool AIBot::Strafe(float distance, const ai::BotMoveDesc& how) {
    return OrderMoveBy(RightOf(GetFront()) * distance, how);
}

bool AIBot::Retreat(float distance, const ai::BotMoveDesc& how) { return OrderMoveBy(GetFront() * -distance, how); }

void AIBot::MoveRelativeEnemy(float degrees, float distance) {
    const eg::BaseCreature* enemy = GetPotentialEnemy();
    if (!enemy)
        return;
    // The bearing starts from the hero's side that faces the bot: 0 degrees keeps the bot on its
    // side, 180 puts it behind the hero. Unlike OrderMoveBy, this does not ask the navigator.
    const mt::Vector3 bearing = mt::RotateAboutAxis(-GetFront(), mt::Vector3::x0y1z0, degrees * mt::DEG_TO_RAD);
    const mt::Vector3 point = enemy->GetOrigin() + bearing * distance;
    if (point.IsFinite())
        OrderMoveTo(point, ai::BotMoveDesc(true, false, 0));
}

bool AIBot::OrderMoveBy(const mt::Vector3& way, const ai::BotMoveDesc& how) {
    if (!Has(MOVE) || GetCreature().IsDead())
        return false;
    const mt::Vector3 from = GetCreature().GetOrigin();
    const Navigator navigator(GetSizeClass());
    // A jumper needs footing at the end alone, a walker the whole straight way. If it is refused,
    // the current order stays.
    const bool possible =
        how.enableJump ? navigator.FindFooting(from + way).has_value() : navigator.CanWalk(from, from + way);
    if (possible)
        OrderMoveTo(from + way, how);
    return possible;
}

void AIBot::OrderMoveTo(const mt::Vector3& point, const ai::BotMoveDesc& how) {
    m_order = {.goal = Order::Goal::POINT,
               .point = point,
               .arrivalRadius = how.arrivalRadius,
               .timeLeft = mt::ToMilliseconds(how.failDelay),
               .run = how.fastestSpeed,
               .jump = how.enableJump};
}

}  // namespace headless
