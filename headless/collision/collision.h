#pragma once

namespace headless {

/// The frame's stage in which trigger volumes report who came and went.
void TickVolumes();
/// Whoever asks for the collision engine after this gets a new, empty one.
void StopCollision();

}  // namespace headless
