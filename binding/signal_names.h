#pragma once

/// The signals that the module gives beside the engine's own, which a level script may listen to.
namespace mvx::signals {
/// The teleport has moved a creature.
inline constexpr const char* evt_teleported = "evt_teleported";
}  // namespace mvx::signals
