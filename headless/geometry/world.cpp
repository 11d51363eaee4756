/*
 * Holds the running world and finds what a ray meets in it. Both picks walk the grid along the ray
 * and let each object there test itself; the short one keeps a single nearest hit, the long one
 * gathers a sorted list.
 */
#include "headless/geometry/world.h"

#include "headless/geometry/pickable.h"

wgd::WGEngine& wgd::WGEngine::Get() { return *headless::World::GetRunning(); }

namespace headless {
namespace {

fpp<World>& GetHandle() {
    static fpp<World> s_pWorld;
    return s_pWorld;
}

}  // namespace

World* World::GetRunning() {
    fpp<World>& world = GetHandle();
    if (!world)
        world = MakeCounted<World>();
    return world.Get();
}

void World::Stop() { GetHandle() = nullptr; }

bool World::DirRayPickShort(const mt::Vector3& from, const mt::Vector3& ray, wgd::WGIntersectPoint* hit,
                            const wgd::WGUserAbstr* filter) {
    if (!Segment::IsProper(from, ray))
        return false;

    const WorldPick pick{from, ray, filter};
    wgd::WGIntersectPoint nearest;
    m_grid.ForEachAlong({from, ray}, nearest.fraction, [&](const Pickable& object) { object.Pick(pick, nearest); });
    // The ray ends at fraction 1. On a ray 10 long, 1.2 would lie 2 past the end.
    if (nearest.fraction > 1)
        return false;
    if (hit)
        *hit = nearest;
    return true;
}

bool World::DirRayPickLong(const mt::Vector3& from, const mt::Vector3& ray, std::vector<wgd::WGIntersectPoint>& hits,
                           const wgd::WGUserAbstr* filter) {
    hits.clear();
    if (!Segment::IsProper(from, ray))
        return false;

    const WorldPick pick{from, ray, filter};
    m_grid.ForEachAlong({from, ray}, mt::PointInfo::NO_CONTACT, [&](const Pickable& object) {
        // Each object starts with a fresh hit, so a near one does not hide those behind it.
        if (wgd::WGIntersectPoint hit; object.Pick(pick, hit))
            hits.push_back(hit);
    });
    // The object id settles equal fractions, so the order does not depend on the walk through the
    // grid.
    std::ranges::sort(hits, {}, [](const mt::PointInfo& hit) { return std::pair(hit.fraction, hit.objectId); });
    return !hits.empty();
}

}  // namespace headless
