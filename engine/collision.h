#pragma once

#include "engine/collision/cd_engine.h"
#include "engine/collision/contacts.h"
#include "engine/collision/phantom.h"
