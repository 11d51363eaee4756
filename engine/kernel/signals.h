#pragma once

#include <vector>

#include "binding/object_reference.h"
#include "binding/variant.h"

namespace eg {

namespace signals {
inline constexpr const char* cmd_turn_on = "cmd_turn_on";
inline constexpr const char* cmd_turn_off = "cmd_turn_off";
inline constexpr const char* cmd_banned_on = "cmd_banned_on";
inline constexpr const char* cmd_banned_off = "cmd_banned_off";
inline constexpr const char* cmd_dangerous_on = "cmd_dangerous_on";
inline constexpr const char* cmd_dangerous_off = "cmd_dangerous_off";
inline constexpr const char* evt_entered = "evt_entered";
inline constexpr const char* evt_left = "evt_left";
inline constexpr const char* evt_turn_on = "evt_turn_on";
inline constexpr const char* evt_turn_off = "evt_turn_off";
inline constexpr const char* evt_banned_on = "evt_banned_on";
inline constexpr const char* evt_banned_off = "evt_banned_off";
inline constexpr const char* evt_dangerous_on = "evt_dangerous_on";
inline constexpr const char* evt_dangerous_off = "evt_dangerous_off";
}  // namespace signals

/// A command to an actor, or a report from one.
struct Signal {
    EntityRef sender;
    const char* id = "";
    com::qjstring text{};
    std::vector<xti::variant> arguments{};
};

class MsgTarget {
public:
    /// Tells whoever listens to the signal; false if nobody does.
    bool FireEvent(const Signal& signal);
};

}  // namespace eg

namespace EGNames {
/// Stands for the class of whatever is not a level actor.
inline constexpr const char* ACN_PLAYER = "player";
}  // namespace EGNames
