#pragma once

#include "engine/geometry/world_object.h"
#include "engine/kernel/subclass_entity.h"
#include "engine/physics/body.h"

namespace headless {

/// A piece of level geometry. It never moves, and it is not saved.
class Solid final : public eg::StaticActor {
public:
    QJ_REFLECTED_ENTITY;

    /// `placement` puts the middle of the box into the world.
    Solid(const mt::Vector3& size, const mt::MatrixAf& placement, int material);
    Solid(std::span<const mt::Face> faces, int material);

    bool QueryBox(mt::Box3D& box) const override;
    ph::DBodyAbstr* QueryPhysBody() override { return m_pBody.get(); }

private:
    void Build(const fpp<cd2::CDPhantom>& phantom, const mt::MatrixAf& placement);

    std::unique_ptr<ph::DStaticBody> m_pBody;
    fpp<wgd::WGObject> m_pSurface;
};

}  // namespace headless
