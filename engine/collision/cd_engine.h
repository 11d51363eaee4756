#pragma once

#include "engine/collision/contacts.h"
#include "engine/collision/phantom.h"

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
    void GatherPhantoms(const mt::Box3D& box, std::vector<CDPhantom*>& phantoms);
    /// Appends, in world space, the faces of one phantom that may touch the box.
    static void GatherFaces(const CDPhantom& phantom, const mt::Box3D& box, std::vector<mt::Face>& faces);
};

}  // namespace cd2
