#pragma once

#include "engine/physics/body.h"
#include "engine/physics/creep_body.h"
#include "engine/physics/moving_body.h"
#include "engine/physics/person_body.h"
#include "engine/physics/rigid_engine.h"
