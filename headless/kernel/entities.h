#pragma once

#include <memory>
#include <vector>

#include "engine/kernel/entity.h"
#include "engine/kernel/managers.h"
#include "headless/kernel/walk.h"

// The level's entities. There are three sorts:
// - actors, which the level owns; those whose class has a factory are saved, and a load replaces them all;
// - fixtures, such as geometry, which the level owns too, but which are not saved and outlast a load;
// - helpers, such as body parts, which belong to whoever made them.
namespace headless {

/// Makes a new entity an actor of the level, and a child of `parent` if there is one.
void AddToLevel(std::unique_ptr<eg::Entity> entity, eg::Entity* parent = nullptr);
/// Gives a new entity whose properties are set its first update, and then `OnCreate`.
void FinishSpawning(eg::Entity& entity);

/// The next entity to be constructed is a fixture.
void ExpectFixture();

/// Fixtures are numbered on their own, so a saved reference to one holds wherever the same level is built.
template <class T, class... Args>
T& CreateFixture(Args&&... args) {
    ExpectFixture();
    auto fixture = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *fixture;
    AddToLevel(std::move(fixture));
    return result;
}

/// Null if no entity has that id.
eg::Entity* FindEntity(u32 id);
/// The oldest actor of that name, or else the oldest fixture; null if there is none.
eg::Entity* FindEntityByName(const com::qjstring& name);
/// Null without one.
eg::BaseCreature* FindHero();
/// False for null, and for an entity that is waiting to be destroyed.
bool Exists(const eg::Entity* entity);
bool IsFixture(const eg::Entity& entity);

/// All but the fixtures, oldest first. It has null gaps, and grows whenever a script spawns something.
const std::vector<eg::Entity*>& GetEntitySlots();

/// Visits those that exist, but for fixtures and for those that are made meanwhile; oldest first.
/// A visitor that calls into the game needs a GameCodeScope around the whole walk.
template <class Visitor>
void ForEachEntity(Visitor visit) {
    ForEachPresent(GetEntitySlots(), [&visit](eg::Entity& entity) {
        if (Exists(&entity))
            visit(entity);
    });
}

/// The stage of a frame in which each entity gets its `TimeTick`.
void TickEntities();

/// Destroys every actor at once, unheard by scripts. No game code may be running.
void DestroyActors();
/// The same, and the fixtures too; ids start over.
void DestroyLevel();

}  // namespace headless
