#pragma once

#include "binding/counted_ptr.h"
#include "binding/qjstring.h"

namespace gui {
class DUDAVAbstr;
}
namespace smd {
class QJSmdAnimController;
}

namespace r {

class Renderer2D : public CountedObject {
public:
    virtual void SetOffsets(float left, float top, float right, float bottom) = 0;
    virtual void SetCoordinateSpace(float width, float height) = 0;
};

/// A skeletal model that belongs to no creature, such as a weapon's.
class SmdMesh : public CountedObject {
public:
    virtual smd::QJSmdAnimController* GetAnimController() = 0;
};

class IShadowProjector {
public:
    virtual ~IShadowProjector() = default;

    virtual void Enable(bool on) = 0;
    virtual void SetParameters(float yawDegrees, float fade) = 0;
};

class Renderer : public CountedObject {
public:
    virtual fpp<Renderer2D> Get2DRenderer() = 0;
    /// Null detaches.
    virtual void AttachGUI(gui::DUDAVAbstr* gui) = 0;
    /// Empty for a model that it does not know.
    virtual fpp<SmdMesh> CreateSmdMesh(const com::qjstring& model, const com::qjstring& skin) = 0;
};

}  // namespace r

namespace eg {
extern fpp<r::Renderer> g_pRenderer;
}
