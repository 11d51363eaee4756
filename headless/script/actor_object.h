#pragma once

#include <utility>
#include <vector>

#include "engine/kernel/entity.h"

// An entity's one script object. A key is sought among what scripts have stored in it, then among the script
// fields and methods of its C++ class, then in its script class.
namespace headless {

/// The object's user values.
enum ActorPart : int {
    ACTOR_STORAGE = 1,   ///< The table of what scripts have stored, and of the methods that they have used.
    ACTOR_SCRIPT_CLASS,  ///< A table, or nil.
    ACTOR_MEMBERS,       ///< The methods and script fields of its C++ class, by name.
};

bool HasActorObject(const eg::Entity& entity);
/// Makes it on first use. False, with nothing pushed, if the entity is being destroyed.
bool PushActorObject(lua_State* state, eg::Entity& entity);
/// The same for its storage.
bool PushActorStorage(lua_State* state, eg::Entity& entity);
/// From now on the object stands for an actor that is gone.
void ReleaseActorObject(eg::Entity& entity);

/// Whether the value is an actor's object, even that of one that is gone.
bool IsActorObject(lua_State* state, int index);
/// Null for any other value, and for an actor that is gone.
eg::Entity* ToEntity(lua_State* state, int index);

/// Keeps the objects of all present actors, to give them to successors with the same ids.
class KeptActorObjects {
public:
    KeptActorObjects();
    KeptActorObjects(const KeptActorObjects&) = delete;
    KeptActorObjects& operator=(const KeptActorObjects&) = delete;
    ~KeptActorObjects();

    void GiveBack();

private:
    std::vector<std::pair<u32, int>> m_objects;  ///< Entity id, reference in the registry.
};

}  // namespace headless
