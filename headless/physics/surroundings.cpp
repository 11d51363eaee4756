/*
 * Collects the phantoms of a region once and then answers, for several sweeps, which obstacle
 * stops a box first and which one it overlaps deepest. Gather sorts what passes the filter into
 * bodies, tested by their world boxes, and the rest, tested face by face. Both queries read these
 * lists, so Gather has to run before them. They test each obstacle with a fresh copy of the sweep,
 * because Meets changes the sweep it is called on.
 */
#include "headless/physics/surroundings.h"

#include "engine/collision/cd_engine.h"
#include "engine/kernel/entity.h"

namespace ph {
namespace {

constexpr u32 BODY_CONTENT = eg::EF_CREATURE | eg::EF_RAG_DOLL | eg::EF_CRATE | eg::EF_USABLE;
/// Bodies that overlap by more did not walk into each other: they were put there.
constexpr float ENTANGLED_DEPTH = 5 * TOUCH_DEPTH;

}  // namespace

bool HasContent(const cd2::CDPhantom& phantom, u32 anyOf) {
    const eg::Entity* entity = phantom.GetEntity().Get();
    return entity && entity->HasContent(anyOf);
}

void Surroundings::Gather(const mt::Box3D& region, const cd2::CDUserAbstr& filter) {
    m_phantoms.clear();
    m_bodies.clear();
    m_faces.clear();
    m_faceOwners.clear();
    cd2::CDEngine::GetCDEngine()->GatherPhantoms(region, m_phantoms);
    for (const cd2::CDPhantom* phantom : m_phantoms) {
        if (!filter.IsUse(*phantom))
            continue;
        if (HasContent(*phantom, BODY_CONTENT)) {
            m_bodies.push_back(phantom);
        } else {
            cd2::CDEngine::GatherFaces(*phantom, region, m_faces);
            // Only the new places get this phantom: if the faces grow from 12 to 20, owners 12 to
            // 19 are filled with it. FindImpact relies on a face and its owner having the same
            // index.
            m_faceOwners.resize(m_faces.size(), phantom);
        }
    }
}

std::optional<Impact> Surroundings::FindImpact(const Sweep& sweep, float minUp) const {
    std::optional<Impact> first;
    const auto consider = [&](const Sweep& met, const cd2::CDPhantom* phantom) {
        const std::optional<Impact> impact = met.GetImpact();
        // On equal entries the earlier find stays, so a face wins over a body.
        if (impact && impact->normal.y >= minUp && (!first || impact->entry < first->entry)) {
            first = impact;
            first->phantom = phantom;
        }
    };
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (Sweep test = sweep; test.Meets(m_faces[i]))
            consider(test, m_faceOwners[i]);
    }
    for (const cd2::CDPhantom* body : m_bodies) {
        Sweep test = sweep;
        // A body that is apart at the start counts as depth 0 and is considered. With the limit at
        // 0.01, one that is 0.004 deep still stops the box, while one 0.012 deep does not.
        if (test.Meets(body->GetWorldBox()) && test.GetOverlap().value_or(Overlap{}).depth < ENTANGLED_DEPTH)
            consider(test, body);
    }
    return first;
}

std::optional<Overlap> Surroundings::FindOverlap(const Sweep& sweep, u32 ignored) const {
    std::optional<Overlap> deepest;
    const auto consider = [&](const auto& shape) {
        Sweep test = sweep;
        const std::optional<Overlap> overlap = test.Meets(shape) ? test.GetOverlap() : std::nullopt;
        if (overlap && (!deepest || overlap->depth > deepest->depth))
            deepest = overlap;
    };
    for (const mt::Face& face : m_faces)
        consider(face);
    for (const cd2::CDPhantom* body : m_bodies) {
        if (!HasContent(*body, ignored))
            consider(body->GetWorldBox());
    }
    return deepest;
}

}  // namespace ph
