#pragma once

#include "engine/ai/ai_manager.h"
#include "engine/ai/control_record.h"
#include "engine/ai/from_ai.h"
#include "engine/ai/to_ai.h"
