#pragma once

namespace headless {

void StartPhysics();
void StopPhysics();
/// Moves the bodies through one frame, and then what rides on them.
void SimulatePhysics();

}  // namespace headless
