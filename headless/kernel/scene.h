#pragma once

#include <vector>

#include "engine/kernel/scene.h"

namespace headless {

/// What a screen would show of one scene object.
struct SceneItem {
    com::qjstring typeName;
    ParamMap properties;
    u32 writes = 0;  ///< Of properties, since it was made.
};

/// The scene objects that somebody holds, oldest first.
const std::vector<const SceneItem*>& GetSceneItems();

void StartScene();
void StopScene();

}  // namespace headless
