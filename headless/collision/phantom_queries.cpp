/*
 * Answers exact questions about single phantoms: where a ray first meets one, whether a box
 * touches it and which of its faces lie near a box. Each question is carried into the phantom's
 * frame, where the shapes are stored, and results go back to the world's. Pick narrows its search
 * through NearestContact, while Touches and GatherFaces share the walk in AnyFaceNear.
 */
#include "engine/collision/cd_engine.h"
#include "headless/collision/box_faces.h"
#include "headless/collision/overlap.h"
#include "headless/collision/segment.h"

// The engine builds every mesh and sphere in its phantom's own frame, so nothing here needs `fromPhantom`.
namespace cd2 {
namespace {

using headless::Segment;

/// Looks for the nearest contact of a segment in a phantom's frame.
class NearestContact {
public:
    NearestContact(const Segment& segment, float limit) : m_segment(segment), m_fLimit(limit) {}

    void Consider(const std::optional<Segment::Hit>& candidate, int mesh = -1, int face = -1) {
        // Only a strictly nearer contact is taken, so of two equally near the first stays.
        // Contacts with spheres and whole boxes leave both indices at -1.
        if (!candidate || candidate->fraction >= m_fLimit)
            return;
        hit = candidate;
        meshId = mesh;
        faceIndex = face;
        m_fLimit = candidate->fraction;
    }

    void Search(const CDMesh& mesh, int id, const CDMesh::Node& node) {
        // The limit shrinks with each contact found, so later nodes that begin beyond it are
        // dropped with all their faces.
        if (!m_segment.Reaches(node.box, m_fLimit))
            return;
        for (const u16 index : node.faces) {
            if (index < mesh.GetFirstRunCount())
                Consider(m_segment.Pick(mesh.GetFace(index)), id, index);
        }
        if (!node.second)
            return;
        // Ordering the children by how far along the ray their boxes begin lets a hit in the
        // nearer one rule out the other. For a ray along +X and minima at 0 and 4 the product is
        // positive and the first child is searched first. A poor guess costs time but not the
        // result, since both are searched.
        const bool firstIsNearer = m_segment.GetRay().Dot(node.second->box.min - node.first->box.min) >= 0;
        Search(mesh, id, firstIsNearer ? *node.first : *node.second);
        Search(mesh, id, firstIsNearer ? *node.second : *node.first);
    }

    std::optional<Segment::Hit> hit;
    int meshId = -1;
    int faceIndex = -1;

private:
    const Segment& m_segment;
    float m_fLimit;
};

/// Hands `test` the faces with area whose bounds touch a box of the phantom's frame, until it answers true.
template <class Test>
bool AnyFaceNear(const CDPhantom& phantom, const mt::Box3D& box, Test test) {
    for (const CDMesh& mesh : phantom.GetMeshes()) {
        CDMesh::BoxIterator leaves(mesh, box);
        while (const CDMesh::Node* leaf = leaves.Next()) {
            for (const u16 index : leaf->faces) {
                const mt::Face& face = mesh.GetFace(index);
                // A leaf's box can touch the query where a single face in it does not, so each
                // face's own bounds are tested too.
                if (index < mesh.GetFirstRunCount() && face.GetBounds().Intersects(box) && test(face))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

bool CDPhantom::Pick(const mt::Vector3& from, const mt::Vector3& ray, mt::PointInfo& contact) const {
    // The ray keeps its scale, so a fraction means the same in both frames. In a phantom enlarged
    // twofold a ray of length 10 becomes 5, and a hit at 0.4 is 2 along it here and 4 in the
    // world.
    const mt::Vector3 localFrom = m_fromWorld.TransformPoint(from), localRay = m_fromWorld.TransformDirection(ray);
    if (!Segment::IsProper(localFrom, localRay))
        return false;

    const Segment segment(localFrom, localRay);
    // Starting from the caller's fraction means that only a contact nearer than any found before
    // counts; otherwise `contact` is left as it was.
    NearestContact nearest(segment, contact.fraction);
    if (m_form == Form::FREE) {
        for (std::size_t i = 0; i < m_meshes.size(); ++i)
            nearest.Search(m_meshes[i], static_cast<int>(i), m_meshes[i].GetRoot());
        for (const CDSphere& primitive : m_spheres)
            nearest.Consider(segment.Pick(primitive.sphere));
    } else {
        using Start = Segment::FromSurface;
        // The local box is tested as a whole instead of its faces; the two forms differ only in
        // how a start on the surface is treated.
        nearest.Consider(segment.Pick(m_localBox, m_form == Form::BLOCK ? Start::MEETS : Start::MISSES));
    }
    if (!nearest.hit)
        return false;

    contact.fraction = nearest.hit->fraction;
    contact.point = from + ray * contact.fraction;
    contact.normal = m_toWorld.TransformDirection(nearest.hit->normal);
    contact.localPoint = localFrom + localRay * contact.fraction;
    contact.localNormal = nearest.hit->normal;
    contact.objectId = static_cast<int>(m_uiId);
    contact.meshId = nearest.meshId;
    contact.faceIndex = nearest.faceIndex;
    contact.materialIndex = m_iMaterial;
    return true;
}

bool CDPhantom::Touches(const mt::Obb& box) const {
    if (!m_worldBox.Intersects(box.GetBounds()))
        return false;
    const mt::Obb local = box.Transformed(m_fromWorld);
    const auto touchesSphere = [&local](const CDSphere& primitive) {
        return headless::Overlap(local, primitive.sphere);
    };
    // The centre is tested because a box lying wholly inside the phantom touches none of its
    // faces.
    return Encloses(local.GetCenter()) || std::any_of(m_spheres.begin(), m_spheres.end(), touchesSphere) ||
           AnyFaceNear(*this, local.GetBounds(),
                       [&local](const mt::Face& face) { return headless::Overlap(local, face); });
}

void CDEngine::GatherFaces(const CDPhantom& phantom, const mt::Box3D& box, std::vector<mt::Face>& faces) {
    // It always answers false, so AnyFaceNear goes on through all faces. They are added to what
    // `faces` already holds.
    const auto append = [&](const mt::Face& face) {
        faces.push_back(face.Transformed(phantom.GetTransform()));
        return false;
    };
    AnyFaceNear(phantom, box.Transformed(phantom.GetWorldToPhantom()), append);
    // A sphere has no faces, so the 12 of its bounding box stand in for it, whether or not they
    // lie near `box`. A sphere of radius 0 adds none, as they have no area.
    for (const CDSphere& primitive : phantom.GetSpheres()) {
        for (const mt::Face& face : headless::GetBoxFaces(primitive.bounds)) {
            if (headless::HasArea(face))
                append(face);
        }
    }
}

}  // namespace cd2
