/*
 * Serves as a renderer that draws nothing and writes down the GUI, offsets and coordinate space it
 * is handed in one shared state. StartRenderer resets that state and publishes the renderer
 * through the engine's global pointer. StopRenderer lets go of the renderer but leaves the state
 * readable.
 */
#include "headless/kernel/renderer.h"

#include "headless/animation/smd_mesh.h"

fpp<r::Renderer> eg::g_pRenderer;

namespace headless {
namespace {

RendererState s_state;

class Renderer2D final : public r::Renderer2D {
public:
    void SetOffsets(float left, float top, float right, float bottom) override {
        s_state.offsets[0] = left;
        s_state.offsets[1] = top;
        s_state.offsets[2] = right;
        s_state.offsets[3] = bottom;
    }
    void SetCoordinateSpace(float width, float height) override {
        s_state.width = width;
        s_state.height = height;
        // Counts calls rather than changes, so setting the same size twice adds 2.
        ++s_state.coordinateSpacesSet;
    }
};

class Renderer final : public r::Renderer {
public:
    fpp<r::Renderer2D> Get2DRenderer() override { return m_renderer2D; }
    void AttachGUI(gui::DUDAVAbstr* gui) override { s_state.gui = gui; }
    fpp<r::SmdMesh> CreateSmdMesh(const com::qjstring& model, const com::qjstring& /*skin*/) override {
        return SmdMesh::Create(model);
    }

private:
    fpp<r::Renderer2D> m_renderer2D = new Renderer2D;
};

}  // namespace

const RendererState& GetRendererState() { return s_state; }

void StartRenderer() {
    s_state = {};
    eg::g_pRenderer = new Renderer;
}

void StopRenderer() { eg::g_pRenderer = {}; }

}  // namespace headless
