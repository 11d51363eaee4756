#pragma once

#include "engine/runtime/console.h"
#include "engine/runtime/curves.h"
#include "engine/runtime/debug_draw.h"
#include "engine/runtime/system.h"
#include "engine/runtime/tokenizer.h"
