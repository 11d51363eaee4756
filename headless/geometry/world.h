#pragma once

#include "engine/geometry/wg_engine.h"
#include "headless/collision/spatial_grid.h"
#include "headless/geometry/material_server.h"

namespace headless {

class Pickable;

/// Everything that world picks can meet. Each such thing holds it.
class World final : public wgd::WGEngine, public CountedObject {
public:
    /// After `Stop` this is a new, empty one.
    static World* GetRunning();
    static void Stop();

    bool DirRayPickShort(const mt::Vector3& from, const mt::Vector3& ray, wgd::WGIntersectPoint* hit,
                         const wgd::WGUserAbstr* filter) override;
    bool DirRayPickLong(const mt::Vector3& from, const mt::Vector3& ray, std::vector<wgd::WGIntersectPoint>& hits,
                        const wgd::WGUserAbstr* filter) override;
    MaterialServer& GetMatServer() override { return m_materials; }

    SpatialGrid<Pickable>& GetGrid() { return m_grid; }
    int TakeObjectId() { return ++m_iLastObjectId; }

private:
    SpatialGrid<Pickable> m_grid;
    MaterialServer m_materials;
    int m_iLastObjectId = 0;
};

}  // namespace headless
