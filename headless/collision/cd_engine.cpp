/*
 * Holds the one running collision engine, made when first asked for and let go by StopCollision,
 * and finds the nearest phantom along a ray through the grid.
 */
#include "engine/collision/cd_engine.h"

#include "headless/collision/collision.h"
#include "headless/collision/spatial_grid.h"

namespace {

fpp<cd2::CDEngine>& GetRunningEngine() {
    static fpp<cd2::CDEngine> s_pEngine;
    return s_pEngine;
}

}  // namespace

namespace cd2 {

fpp<CDEngine> CDEngine::GetCDEngine() {
    fpp<CDEngine>& engine = GetRunningEngine();
    if (!engine)
        engine = MakeCounted<CDEngine>();
    return engine;
}

bool CDEngine::DirRayPickShort(const mt::Vector3& from, const mt::Vector3& ray, mt::PointCollision* hit,
                               const CDUserAbstr* filter) {
    if (!headless::Segment::IsProper(from, ray))
        return false;

    mt::PointCollision nearest;
    // Pick succeeds only for a contact nearer than the one in `nearest`, so the id always belongs
    // to the contact stored there.
    m_grid.GetCells().ForEachAlong({from, ray}, nearest.fraction, [&](const CDPhantom& phantom) {
        if ((!filter || filter->IsUse(phantom)) && phantom.Pick(from, ray, nearest))
            nearest.phantomId = phantom.GetId();
    });
    // Fractions are shares of the ray, so one above 1 means no hit, and the caller's `hit` stays
    // untouched.
    if (nearest.fraction > 1)
        return false;
    if (hit)
        *hit = nearest;
    return true;
}

}  // namespace cd2

void headless::TickVolumes() { cd2::CDEngine::GetCDEngine()->TestVolumes(); }

void headless::StopCollision() {
    GetRunningEngine() = nullptr;
    cd2::CDPhantom::g_phStats = {};
}
