#pragma once

#include "engine/collision/cd_engine.h"
#include "engine/collision/contacts.h"
#include "engine/collision/face.h"
#include "engine/collision/grid.h"
#include "engine/collision/mesh.h"
#include "engine/collision/obj_mover.h"
#include "engine/collision/phantom.h"
#include "engine/collision/volume.h"
