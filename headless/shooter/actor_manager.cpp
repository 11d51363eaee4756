/*
 * Keeps the list of heroes and answers which one is current: the latest in the list that still
 * exists and is registered.
 */
#include <algorithm>

#include "engine/kernel/base_creature.h"
#include "engine/shooter/framework.h"
#include "headless/kernel/entities.h"

namespace eg {

EntityManager* g_pEntityManager = nullptr;
ActorManagerAbstr* g_pActorManager = nullptr;
ActorManager* g_pActorManagerImpl = nullptr;

void ActorManager::RegisterHero(BaseCreature* hero) {
    // With the dead entries gone, Find matches nothing for a null hero, which is then ignored.
    std::erase_if(m_heroes, [](const Hero& known) { return !known.creature; });
    if (Hero* known = Find(hero))
        known->registered = true;
    else if (hero)
        m_heroes.push_back({hero});
}

void ActorManager::UnregisterHero(BaseCreature* hero) {
    // The entry keeps its place. If A and B register, and A leaves and returns, B is still the
    // hero.
    if (Hero* known = Find(hero))
        known->registered = false;
}

BaseCreature* ActorManager::GetHero() const {
    for (auto known = m_heroes.rbegin(); known != m_heroes.rend(); ++known) {
        if (known->creature && known->registered)
            return known->creature.Get();
    }
    return nullptr;
}

// The pointer holds only until the list changes.
ActorManager::Hero* ActorManager::Find(const BaseCreature* hero) {
    const auto known = std::ranges::find_if(m_heroes, [hero](const Hero& each) { return each.creature.Get() == hero; });
    return known == m_heroes.end() ? nullptr : &*known;
}

Entity* ActorManager::FindByName(const com::qjstring& name) const {
    return name.empty() ? nullptr : headless::FindEntityByName(name);
}

}  // namespace eg
