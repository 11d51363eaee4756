#pragma once

#include "binding/math/vector3.h"
#include "binding/object_reference.h"

namespace eg {

class BaseCreature;
class Eyes;

/// The game's clocks, in milliseconds. They wrap.
class TimeManager {
public:
    virtual ~TimeManager() = default;

    /// The world clock, which is "the current time" wherever no other is named.
    u32 GetTime() const { return m_uiWorldTime; }
    u32 GetHeroTime() const { return m_uiHeroTime; }
    u32 GetFrameMs() const { return m_uiFrameMs; }
    /// In seconds.
    float GetFrameTime() const { return mt::ToSeconds(m_uiFrameMs); }

protected:
    u32 m_uiWorldTime = 0;
    u32 m_uiHeroTime = 0;
    u32 m_uiFrameMs = 0;
};

class EntityManager {
public:
    virtual ~EntityManager() = default;

    virtual void RegisterHero(BaseCreature* hero) = 0;
    virtual void UnregisterHero(BaseCreature* hero) = 0;
    virtual BaseCreature* GetHero() const = 0;
};

class ActorManagerAbstr : public EntityManager {
public:
    /// The oldest entity of that name, or null.
    virtual Entity* FindByName(const com::qjstring& name) const = 0;
};

/// The engine's pool of units. The game only waits for it to exist.
class UnitManager {};

class QJGameInputManager {
public:
    void SetMouseSensitivity(float factor) { m_fMouseSensitivity = factor; }
    float GetMouseSensitivity() const { return m_fMouseSensitivity; }

private:
    float m_fMouseSensitivity = 1;
};

struct ScreenPoint {
    float x = 0;
    float y = 0;
};

/// The person at the screen.
class ClientManagerAbstr {
public:
    virtual ~ClientManagerAbstr() = default;

    /// Hands the client a creature's eyes. It looks through the hero's, and sends them its input.
    virtual void RegisterEyes(Eyes* eyes, int seat) = 0;
    /// Whether the hero is seen from outside.
    virtual bool IsViewDetached() const = 0;
    /// False for a point behind the camera.
    virtual bool ProjectToScreen(const mt::Vector3& point, ScreenPoint& onScreen) const = 0;
    virtual QJGameInputManager& GetInputManager() = 0;
};

extern TimeManager* g_pTimeManager;  ///< Never null.
extern EntityManager* g_pEntityManager;
extern ActorManagerAbstr* g_pActorManager;
extern UnitManager* g_pUnitManager;
extern ClientManagerAbstr* g_pClient;

}  // namespace eg
