#pragma once

#include "binding/math/angles.h"
#include "binding/math/matrix.h"
#include "binding/math/random.h"
#include "binding/math/shapes.h"
#include "binding/math/vector3.h"
