#pragma once

#include "binding/meta/table.h"
#include "engine/ai/from_ai.h"

namespace mvx {

/// An event of the AI, as the handler "BotEvent" gets it: a flag for each bit, and the text.
struct Lua_BotEvent : meta::Reflected {
    QJ_REFLECTED_RECORD;

    explicit Lua_BotEvent(const AIEventRecord& event = {});

    bool EnemyVisiblyOn;
    bool EnemyVisiblyOff;
    bool EnemyDetectedOn;
    bool EnemyDetectedOff;
    bool CantFire;
    bool DoneBehavior;
    bool EnemyOverKill;
    bool EnemyAssigned;
    bool EnemyKilled;
    bool VisibleEnemyMoved;
    bool MoveDone;
    bool AttackRangeChanged;
    bool ProblemPosition;
    bool Other;
    com::qjstring Special;
};

}  // namespace mvx
