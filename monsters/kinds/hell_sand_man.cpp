/*
 * Gives the body one level of motion at construction, the bot's heading times its walk speed, and
 * never commands it again. Thinking just requests an attack while the potential enemy is within
 * middle range.
 */
#include "monsters/kinds/hell_sand_man.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {

HellSandMan::HellSandMan(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client), m_vecVelocity(HeadingOf(Bot()) * BotItem().GetWalkSpeed()) {
    Body().MoveBody(m_vecVelocity);
}

void HellSandMan::Think(BotControlRecord& record) {
    if (IsWithin(AI().GetRelationTo(AI().GetPotentialEnemy()), RelationRecord::RANGE_MIDDLE))
        record.attackRequest = 1;
}

void HellSandMan::BinarySerialize(io::MemArchive& archive) { archive.Transfer(m_vecVelocity); }

}  // namespace mvx_monster
