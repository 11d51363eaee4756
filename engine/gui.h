#pragma once

#include <map>

#include "binding/math/vector3.h"
#include "engine/kernel/renderer.h"

namespace io {
class MemArchive;
}
namespace eg {
class SoundManager;
}
class QJChunk;

namespace gui {

/// The GUI library's manager: the menu screens.
class DUDAVAbstr {
public:
    virtual void ConfigureGUI(float cursorWidth, float cursorHeight) = 0;
    virtual void RenderScreens() = 0;
    /// Destroys it.
    virtual void Release() = 0;

protected:
    ~DUDAVAbstr() = default;
};

/// May be null.
DUDAVAbstr* CreateGUIManager(const fpp<r::Renderer>& renderer, eg::SoundManager* sounds, const QJChunk* layout);

/// Whatever adds to the menu screens. What it is handed may be null.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void OnAttachGUI(DUDAVAbstr* gui) = 0;
    virtual void OnDetachGUI(DUDAVAbstr* gui) = 0;
};

}  // namespace gui

namespace eg {

/// Shows numbered lines of debug text.
class DebugTraceMessageTarget {
public:
    virtual ~DebugTraceMessageTarget() = default;

    virtual void UpdateDebugMessage(u32 line, const com::qjstring& text) = 0;
};

/// Describes, on lines 0 to 2, what lies along a ray.
void PrintDebugTrace(DebugTraceMessageTarget& target, const mt::Vector3& from, const mt::Vector3& ray);

/// The overlay of system information.
class SystemGUI final : public DebugTraceMessageTarget {
public:
    explicit SystemGUI(const fpp<r::Renderer2D>& renderer) : m_renderer(renderer) {}

    void UpdateDebugMessage(u32 line, const com::qjstring& text) override;
    void Render();

private:
    fpp<r::Renderer2D> m_renderer;
    std::map<u32, com::qjstring> m_lines;
};

/// The game's 2D overlay, which it provides as the service "GUIManager".
class GUIManagerAbstr : public DebugTraceMessageTarget {
public:
    /// Once a frame.
    virtual void Render() = 0;
    /// The system overlay alone.
    virtual void RenderSystem() = 0;
    virtual void AttachListener(gui::Listener& listener) = 0;
    virtual void DetachListener(gui::Listener& listener) = 0;
    virtual void Serialize(io::MemArchive& archive) = 0;
    virtual gui::DUDAVAbstr* GetGUI() = 0;
};

extern GUIManagerAbstr* g_pGUIManager;

}  // namespace eg
