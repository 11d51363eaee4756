/*
 * Gives each fixed group and value pair a type of its own and one shared constant, for use
 * wherever a `QJSmdAnimModifier` is taken. The types add no data, so copying one to its base loses
 * nothing.
 */
#pragma once

#include "engine/animation/anim_state.h"

// The modifiers of direction, gait and weapon, which the animation library chooses by itself.
namespace smd {

// Group 0 holds directions, turns and idling, so a state has just one of them: FORWARD (1) and
// ROTATE_CW (5) cannot stand together. Values start at 1 because 0 in a state means none.
struct ANIM_FLAG_FORWARD final : QJSmdAnimModifier {
    ANIM_FLAG_FORWARD() : QJSmdAnimModifier("FORWARD", 0, 1) {}
};
struct ANIM_FLAG_LEFT final : QJSmdAnimModifier {
    ANIM_FLAG_LEFT() : QJSmdAnimModifier("LEFT", 0, 2) {}
};
struct ANIM_FLAG_RIGHT final : QJSmdAnimModifier {
    ANIM_FLAG_RIGHT() : QJSmdAnimModifier("RIGHT", 0, 3) {}
};
struct ANIM_FLAG_BACK final : QJSmdAnimModifier {
    ANIM_FLAG_BACK() : QJSmdAnimModifier("BACK", 0, 4) {}
};
struct ANIM_FLAG_ROTATE_CW final : QJSmdAnimModifier {
    ANIM_FLAG_ROTATE_CW() : QJSmdAnimModifier("ROTATE_CW", 0, 5) {}
};
struct ANIM_FLAG_ROTATE_CCW final : QJSmdAnimModifier {
    ANIM_FLAG_ROTATE_CCW() : QJSmdAnimModifier("ROTATE_CCW", 0, 6) {}
};
struct ANIM_FLAG_IDLE final : QJSmdAnimModifier {
    ANIM_FLAG_IDLE() : QJSmdAnimModifier("IDLE", 0, 7) {}
};
// The gait has its own group and so combines with a direction: FORWARD and RUN give 1 in group 0
// and 3 in group 2.
struct ANIM_FLAG_GO final : QJSmdAnimModifier {
    ANIM_FLAG_GO() : QJSmdAnimModifier("GO", 2, 2) {}
};
struct ANIM_FLAG_RUN final : QJSmdAnimModifier {
    ANIM_FLAG_RUN() : QJSmdAnimModifier("RUN", 2, 3) {}
};
struct ANIM_FLAG_NOWEAPON final : QJSmdAnimModifier {
    ANIM_FLAG_NOWEAPON() : QJSmdAnimModifier("NOWEAPON", 4, 1) {}
};

namespace AnimFlagModifiers {
// Being `inline`, each constant is one object across all sources that include this header.
inline const ANIM_FLAG_FORWARD FORWARD;
inline const ANIM_FLAG_LEFT LEFT;
inline const ANIM_FLAG_RIGHT RIGHT;
inline const ANIM_FLAG_BACK BACK;
inline const ANIM_FLAG_GO GO;
inline const ANIM_FLAG_RUN RUN;
inline const ANIM_FLAG_NOWEAPON NOWEAPON;
inline const ANIM_FLAG_ROTATE_CCW ROTATE_CCW;
inline const ANIM_FLAG_ROTATE_CW ROTATE_CW;
inline const ANIM_FLAG_IDLE IDLE;
}  // namespace AnimFlagModifiers

}  // namespace smd
