#pragma once

#include "engine/kernel/services.h"

// The services that the module registers. The engine calls these when it starts and when it stops.

eg::Services::InitResult CreateActorManagerService();
void DestroyActorManagerService();

eg::Services::InitResult CreateTeamServerService();
void DestroyTeamServerService();

eg::Services::InitResult CreateGUIManagerService();
void DestroyGUIManagerService();
