#pragma once

// What the source file of nearly every kind needs.

#include "binding/archive.h"
#include "binding/math/random.h"
#include "engine/ai/to_ai.h"
#include "engine/animation/mesh_model.h"
#include "engine/kernel/base_creature.h"
#include "engine/runtime/console.h"
#include "monsters/monster.h"
#include "monsters/monster_body.h"
#include "monsters/monster_mover.h"

namespace mvx_monster {

/// The entity of a brain is always a creature.
inline eg::BaseCreature& CreatureOf(mvx::IMvxMonsterClient& client) {
    return static_cast<eg::BaseCreature&>(*client.GetEntity());
}

/// Where the bot's angles point.
inline mt::Vector3 HeadingOf(mvx::IMvxMonsterShare& bot) { return mt::AnglesToDirection(bot.GetShareAngles()); }

inline bool IsWithin(const RelationRecord* relation, u8 rangeClass) {
    return relation && relation->GetRangeClass() <= rangeClass;
}

/// In radians.
inline float RandomTurn() { return mt::g_Rnd.Between(0, mt::TWO_PI); }

inline mt::Vector3 TurnAboutVertical(const mt::Vector3& v, float radians) {
    return mt::RotateAboutAxis(v, mt::Vector3::x0y1z0, radians);
}

}  // namespace mvx_monster
