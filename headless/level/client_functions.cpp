// What a level script can do in the player's place: give input, and look through the camera.

#include "headless/level/functions.h"
#include "headless/level/options.h"
#include "headless/shooter/client.h"

namespace headless {
namespace {

int Set(lua_State* state) {
    const Options options(state, 1, {"forward", "side", "up", "yaw", "pitch", "buttons"});
    // The input is built whole from this one table. An option that is left out takes the default
    // for its type and is not carried over from the call before.
    SetInput({.forwardMove = options.Get<float>("forward"),
              .sideMove = options.Get<float>("side"),
              .upMove = options.Get<float>("up"),
              .yawDelta = options.Get<float>("yaw"),
              .pitchDelta = options.Get<float>("pitch"),
              .buttons = options.Get<u32>("buttons")});
    return 0;
}

/// Nil without a hero.
int Camera(lua_State* state) {
    const CameraRecord* camera = GetCamera();
    if (!camera) {
        lua::PushNil(state);
        return 1;
    }
    // Each call fills a new table, so a script has to ask again after a wait to learn where the
    // camera is then.
    lua::CreateEmptyTable(state);
    const lua::ParameterTableLink table(state, -1);
    lua::SetTableValue(table, "position", camera->position);
    lua::SetTableValue(table, "angles", camera->angles);
    lua::SetTableValue(table, "fov", camera->fov);
    return 1;
}

// A group serves one global table, so `camera` joins the functions that others put into `level`,
// while `set` needs a group of its own.
const LevelFunctions s_levelFunctions{"level", {{"camera", Camera}}};
// The button constants sit beside `set`, as in `input.FIRE`, and supply the values for its
// `buttons` option.
const LevelFunctions s_inputFunctions{"input",
                                      {{"set", Set}},
                                      {{"FIRE", BUTTON_FIRE},
                                       {"ALT_FIRE", BUTTON_ALT_FIRE},
                                       {"USE", BUTTON_USE},
                                       {"RUN", BUTTON_RUN},
                                       {"JUMP", BUTTON_JUMP},
                                       {"DUCK", BUTTON_DUCK}}};

}  // namespace
}  // namespace headless
