#pragma once

#include <memory>

#include "engine/gui.h"

namespace eg {

/// Draws the overlay once a frame: the scripted HUD, then the menu screens, then the system information.
class MorviGUIManager final : public GUIManagerAbstr {
public:
    MorviGUIManager();
    ~MorviGUIManager() override;

    void Render() override;
    void RenderSystem() override { m_systemGui.Render(); }
    void UpdateDebugMessage(u32 line, const com::qjstring& text) override {
        m_systemGui.UpdateDebugMessage(line, text);
    }

    void AttachListener(gui::Listener& listener) override { listener.OnAttachGUI(GetGUI()); }
    void DetachListener(gui::Listener& listener) override { listener.OnDetachGUI(GetGUI()); }
    void Serialize(io::MemArchive& /*archive*/) override {}
    gui::DUDAVAbstr* GetGUI() override { return m_pScreens.get(); }

private:
    struct Releaser {
        void operator()(gui::DUDAVAbstr* screens) const { screens->Release(); }
    };

    void ResetRenderer();
    void RenderHud();
    void RenderScreens();

    std::unique_ptr<gui::DUDAVAbstr, Releaser> m_pScreens;  ///< Null if the GUI library made none.
    fpp<r::Renderer2D> m_renderer2D;
    SystemGUI m_systemGui;
};

}  // namespace eg
