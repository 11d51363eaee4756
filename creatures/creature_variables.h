#pragma once

#include "engine/runtime/console.h"

// The console variables that the creature shares with the player.
namespace mvx {

extern const rtl::QJBBVar cl_fov;
extern const rtl::QJBBVar cl_fZNear;
extern const rtl::QJBBVar cl_fZFar;
extern const rtl::QJBBVar mc_step_down_pick_lenght;

}  // namespace mvx
