/*
 * Draws nothing, but counts the render calls and records the cursor size and debug lines in one
 * shared GuiState for others to read.
 */
#include "headless/gui/gui.h"

#include "engine/runtime/console.h"

eg::GUIManagerAbstr* eg::g_pGUIManager = nullptr;

namespace {

const rtl::QJBBVar gui_screens("gui_screens", "1", "D", "Make the menu screens when the game starts");

headless::GuiState s_state;

class Screens final : public gui::DUDAVAbstr {
public:
    void ConfigureGUI(float cursorWidth, float cursorHeight) override {
        s_state.cursorWidth = cursorWidth;
        s_state.cursorHeight = cursorHeight;
    }
    void RenderScreens() override { ++s_state.screensRendered; }
    // Matches the `new` in CreateGUIManager: the object ends here, and its pointer must not be
    // used afterwards.
    void Release() override { delete this; }
};

}  // namespace

gui::DUDAVAbstr* gui::CreateGUIManager(const fpp<r::Renderer>& /*renderer*/, eg::SoundManager* /*sounds*/,
                                       const QJChunk* /*layout*/) {
    return gui_screens.IsOn() ? new Screens : nullptr;
}

// The text waits in `m_lines` and reaches the shared state at the next Render.
void eg::SystemGUI::UpdateDebugMessage(u32 line, const com::qjstring& text) { m_lines[line] = text; }

void eg::SystemGUI::Render() {
    s_state.debugLines = m_lines;
    ++s_state.systemOverlaysRendered;
}

const headless::GuiState& headless::GetGuiState() { return s_state; }

void headless::ResetGuiState() { s_state = {}; }
