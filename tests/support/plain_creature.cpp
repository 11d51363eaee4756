/*
 * Registers the class by name, with `Creature2`'s table as its parent and a factory for spawning
 * it.
 */
#include "tests/support/plain_creature.h"

const meta::Table PlainCreature::m_classMetaData{"PlainCreature",
                                                 sizeof(PlainCreature),
                                                 &mvx::Creature2::m_classMetaData,
                                                 {eg::EntityFactoryAddress<PlainCreature>()}};
