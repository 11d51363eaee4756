/*
 * Sets up the engine's person body from a bot item, and asks whether a step or a path is clear for
 * it. A trace that answers true means a free way, and the hit list is read only after a false. The
 * lists are static and shared between calls, so what leaves here is an entity or a flag, not a
 * reference to the hits.
 */
#include "monsters/bodies/person_physics.h"

#include "engine/kernel/entity.h"

namespace mvx {
namespace {

/// Scratch space, which each trace empties first.
cd2::CDPointsCollision& GetBlockerList() {
    constexpr u32 MAX_BLOCKERS = 50;
    static cd2::CDPointsCollision hits(MAX_BLOCKERS);
    return hits;
}

}  // namespace

ph::PersonInit DescribePerson(const smd::QJSmdBotItem& item, u32 filter) {
    const smd::QJSmdBotItem::SaveBlock& shape = item.GetSaveBlock();
    return {.name = {},
            .height = shape.height,
            .sitHeight = shape.sitHeight,
            .swimHeight = 1,
            .width = shape.width,
            .kneeHeight = shape.kneeHeight,
            .braking = shape.braking,
            .minFloorCos = 0.71f,
            .filter = filter,
            .isMonster = true};
}

void StartPerson(ph::DPersonBody& body, const eg::EntityRef& bot, ph::PersonInit init, const mt::Vector3& position) {
    // The description leaves the name empty, so it has to be filled in before `Init` takes the
    // structure.
    init.name = bot->GetName();
    body.SetEntity(bot);
    body.Init(init);
    body.SetFootPosition(position);
    body.Turn(true);
}

bool IsStepFree(const ph::DPersonBody& body, const mt::Vector3& step, const cd2::CDUserAbstr& filter) {
    // Room for one hit is enough, because the hit itself is not looked at.
    static cd2::CDPointsCollision firstHit(1);
    return body.CheckTranslation(step, firstHit, &filter);
}

eg::EntityRef FindBlocker(const ph::DPersonBody& body, const mt::Vector3& step, const cd2::CDUserAbstr* filter) {
    cd2::CDPointsCollision& hits = GetBlockerList();
    return body.CheckTranslation(step, hits, filter) ? eg::EntityRef() : hits.FindNearestEntity();
}

eg::EntityRef FindBlockerOnPath(const ph::DPersonBody& body, const std::vector<mt::Vector3>& points,
                                const cd2::CDUserAbstr* filter) {
    cd2::CDPointsCollision& hits = GetBlockerList();
    // Without a rigid engine the path counts as free.
    if (!eg::g_pRigidEngine || eg::g_pRigidEngine->IterativeTrace(body, points, hits, filter, true))
        return {};
    return hits.FindNearestEntity();
}

}  // namespace mvx
