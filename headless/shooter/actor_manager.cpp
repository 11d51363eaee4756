#include "engine/kernel/base_creature.h"
#include "engine/shooter/framework.h"
#include "headless/kernel/entities.h"

namespace eg {

EntityManager* g_pEntityManager = nullptr;
ActorManagerAbstr* g_pActorManager = nullptr;
ActorManager* g_pActorManagerImpl = nullptr;

void ActorManager::RegisterHero(BaseCreature* hero) { m_hero.Set(hero); }

void ActorManager::UnregisterHero(BaseCreature* hero) {
    if (m_hero.Get() == hero)
        m_hero.Release();
}

BaseCreature* ActorManager::GetHero() const { return m_hero.Get(); }

Entity* ActorManager::FindByName(const com::qjstring& name) const {
    return name.empty() ? nullptr : headless::FindEntityByName(name);
}

}  // namespace eg
