#pragma once

#include "binding/hierarchy.h"
#include "binding/math/shapes.h"
#include "binding/object_reference.h"
#include "engine/collision/phantom.h"

namespace cd2 {
class ObjMover;
}
namespace io {
class MemArchive;
}
namespace wgd {
struct WGIntersectPoint;
}

namespace ph {

/// Base of every physics body. A velocity, position or impulse that is not finite is refused.
class DBodyAbstr : public hrc::CReferable<DBodyAbstr> {
public:
    /// Hits on the body count as hits on this entity. It is set before the body gets its shape.
    void SetEntity(const eg::EntityRef& entity) { m_entity = entity; }
    const eg::EntityRef& GetEntity() const { return m_entity; }

    /// A body that is off neither moves nor blocks. It starts off. Returns whether it is on now.
    virtual bool Turn(bool on) = 0;
    virtual bool IsStaticPhantom() const { return true; }
    /// The frame that riders and attached volumes follow.
    const mt::MatrixAf& GetBasis() const { return m_basis; }
    /// Empty for a body without extent.
    virtual mt::Box3D GetBox() const { return {}; }
    virtual mt::Vector3 GetLVel() const { return {}; }

    virtual void AddImpulse(const mt::Vector3& /*impulse*/) {}
    /// No body turns, so the point makes no difference.
    void AddImpulseAtPoint(const mt::Vector3& impulse, const mt::Vector3& /*point*/) { AddImpulse(impulse); }

    /// Has a trigger volume follow the basis.
    template <class Volume>
    void AttachVolumeToBody(const fpp<Volume>& volume) {
        volume->SetStatic(IsStaticPhantom());
        volume->SetMover(GetMover());
    }
    /// Carries the volumes that are attached to the body.
    const fpp<cd2::ObjMover>& GetMover();

    virtual void SerializePhysProps(io::MemArchive& /*archive*/) {}

protected:
    void SetBasis(const mt::MatrixAf& basis);

private:
    eg::EntityRef m_entity;
    mt::MatrixAf m_basis;
    fpp<cd2::ObjMover> m_pMover;  ///< Made for the first volume.
};

/// The body that a pick met; null only if the hit has no physics owner. An owner that shows no body
/// answers with a fake surface.
DBodyAbstr* FindBodyAt(const wgd::WGIntersectPoint& hit);

/// A surface that is never simulated.
class FakeSurface final : public DBodyAbstr {
public:
    bool Turn(bool /*on*/) override { return false; }
};

/// A body that stays where its phantom is: a piece of level geometry.
class DStaticBody : public DBodyAbstr {
public:
    /// Takes the phantom's entity. `basis` is the frame for its riders.
    DStaticBody(const fpp<cd2::CDPhantom>& phantom, const mt::MatrixAf& basis);
    ~DStaticBody() override;

    bool Turn(bool on) override;
    mt::Box3D GetBox() const override { return m_pPhantom->GetWorldBox(); }
    void SerializePhysProps(io::MemArchive& archive) override;

private:
    fpp<cd2::CDPhantom> m_pPhantom;
};

/// The body of a bot that never moves.
class DStaticBot final : public DStaticBody {
public:
    DStaticBot(const mt::Obb& box, const eg::EntityRef& entity);
};

}  // namespace ph
