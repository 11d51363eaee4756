#pragma once

#include "engine/physics/body.h"
#include "engine/physics/person_body.h"
