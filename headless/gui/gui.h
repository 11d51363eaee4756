#pragma once

#include "engine/gui.h"

namespace headless {

/// What a screen would show of the overlay.
struct GuiState {
    float cursorWidth = 0;
    float cursorHeight = 0;
    u32 screensRendered = 0;
    u32 systemOverlaysRendered = 0;
    std::map<u32, com::qjstring> debugLines;  ///< As of the last system overlay.
};

const GuiState& GetGuiState();
void ResetGuiState();

}  // namespace headless
