#pragma once

#include <span>
#include <vector>

#include "binding/counted_ptr.h"
#include "binding/math/shapes.h"
#include "binding/object_reference.h"

namespace ph {
class DBodyAbstr;
}

namespace wgd {

/// Something that world picks can meet, for as long as it is on and somebody holds it. It starts off.
class WGObject : public CountedObject {
public:
    virtual const eg::EntityRef& GetEntity() const = 0;
    virtual void Turn(bool on) = 0;
    /// The body that takes the impulse of a hit. It is held weakly.
    virtual void SetCurrentSurface(ph::DBodyAbstr* body) = 0;
};

/// One oriented box. Until it has a material it is only there to be seen, and picks pass through.
class WGObb : public WGObject {
public:
    static fpp<WGObb> Create(const eg::EntityRef& entity);

    /// The cube from -1 to 1 under this transform, as with mt::Obb.
    virtual void SetTransform(const mt::MatrixAf& box) = 0;
    /// An index for WGMatServer.
    virtual void SetMaterial(int material) = 0;
};

/// A model's hit boxes.
class WGObbSet : public WGObject {
public:
    static constexpr u32 FLAG_NOT_FIRST_PERSON = 2;
    static constexpr u32 FLAG_NOT_THIRD_PERSON_IN_FIRST = 4;

    static fpp<WGObbSet> Create(const eg::EntityRef& entity);

    /// Copies the boxes, which are in the model's frame. `world` is read again by each `Vorn_Update`, so it
    /// must outlive those calls.
    virtual void Vorn_SetInfo(std::span<const mt::Obb> boxes, const mt::MatrixAf& world) = 0;
    /// One name for each box; the last serves for any further boxes.
    virtual void Vorn_SetPhysMaterials(const std::vector<com::qjstring>& names) = 0;
    virtual void Vorn_Update() = 0;

    u32 flags = 0;
};

}  // namespace wgd
