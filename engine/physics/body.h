#pragma once

#include "binding/hierarchy.h"
#include "binding/math/shapes.h"
#include "binding/object_reference.h"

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
    /// Hits on the body count as hits on this entity.
    void SetEntity(const eg::EntityRef& entity);
    const eg::EntityRef& GetEntity() const { return m_entity; }

    /// A body that is off neither moves nor blocks. It starts off.
    virtual bool Turn(bool on) = 0;
    virtual void AddImpulse(const mt::Vector3& impulse) = 0;
    virtual void AddImpulseAtPoint(const mt::Vector3& impulse, const mt::Vector3& point) = 0;
    virtual void SerializePhysProps(io::MemArchive& archive) = 0;

private:
    eg::EntityRef m_entity;
};

/// The body that a pick met; null if the hit has no physics owner.
DBodyAbstr* FindBodyAt(const wgd::WGIntersectPoint& hit);

/// A surface that is never simulated.
class FakeSurface final : public DBodyAbstr {
public:
    bool Turn(bool /*on*/) override { return false; }
    void AddImpulse(const mt::Vector3& /*impulse*/) override {}
    void AddImpulseAtPoint(const mt::Vector3& /*impulse*/, const mt::Vector3& /*point*/) override {}
    void SerializePhysProps(io::MemArchive& /*archive*/) override {}
};

/// The body of a bot that never moves.
class DStaticBot final : public DBodyAbstr {
public:
    DStaticBot(const mt::Obb& box, const eg::EntityRef& entity);
    ~DStaticBot() override;

    bool Turn(bool on) override;
    void AddImpulse(const mt::Vector3& /*impulse*/) override {}
    void AddImpulseAtPoint(const mt::Vector3& /*impulse*/, const mt::Vector3& /*point*/) override {}
    void SerializePhysProps(io::MemArchive& archive) override;
};

}  // namespace ph
