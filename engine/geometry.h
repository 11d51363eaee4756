#pragma once

#include "engine/geometry/material_dispatcher.h"
#include "engine/geometry/materials.h"
#include "engine/geometry/tracer.h"
#include "engine/geometry/wg_engine.h"
#include "engine/geometry/world_object.h"
