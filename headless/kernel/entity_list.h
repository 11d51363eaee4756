#pragma once

#include "engine/kernel/entity.h"

// The kernel's own side of the list of entities.
namespace headless {

/// No actor has this id or a higher one.
constexpr u32 SAVED_ID_LIMIT = 0x40000000;

/// Lists an entity that is being constructed, and returns its id.
u32 ListEntity(eg::Entity& entity);
void UnlistEntity(const eg::Entity& entity);
/// Closes the gaps if there are many. No walk may be under way.
void TidyEntityList();

/// The next entity to be constructed gets this id, which must be free.
void ExpectEntityId(u32 id);
/// New entities get higher ids than this, as long as there are any.
void ReserveEntityIds(u32 highest);

/// The entity and all below it, each parent before its children.
std::vector<eg::Entity*> GetFamily(eg::Entity& root);

}  // namespace headless
