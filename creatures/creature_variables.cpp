/*
 * Defines the console variables for the camera lens and for the length of the ground probe; cl_fov
 * alone names no default here.
 */
#include "creatures/creature_variables.h"

namespace mvx {

const rtl::QJBBVar cl_fov{"cl_fov"};
const rtl::QJBBVar cl_fZNear{"cl_fZNear", "0.12", "N", "Near plane for player camera"};
const rtl::QJBBVar cl_fZFar{"cl_fZFar", "1200.0", "N", "Far plane for player camera"};
const rtl::QJBBVar mc_step_down_pick_lenght{"mc_step_down_pick_lenght", "0.4", "D",
                                            "Moving on ground footstep pick length"};

}  // namespace mvx
