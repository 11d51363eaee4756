/*
 * Hands each think to the shared mover and saves nothing.
 */
#include "monsters/kinds/monster.h"

#include "monsters/monster_mover.h"

namespace mvx_monster {

void Monster::Think(BotControlRecord& record) { Mover().Move(record); }

}  // namespace mvx_monster
