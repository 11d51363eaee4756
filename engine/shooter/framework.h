#pragma once

#include <vector>

#include "engine/kernel/managers.h"

namespace eg {

void InitializeShooterEngine(const com::qjstring& gameName, const com::qjstring& consoleTitle, bool editorMode);
void TerminateShooterEngine();

void TickShooterEngine();
void EditModeTickShooterEngine();
void VisualizeShooterEngine();
void PostTickShooterEngine();

/// Writes the registered actor classes as text; false if the file cannot be written.
bool WriteActorsInformationToDisk(const com::qjstring& fileName);

/// Finds the level's actors, and knows its hero: the newest registered one that still exists. So when a hero goes,
/// the one before it is the hero again, for the bots as for the camera. A hero keeps its place while it is
/// unregistered, as it is during a heavy update.
class ActorManager final : public ActorManagerAbstr {
public:
    void RegisterHero(BaseCreature* hero) override;
    void UnregisterHero(BaseCreature* hero) override;
    BaseCreature* GetHero() const override;
    Entity* FindByName(const com::qjstring& name) const override;

private:
    struct Hero {
        ObjectReference<BaseCreature> creature;
        bool registered = true;
    };

    Hero* Find(const BaseCreature* hero);

    std::vector<Hero> m_heroes;  ///< In the order of their first registration.
};

extern ActorManager* g_pActorManagerImpl;

}  // namespace eg
