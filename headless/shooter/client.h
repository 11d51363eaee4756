#pragma once

#include "engine/kernel/eyes.h"
#include "engine/kernel/managers.h"

// The client, `eg::g_pClient`: it looks through the newest registered eyes that still exist.
namespace headless {

void StartClient();
void StopClient();

/// The moves, turns and held buttons of every control command from now on.
void SetInput(const ControlCommand& input);
/// Hands the eyes this frame's command, with its time and the buttons pressed and released since the last.
void SendControlCommand();

void UpdateCamera();
/// As the last frame left it; null without eyes.
const CameraRecord* GetCamera();

}  // namespace headless
