#pragma once

#include "engine/geometry/wg_engine.h"

namespace physmat {

/// How two materials met, and how far it is heard.
struct ExtObjectHitData {
    enum class Action { IMPACT = 0, FOOTSTEP = 4 };

    eg::EntityRef source;
    Action action = Action::IMPACT;
    int priority = 100;
    float minRange = 1;
    float maxRange = 8;
    float volume = 1;
    bool byHero = false;
    bool withEffects = true;
    bool nonPositional = false;
};

/// Plays the sounds and effects that a pair of materials calls for.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    virtual void Dispatch(const wgd::WGIntersectPoint& surface, const wgd::WGIntersectPoint& striker,
                          const ExtObjectHitData& data) = 0;
};

extern Dispatcher* g_pDispatcher;

}  // namespace physmat
