#pragma once

#include <span>

#include "binding/counted_ptr.h"
#include "binding/math/shapes.h"
#include "binding/object_reference.h"

namespace mt {

/// A triangle, solid from both sides.
struct Face {
    Vector3 vertices[3];
};

}  // namespace mt

namespace cd2 {

/// An entity's solid shape in the collision world. Queries find it while it is on.
class CDPhantom : public CountedObject {
public:
    /// Each starts off, at the origin. `material` is an index for wgd::WGMatServer.
    static fpp<CDPhantom> CreateMesh(const eg::EntityRef& entity, std::span<const mt::Face> faces, int material);
    static fpp<CDPhantom> CreateBox(const eg::EntityRef& entity, const mt::Box3D& box, int material);
    static fpp<CDPhantom> CreateSphere(const eg::EntityRef& entity, const mt::Sphere3D& sphere, int material);

    void Turn(bool on);
    /// A rotation and a translation.
    void SetTransform(const mt::MatrixAf& toWorld);
    /// Gives a phantom made by `CreateBox` another size.
    void SetBox(const mt::Box3D& box);

    const eg::EntityRef& GetEntity() const;
    const mt::Box3D& GetWorldBox() const;
    int GetMaterial() const;
};

/// Chooses the phantoms that take part in a query.
class CDUserAbstr {
public:
    virtual ~CDUserAbstr() = default;

    virtual bool IsUse(const CDPhantom& phantom) const = 0;
};

}  // namespace cd2
