#pragma once

#include "engine/shooter/creature_const_data.h"
#include "engine/shooter/framework.h"
#include "engine/shooter/harpoon.h"
