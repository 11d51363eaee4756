#pragma once

namespace headless {

/// How far each zone reaches beyond the one before, counted from the hero.
constexpr float ZONE_WIDTH = 40;

/// Gives each visual object that has a box its zone, finds whether it is in front of the hero's camera, and
/// tells it what has changed. Without a hero everything is in zone 0, and out of sight.
void UpdateVisibility();
/// The same for those that have no zone yet, so that what was spawned or loaded has one by its first tick.
void ZoneNewcomers();

}  // namespace headless
