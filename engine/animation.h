#pragma once

#include "engine/animation/anim_controller.h"
#include "engine/animation/anim_flags.h"
#include "engine/animation/anim_state.h"
#include "engine/animation/animated_mesh.h"
#include "engine/animation/bot_item.h"
#include "engine/animation/mesh_model.h"
#include "engine/animation/rag_doll.h"
#include "engine/animation/weapon_animation.h"
#include "engine/animation/weapon_state_machine.h"
