#pragma once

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

/// Finds the level's actors, and knows its hero.
class ActorManager final : public ActorManagerAbstr {
public:
    void RegisterHero(BaseCreature* hero) override;
    void UnregisterHero(BaseCreature* hero) override;
    BaseCreature* GetHero() const override;
    Entity* FindByName(const com::qjstring& name) const override;

private:
    ObjectReference<BaseCreature> m_hero;
};

extern ActorManager* g_pActorManagerImpl;

}  // namespace eg
