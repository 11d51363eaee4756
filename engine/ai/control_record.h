#pragma once

#include "binding/math/vector3.h"

/// What the AI wants of a bot in one step. The bot and its parts may change it on its way.
struct BotControlRecord {
    mt::Vector3 movePoint;
    mt::Vector3 aimPoint;
    mt::Vector3 moveDirection;  ///< A tenth of it is added to `movePoint`.
    float speedRequest = 0;     ///< 0: stand; above 0.5: run.
    float aimRequest = 0;
    float attackRequest = 0;  ///< Above 0: attack.
    float jumpMinRange = -1;
    float jumpMaxRange = -1;
    u32 jumpMode = 0;  ///< 0: no jump; 1: only within the two ranges; more: at any range.
    bool flying = false;

    void Clear() { *this = {}; }
};
