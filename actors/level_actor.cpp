/*
 * Registers the level class with the metadata system. Its table chains to BaseLevel's, and adds
 * the entity factory and the name "level", which the sensor and teleporter tables list as a
 * parent.
 */
#include "actors/level_actor.h"

#include "engine/kernel/class_items.h"

namespace eg {

const meta::Table LevelActor::m_classMetaData{"LevelActor",
                                              sizeof(LevelActor),
                                              &BaseLevel::m_classMetaData,
                                              {
                                                  ActorClassInfo("level", ".\\mvx_a_level"),
                                                  EntityFactoryAddress<LevelActor>(),
                                                  meta::TypedValue(STR_META_ACTOR_EDITOR_NAME, "level"),
                                              }};

}  // namespace eg
