/*
 * Answers questions of obstruction and sight by picking along a line through the world. The
 * TestTracer methods go through TraceLine with an ObstacleFilter and leave the outcome in
 * `result`, where a caller can read the point after the call. PrintDebugTrace picks with a filter
 * of its own and describes what it meets in three numbered lines.
 */
#include "engine/geometry/tracer.h"

#include "engine/gui.h"
#include "engine/kernel/base_creature.h"
#include "headless/kernel/entities.h"

namespace eg {
namespace {

bool IsSolid(int materialIndex) {
    const WGMaterial* material = wgd::WGEngine::Get().GetMatServer().GetMaterial(materialIndex);
    // An index that has no material counts as solid, so such a surface still blocks a trace.
    return !material || (material->flags & WGMaterial::FLAG_NOT_SOLID) == 0;
}

/// What is solid and has a bit of a content mask, except creatures and two entities.
class ObstacleFilter final : public wgd::WGUserAbstr {
public:
    explicit ObstacleFilter(u32 mask, const Entity* looker = nullptr, const Entity* target = nullptr)
        : m_uiMask(mask), m_pLooker(looker), m_pTarget(target) {}

    bool AcceptMaterial(int materialIndex) const override { return IsSolid(materialIndex); }
    bool AcceptObject(const wgd::WGObject& object) const override {
        const Entity* entity = object.GetEntity().Get();
        // An object without an entity is no obstacle. A null looker or target excludes nothing,
        // since `entity` is known to be set by then.
        return entity && entity != m_pLooker && entity != m_pTarget && entity->HasContent(m_uiMask) &&
               !entity->HasContent(EF_CREATURE | EF_RAG_DOLL);
    }

private:
    u32 m_uiMask;
    const Entity* m_pLooker;
    const Entity* m_pTarget;
};

TestTracer::Result TraceLine(const mt::Vector3& from, const mt::Vector3& to, const ObstacleFilter& filter) {
    wgd::WGIntersectPoint hit;
    // The ray is the whole way from one end to the other, not a unit direction, so a hit halfway
    // along has the fraction 0.5.
    if (!wgd::WGEngine::Get().DirRayPickShort(from, to - from, &hit, &filter))
        return {};
    return {true, hit.fraction, hit.point, hit.normal};
}

}  // namespace

bool WGActorLookFilter::AcceptMaterial(int materialIndex) const { return IsSolid(materialIndex); }

bool TestTracer::Trace(const mt::Vector3& from, const mt::Vector3& to, int /*group*/, int mask) {
    result = TraceLine(from, to, ObstacleFilter(static_cast<u32>(mask)));
    return result.hit;
}

bool TestTracer::TraceLook(const mt::Vector3& from, const mt::Vector3& to, const EntityRef& looker,
                           const EntityRef& target) {
    // The answer is the reverse of Trace: true means that nothing stands between the two points.
    result = TraceLine(from, to, ObstacleFilter(EF_EVERYTHING, looker.Get(), target.Get()));
    return !result.hit;
}

bool TestTracer::TraceLook(const mt::Vector3& from, const mt::Vector3& to, const EntityRef& looker, float tolerance) {
    // The first call has to run first, because it fills `result.point`. With a tolerance of 0.5,
    // an obstacle met 0.3 short of `to` still counts as seen, and one met 0.8 short does not.
    return TraceLook(from, to, looker, EntityRef()) || mt::Distance(result.point, to) <= tolerance;
}

void PrintDebugTrace(DebugTraceMessageTarget& target, const mt::Vector3& from, const mt::Vector3& ray) {
    // The ray starts inside the hero's head.
    const wgd::WGActorIDSkipper skipHero(headless::FindHero());
    wgd::WGIntersectPoint hit;
    if (!wgd::WGEngine::Get().DirRayPickShort(from, ray, &hit, &skipHero)) {
        // All three lines are written on a miss too, or the material and point of an earlier hit
        // would stay in them.
        target.UpdateDebugMessage(0, "entity: none\n");
        target.UpdateDebugMessage(1, "\n");
        target.UpdateDebugMessage(2, "\n");
        return;
    }
    const com::qjstring entity = hit.entity ? hit.entity->GetObjectString() : "none";
    const char* material = hit.HasMaterial() ? hit.physMaterial->name.c_str() : "none";
    target.UpdateDebugMessage(0, "entity: " + entity + "\n");
    target.UpdateDebugMessage(1, com::va("material: %s, hit box: %d\n", material, hit.hitBox));
    target.UpdateDebugMessage(2, com::va("point: %.2f %.2f %.2f, distance: %.2f\n", hit.point.x, hit.point.y,
                                         hit.point.z, mt::Distance(from, hit.point)));
}

}  // namespace eg
