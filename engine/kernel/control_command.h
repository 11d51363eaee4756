#pragma once

#include "binding/numeric.h"

constexpr u32 BUTTON_FIRE = 0x1;
constexpr u32 BUTTON_ALT_FIRE = 0x2;
constexpr u32 BUTTON_USE = 0x4;
constexpr u32 BUTTON_RUN = 0x10;
constexpr u32 BUTTON_ZOOM = 0x80;
constexpr u32 BUTTON_SPECIAL = 0x100;
constexpr u32 BUTTON_RELOAD = 0x800;
constexpr u32 BUTTON_JUMP = 0x4000;
constexpr u32 BUTTON_DUCK = 0x8000;

/// The player's input of one frame. The game only carries the numbered words that have no comment.
struct ControlCommand {
    float forwardMove = 0;
    float sideMove = 0;  ///< To the right.
    float upMove = 0;
    float yawDelta = 0;    ///< Degrees added to the yaw.
    float pitchDelta = 0;  ///< Degrees taken from the pitch.
    u32 word5 = 0;
    u32 word6 = 0;
    float word7 = 1;
    u32 buttons = 0;   ///< Held.
    u32 buttons2 = 0;  ///< Pressed in this frame.
    u32 word10 = 0;    ///< Released in this frame.
    u32 word11 = 0;
    u32 word12 = 0;
    u32 timeMs = 0;
};

static_assert(sizeof(ControlCommand) == 56, "saved as it lies in memory");
