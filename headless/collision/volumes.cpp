/*
 * Tells the handlers of volumes which entities came in or went out since the last test. For each
 * volume, FindChanges compares the phantoms there now with those in m_inside and fills m_leaving
 * and m_entering; ReportExits and ReportEntries then use up and clear these lists, exits first.
 * The lists are shared by all volumes, so the three steps must run in this order for one volume
 * before the next.
 */
#include "engine/collision/cd_engine.h"
#include "engine/kernel/entity.h"

namespace cd2 {

ObjMover::~ObjMover() {
    // Ends only because DetachMover is expected to take the volume out of m_volumes.
    while (!m_volumes.empty())
        m_volumes.back()->DetachMover();
}

void ObjMover::SetTransform(const mt::MatrixAf& toWorld) {
    m_toWorld = toWorld;
    m_bTransformValid = true;
    for (CDVolumeAbstr* volume : m_volumes)
        volume->Invalidate();
}

void CDVolumeLeaveSender(ICDVolumeEventHandler* handler, const eg::EntityRef& entity) {
    if (handler)
        handler->OnLeave(entity);
}

void CDEngine::RemoveVolume(CDVolumeAbstr& volume) {
    std::erase(m_staticVolumes, &volume);
    std::erase(m_movingVolumes, &volume);
}

void CDEngine::TestVolumes() {
    // Handlers may list and unlist volumes, so the walk is over a copy.
    m_tested.assign(m_staticVolumes.begin(), m_staticVolumes.end());
    m_tested.insert(m_tested.end(), m_movingVolumes.begin(), m_movingVolumes.end());
    for (const fpp<CDVolumeAbstr>& volume : m_tested) {
        FindChanges(*volume);
        ReportExits(*volume);
        ReportEntries(*volume);
    }
    m_tested.clear();
}

bool CDEngine::IsInside(CDVolumeAbstr& volume, const CDPhantom& phantom) {
    const eg::EntityRef& entity = phantom.GetEntity();
    return volume.IsActive() && phantom.IsOn() && entity && entity->HasContent(volume.m_uiReactionMask) &&
           phantom.Touches(volume.GetWorldBox());
}

void CDEngine::FindChanges(CDVolumeAbstr& volume) {
    m_present.clear();
    GatherPhantoms(volume.GetWorldBounds(), m_present);
    // The bounds only gave candidates. A phantom that was switched off, or whose entity no longer
    // fits the mask, drops out here too and so counts as having left.
    std::erase_if(m_present, [&volume](const CDPhantom* phantom) { return !IsInside(volume, *phantom); });

    for (const auto& [id, entity] : volume.m_inside) {
        // The search needs m_present in ascending order of id, which the erasing above preserves.
        // With 3 and 5 inside and 5 and 8 present, 3 leaves and 8 enters.
        if (!std::ranges::binary_search(m_present, id, {}, &CDPhantom::GetId))
            m_leaving.push_back(id);
    }
    for (CDPhantom* phantom : m_present) {
        if (!volume.m_inside.contains(phantom->GetId()))
            m_entering.emplace_back(phantom);
    }
}

void CDEngine::ReportExits(CDVolumeAbstr& volume) {
    for (const u32 id : m_leaving) {
        // An earlier handler may have emptied the volume.
        if (const auto occupant = volume.m_inside.extract(id))
            CDVolumeLeaveSender(volume.m_pHandler, occupant.mapped());
    }
    m_leaving.clear();
}

void CDEngine::ReportEntries(CDVolumeAbstr& volume) {
    for (const fpp<CDPhantom>& phantom : m_entering) {
        // An earlier handler may have moved the phantom or switched the volume off.
        if (!IsInside(volume, *phantom))
            continue;
        volume.m_inside.emplace(phantom->GetId(), phantom->GetEntity());
        if (volume.m_pHandler)
            volume.m_pHandler->OnEnter(phantom->GetEntity());
    }
    m_entering.clear();
}

}  // namespace cd2
