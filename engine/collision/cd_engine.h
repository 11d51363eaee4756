#pragma once

#include "engine/collision/contacts.h"
#include "engine/collision/grid.h"
#include "engine/collision/phantom.h"
#include "engine/collision/volume.h"

namespace cd2 {

/// The collision world.
class CDEngine : public CountedObject {
public:
    static fpp<CDEngine> GetCDEngine();

    /// Whether the segment from `from` to `from + ray` meets a phantom; `hit` gets the nearest contact.
    /// A phantom made as a box is not met by a segment that starts inside it or on it.
    bool DirRayPickShort(const mt::Vector3& from, const mt::Vector3& ray, mt::PointCollision* hit = nullptr,
                         const CDUserAbstr* filter = nullptr);

    /// Appends the phantoms whose bounds touch the box, oldest first. They are not held.
    void GatherPhantoms(const mt::Box3D& box, std::vector<CDPhantom*>& phantoms) { m_grid.Gather(box, phantoms); }
    /// Appends, in world space, the faces of one phantom that may touch the box. Each has area. A sphere gives
    /// those of the box around it.
    static void GatherFaces(const CDPhantom& phantom, const mt::Box3D& box, std::vector<mt::Face>& faces);

    CDGlobalGrid& GetGrid() { return m_grid; }
    void CountQuery() { ++m_uiQueries; }
    u32 GetQueryCount() const { return m_uiQueries; }
    u32 TakePhantomId() { return ++m_uiLastPhantomId; }

    /// The lists do not hold their volumes.
    void AddStaticVolume(CDVolumeAbstr& volume) { m_staticVolumes.push_back(&volume); }
    void AddMovingVolume(CDVolumeAbstr& volume) { m_movingVolumes.push_back(&volume); }
    /// From both lists.
    void RemoveVolume(CDVolumeAbstr& volume);
    const CDPtrVolumeVector& GetStaticVolumes() const { return m_staticVolumes; }
    const CDPtrVolumeVector& GetMovingVolumes() const { return m_movingVolumes; }
    /// Once a frame: the static volumes and then the moving ones, each in the order of their listing.
    void TestVolumes();

private:
    void FindChanges(CDVolumeAbstr& volume);
    void ReportExits(CDVolumeAbstr& volume);
    void ReportEntries(CDVolumeAbstr& volume);
    static bool IsInside(CDVolumeAbstr& volume, const CDPhantom& phantom);

    CDGlobalGrid m_grid;
    u32 m_uiQueries = 0;
    u32 m_uiLastPhantomId = 0;
    CDPtrVolumeVector m_staticVolumes;
    CDPtrVolumeVector m_movingVolumes;

    // What `TestVolumes` works through, kept for the sake of its storage.
    std::vector<fpp<CDVolumeAbstr>> m_tested;
    std::vector<CDPhantom*> m_present;
    std::vector<u32> m_leaving;
    std::vector<fpp<CDPhantom>> m_entering;
};

}  // namespace cd2
