/*
 * Lets picks find world objects through the grid and completes the hits on them. Pick asks the
 * filter, then the shape, and only then adds material, entity and owner. The hit passed in also
 * carries the nearest fraction so far, so one hit can be handed from object to object.
 */
#include "headless/geometry/pickable.h"

#include "engine/kernel/entity.h"

namespace headless {

Pickable::Pickable(const wgd::WGObject& object, const eg::EntityRef& entity) : m_entity(entity), m_object(object) {}

// The grid keeps a pointer to this object, so it must be unlisted before it goes.
Pickable::~Pickable() { SetListed(false); }

bool Pickable::Pick(const WorldPick& pick, wgd::WGIntersectPoint& hit) const {
    if ((pick.filter && !pick.filter->AcceptObject(m_object)) || !PickShape(pick, hit))
        return false;
    const WGMaterial* material = m_pWorld->GetMatServer().GetMaterial(hit.materialIndex);
    hit.physMaterial = material ? material->physMaterial : nullptr;
    hit.objectId = m_iId;
    hit.entity = m_entity;
    hit.physOwner = FindPhysOwner();
    return true;
}

bool Pickable::PickBox(const WorldPick& pick, const mt::Obb& box, int material, int hitBox,
                       wgd::WGIntersectPoint& hit) {
    const std::optional<Segment::Hit> found = Segment(pick.from, pick.ray).Pick(box);
    // A tie keeps the earlier hit. The filter is asked about the material only for a nearer one.
    if (!found || found->fraction >= hit.fraction || !pick.Accepts(material))
        return false;
    // Clears what a farther object may have left in the fields not set below.
    hit = {};
    hit.fraction = found->fraction;
    hit.point = pick.from + pick.ray * found->fraction;
    hit.normal = found->normal;
    hit.materialIndex = material;
    hit.hitBox = hitBox;
    return true;
}

eg::EntityRef Pickable::FindPhysOwner() const {
    if (m_surface && m_surface->GetEntity())
        return m_surface->GetEntity();
    // A bot shows no body, since that belongs to its monster.
    const bool hasBody = m_entity && (m_entity->HasContent(eg::EF_CREATURE) || m_entity->QueryPhysBody());
    return hasBody ? m_entity : eg::EntityRef();
}

void Pickable::SetListed(bool listed) {
    if (listed == m_gridSlot.has_value())
        return;
    if (listed) {
        m_gridSlot = m_pWorld->GetGrid().Insert(*this, m_bounds);
    } else {
        m_pWorld->GetGrid().Remove(*m_gridSlot);
        m_gridSlot.reset();
    }
}

void Pickable::SetBounds(const mt::Box3D& bounds) {
    // Kept even while unlisted, since SetListed inserts with these bounds later.
    m_bounds = bounds;
    if (m_gridSlot)
        m_pWorld->GetGrid().Move(*m_gridSlot, bounds);
}

}  // namespace headless
