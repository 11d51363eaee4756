#pragma once

#include "engine/kernel/renderer.h"

namespace headless {

/// What the renderer has been told since it started.
struct RendererState {
    gui::DUDAVAbstr* gui = nullptr;
    float offsets[4] = {};
    float width = 0;
    float height = 0;
    u32 coordinateSpacesSet = 0;
};

const RendererState& GetRendererState();

void StartRenderer();
void StopRenderer();

}  // namespace headless
