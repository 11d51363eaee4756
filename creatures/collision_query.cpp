/*
 * Finds the phantoms that a sphere or a box touches and collects their ids. One set of templates
 * serves both shapes, with the overloads of GetCenter and Touches supplying the differences. Query
 * picks candidates by their world boxes and the caller's filter, TestPhantom moves the shape into
 * the phantom's frame and then into that of each primitive, and TestMeshFaces goes down to single
 * faces. Cheap box tests come before exact ones at each level.
 */
#include "creatures/collision_query.h"

namespace CollisionQuery {
namespace {

// All that the two shapes do differently.
mt::Vector3 GetCenter(const mt::Sphere3D& sphere) { return sphere.center; }
mt::Vector3 GetCenter(const mt::Box3D& box) { return box.GetCenter(); }

bool Touches(const mt::Sphere3D& sphere, const mt::Sphere3D& primitive) {
    return mt::SpheresOverlap(sphere, primitive);
}
bool Touches(const mt::Box3D& box, const mt::Sphere3D& primitive) { return box.Intersects(primitive); }

bool Touches(const mt::Sphere3D& sphere, const mt::Face& face, bool inFirstRun) {
    return mt::IntersectSphereTriangle_(face.vertices[0], face.vertices[1], face.vertices[2], sphere, inFirstRun);
}
bool Touches(const mt::Box3D& box, const mt::Face& face, bool inFirstRun) {
    return cd2::IntersectBoxFace(box, face, inFirstRun);
}

/// The shape is in the mesh's frame.
template <class Shape>
bool TestMeshFaces(const cd2::CDMesh& mesh, const Shape& shape) {
    // The iterator walks the leaves around the shape's bounding box, so faces elsewhere in the
    // mesh are not looked at.
    cd2::CDMesh::BoxIterator leaves(mesh, mt::Box3D(shape));
    const cd2::CDMesh::Node* leaf = leaves.Next();
    if (!leaf)
        return false;

    // This buffer is shared between calls and only grows. If it holds 1000 entries, a mesh of 300
    // faces clears the first 300 and one of 1200 enlarges it. It is prepared after the first leaf
    // is found, so a clear miss costs nothing here.
    std::vector<u8>& visited = cd2::CDMesh::g_rgHelpMassive;
    const std::size_t faceCount = mesh.GetFirstRunCount() + mesh.GetSecondRunCount();
    visited.resize(std::max(visited.size(), faceCount));
    std::fill_n(visited.begin(), faceCount, 0);

    for (; leaf; leaf = leaves.Next()) {
        for (const u16 index : leaf->faces) {
            // A face may be listed in more than one leaf; the mark makes sure it is tested once.
            // Indices below the first run's count belong to that run, and the face test is told
            // so.
            if (std::exchange(visited[index], 1) == 0 &&
                Touches(shape, mesh.GetFace(index), index < mesh.GetFirstRunCount()))
                return true;
        }
    }
    return false;
}

template <class Shape>
bool TestPhantom(const cd2::CDPhantom& phantom, const Shape& worldShape) {
    if (phantom.IsEmpty())
        return false;
    ++cd2::CDPhantom::g_phStats.phantomTests;

    const Shape shape = worldShape.Transformed(phantom.GetWorldToPhantom());
    // The bounds are computed once, in the phantom's frame, and captured for all primitives.
    // Disabled primitives are turned away here as well.
    const auto isNear = [bounds = mt::Box3D(shape)](const cd2::CDPrimitive& primitive) {
        return primitive.enabled && primitive.bounds.Intersects(bounds);
    };
    for (const cd2::CDMesh& mesh : phantom.GetMeshes()) {
        if (isNear(mesh) && TestMeshFaces(mesh, shape.Transformed(mesh.fromPhantom)))
            return true;
    }
    for (const cd2::CDSphere& primitive : phantom.GetSpheres()) {
        if (isNear(primitive) && Touches(shape.Transformed(primitive.fromPhantom), primitive.sphere))
            return true;
    }
    // A shape that is buried in a solid touches none of its faces.
    return phantom.Encloses(GetCenter(shape));
}

// The bound must cover the shape, because a phantom outside it is skipped without a look at the
// shape itself.
template <class Shape>
bool Query(cd2::CDEngine& engine, const Shape& shape, const mt::Box3D& bound, CollisionHitCollector& collector,
           const cd2::CDUserAbstr* filter) {
    const auto walk = [&](cd2::CDGlobalGrid::iterator&& phantoms) {
        if (!phantoms.GetStart())
            return;
        // Fullness is checked before the next phantom is fetched, so the search ends as soon as
        // the collector has no room.
        for (fpp<cd2::CDPhantom> phantom; !collector.IsFull() && (phantom = phantoms.GetNext());) {
            if (!phantom->GetWorldBox().Intersects(bound) || (filter && !filter->IsUse(*phantom)))
                continue;
            if (TestPhantom(*phantom, shape))
                collector.Append({{}, phantom->GetId()});
        }
    };

    engine.CountQuery();
    // Earlier hits are dropped first, so the count returned at the end speaks for this query
    // alone.
    collector.Clear();
    cd2::CDGlobalGrid& grid = engine.GetGrid();
    // The grid only narrows the candidates. Without it all phantoms are walked, and the same box
    // and filter tests apply.
    if (grid.IsBuilt() && cd2::cd_enableGridOptimization.IsOn())
        walk(cd2::CDGlobalGrid::iterator_box(grid, bound));
    else
        walk(cd2::CDGlobalGrid::iterator(grid));
    return collector.GetCount() != 0;
}

}  // namespace

bool QuerySphere(cd2::CDEngine& engine, const mt::Sphere3D& sphere, const mt::Box3D& bound,
                 CollisionHitCollector& collector, const cd2::CDUserAbstr* filter) {
    return Query(engine, sphere, bound, collector, filter);
}

bool QueryBox(cd2::CDEngine& engine, const mt::Box3D& box, const mt::Box3D& bound, CollisionHitCollector& collector,
              const cd2::CDUserAbstr* filter) {
    return Query(engine, box, bound, collector, filter);
}

}  // namespace CollisionQuery
