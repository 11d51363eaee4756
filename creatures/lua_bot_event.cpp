/*
 * Unpacks an AI event record into separate named flags, so that a script can read each by name
 * without handling bits. The constructor splits the mask and takes over the text, and the table
 * then publishes the members under the same names. The record is a snapshot, with no link back to
 * the event.
 */
#include "creatures/lua_bot_event.h"

#include "binding/meta/field.h"

namespace mvx {

// Each test yields the masked bits, and the conversion to bool makes any nonzero result true,
// wherever the bit lies. The tests are independent, so one event may set several flags at once.
Lua_BotEvent::Lua_BotEvent(const AIEventRecord& event)
    : EnemyVisiblyOn(event.mask & AIEventRecord::ENEMY_VISIBLY_ON),
      EnemyVisiblyOff(event.mask & AIEventRecord::ENEMY_VISIBLY_OFF),
      EnemyDetectedOn(event.mask & AIEventRecord::ENEMY_DETECTED_ON),
      EnemyDetectedOff(event.mask & AIEventRecord::ENEMY_DETECTED_OFF),
      CantFire(event.mask & AIEventRecord::CANT_FIRE),
      DoneBehavior(event.mask & AIEventRecord::DONE_BEHAVIOR),
      EnemyOverKill(event.mask & AIEventRecord::ENEMY_OVER_KILL),
      EnemyAssigned(event.mask & AIEventRecord::ENEMY_ASSIGNED),
      EnemyKilled(event.mask & AIEventRecord::ENEMY_KILLED),
      VisibleEnemyMoved(event.mask & AIEventRecord::VISIBLE_ENEMY_MOVED),
      MoveDone(event.mask & AIEventRecord::MOVE_DONE),
      AttackRangeChanged(event.mask & AIEventRecord::ATTACK_RANGE_CHANGED),
      ProblemPosition(event.mask & AIEventRecord::PROBLEM_POSITION),
      Other(event.mask & AIEventRecord::OTHER),
      Special(event.text) {}

// The null stands where a base class's table would go. A new flag needs a member, a test in the
// constructor and an entry here, or scripts will not see it.
const meta::Table Lua_BotEvent::m_classMetaData{
    "Lua_BotEvent",
    sizeof(Lua_BotEvent),
    nullptr,
    {
        meta::MakeMemberVarField("EnemyVisiblyOn", &Lua_BotEvent::EnemyVisiblyOn),
        meta::MakeMemberVarField("EnemyVisiblyOff", &Lua_BotEvent::EnemyVisiblyOff),
        meta::MakeMemberVarField("EnemyDetectedOn", &Lua_BotEvent::EnemyDetectedOn),
        meta::MakeMemberVarField("EnemyDetectedOff", &Lua_BotEvent::EnemyDetectedOff),
        meta::MakeMemberVarField("CantFire", &Lua_BotEvent::CantFire),
        meta::MakeMemberVarField("DoneBehavior", &Lua_BotEvent::DoneBehavior),
        meta::MakeMemberVarField("EnemyOverKill", &Lua_BotEvent::EnemyOverKill),
        meta::MakeMemberVarField("EnemyAssigned", &Lua_BotEvent::EnemyAssigned),
        meta::MakeMemberVarField("EnemyKilled", &Lua_BotEvent::EnemyKilled),
        meta::MakeMemberVarField("VisibleEnemyMoved", &Lua_BotEvent::VisibleEnemyMoved),
        meta::MakeMemberVarField("MoveDone", &Lua_BotEvent::MoveDone),
        meta::MakeMemberVarField("AttackRangeChanged", &Lua_BotEvent::AttackRangeChanged),
        meta::MakeMemberVarField("ProblemPosition", &Lua_BotEvent::ProblemPosition),
        meta::MakeMemberVarField("Other", &Lua_BotEvent::Other),
        meta::MakeMemberVarField("Special", &Lua_BotEvent::Special),
    }};

}  // namespace mvx
