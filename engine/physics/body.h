#pragma once

#include "binding/hierarchy.h"
#include "binding/math/shapes.h"
#include "binding/object_reference.h"
#include "engine/collision/phantom.h"
#include "engine/physics/links.h"
#include "engine/physics/solver_hooks.h"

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

/// Base of every physics body; by default one that nothing moves. No body turns, so the point at which it is
/// pushed makes no difference. A velocity, position, impulse or force that is not finite is refused.
class DBodyAbstr : public hrc::CReferable<DBodyAbstr>, public PHLinker, public PHLinked, public SolverHooks {
public:
    /// Hits on the body count as hits on this entity. It is set before the body gets its shape.
    void SetEntity(const eg::EntityRef& entity) { m_entity = entity; }
    const eg::EntityRef& GetEntity() const { return m_entity; }

    /// A body that is off neither moves nor blocks. It starts off. Returns whether it is on now.
    virtual bool Turn(bool on) = 0;
    virtual bool IsStaticPhantom() const { return true; }
    /// The frame that riders and attached volumes follow.
    const mt::MatrixAf& GetBasis() const { return m_basis; }
    mt::MatrixAf GetBasisInv() const { return m_basis.Inverse().value_or(ZERO_MATRIX); }
    /// Empty for a body without extent.
    virtual mt::Box3D GetBox() const { return {}; }
    /// The same in its own frame.
    mt::Box3D GetBaseBox() const { return GetBox().Transformed(GetBasisInv()); }

    /// 0 for a body that nothing moves.
    virtual float GetMass() const { return 0; }
    float GetInvMass() const { return GetMass() > 0 ? 1 / GetMass() : 0; }
    float GetImpactMass() const { return GetMass(); }

    virtual mt::Vector3 GetLVel() const { return {}; }
    mt::Vector3 GetLVelAtPoint(const mt::Vector3& /*point*/) const { return GetLVel(); }
    virtual void SetLVel(const mt::Vector3& /*velocity*/) {}
    void AddLVel(const mt::Vector3& change) { SetLVel(GetLVel() + change); }

    virtual void AddImpulse(const mt::Vector3& /*impulse*/) {}
    void AddImpulseAtPoint(const mt::Vector3& impulse, const mt::Vector3& /*point*/) { AddImpulse(impulse); }
    // Impulses that are to act as one: prepare, accumulate each, flush.
    void PrepareImpulseAccumulator() { m_vecImpulse = {}; }
    void AccumulateImpulse(const mt::Vector3& impulse) { Accumulate(m_vecImpulse, impulse); }
    void FlushImpulseAccumulator() { AddImpulse(std::exchange(m_vecImpulse, {})); }

    /// It acts during the next frame.
    void AddForce(const mt::Vector3& force) { Accumulate(m_vecForce, force); }
    void AddForceAtPoint(const mt::Vector3& force, const mt::Vector3& /*point*/) { AddForce(force); }
    const mt::Vector3& GetForceAccumulator() const { return m_vecForce; }
    mt::Vector3 GetAccelerationAtPoint(const mt::Vector3& /*point*/) const { return m_vecForce * GetInvMass(); }
    void ClearAccumulators() { m_vecForce = m_vecImpulse = {}; }

    /// What it ran into in its last step; null for a surface that is never simulated.
    virtual const PointInfoList* GetCollisionPoints() const { return &m_contacts; }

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
    PointInfoList& GetContacts() { return m_contacts; }

private:
    static constexpr u32 CONTACT_CAPACITY = 64;

    void Accumulate(mt::Vector3& sum, const mt::Vector3& part) const;

    eg::EntityRef m_entity;
    mt::MatrixAf m_basis;
    mt::Vector3 m_vecForce;
    mt::Vector3 m_vecImpulse;
    PointInfoList m_contacts{CONTACT_CAPACITY};
    fpp<cd2::ObjMover> m_pMover;  ///< Made for the first volume.
};

/// The body that a pick met; null only if the hit has no physics owner. An owner that shows no body
/// answers with a fake surface.
DBodyAbstr* FindBodyAt(const wgd::WGIntersectPoint& hit);

/// A surface that is never simulated.
class FakeSurface final : public DBodyAbstr {
public:
    FakeSurface() { SetBasis(ZERO_MATRIX); }

    bool Turn(bool /*on*/) override { return false; }
    bool IsStaticPhantom() const override { return false; }
    const PointInfoList* GetCollisionPoints() const override { return nullptr; }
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
