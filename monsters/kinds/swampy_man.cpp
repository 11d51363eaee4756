/*
 * Sets the flying flag first, then lets the mover act on the record.
 */
#include "monsters/kinds/swampy_man.h"

#include "monsters/monster_body.h"
#include "monsters/monster_mover.h"

namespace mvx_monster {

void SwampyMan::Think(BotControlRecord& record) {
    record.flying = Body().IsFlying();
    Mover().Move(record);
}

}  // namespace mvx_monster
