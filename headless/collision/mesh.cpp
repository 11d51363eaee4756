/*
 * Keeps faces under a binary tree of bounding boxes, so that queries can pass over whole groups.
 * Faces with area are moved to the front and counted in m_uiFirstRun, so a face's index alone
 * tells whether it counts. Building the tree reorders m_indices, never m_faces, and the leaves are
 * spans of m_indices. A mesh made from a box has a single node, which SetBox refills.
 */
#include "engine/collision/mesh.h"

#include <bit>
#include <numeric>

#include "headless/collision/box_faces.h"
#include "headless/collision/halving.h"
#include "headless/collision/overlap.h"

namespace cd2 {
namespace {

constexpr u32 FACES_PER_LEAF = 4;

static_assert(std::bit_width(CDMesh::MAX_FACES) < CDMesh::BoxIterator::STACK_SIZE, "each branch halves its faces");

}  // namespace

std::vector<u8> CDMesh::g_rgHelpMassive;

CDMesh::CDMesh(std::span<const mt::Face> faces) : m_faces(faces.begin(), faces.end()), m_indices(faces.size()) {
    const auto secondRun = std::stable_partition(m_faces.begin(), m_faces.end(), headless::HasArea);
    m_uiFirstRun = static_cast<u32>(secondRun - m_faces.begin());
    std::iota(m_indices.begin(), m_indices.end(), u16{0});

    // The nodes point at each other, so they must never move.
    const std::size_t mostLeaves = std::bit_ceil((faces.size() + FACES_PER_LEAF - 1) / FACES_PER_LEAF);
    // For 100 faces this gives 25 leaves, rounded up to 32 because halving splits evenly, and so
    // room for 63 nodes.
    m_nodes.reserve(2 * mostLeaves - 1);
    bounds = BuildTree(m_indices)->box;
}

CDMesh::CDMesh(const mt::Box3D& box)
    : m_faces(headless::BOX_FACE_COUNT), m_indices(headless::BOX_FACE_COUNT), m_nodes(1) {
    std::iota(m_indices.begin(), m_indices.end(), u16{0});
    m_nodes.front().faces = m_indices;
    SetBox(box);
}

void CDMesh::SetBox(const mt::Box3D& box) {
    const auto faces = headless::GetBoxFaces(box);
    std::copy(faces.begin(), faces.end(), m_faces.begin());
    // A flat box keeps only 4 faces with area, so the count is taken anew for each box.
    m_uiFirstRun =
        static_cast<u32>(std::partition(m_faces.begin(), m_faces.end(), headless::HasArea) - m_faces.begin());
    bounds = m_nodes.front().box = box;
}

const CDMesh::Node* CDMesh::BuildTree(std::span<u16> indices) {
    // This reference outlives the calls below that add more nodes, which works only because the
    // constructor reserved room for all of them.
    Node& node = m_nodes.emplace_back();
    if (indices.size() <= FACES_PER_LEAF) {
        node.faces = indices;
        for (const u16 index : indices)
            node.box.Extend(m_faces[index].GetBounds());
        return &node;
    }
    const auto [first, second] = headless::Halve(
        indices, [this](u16 index) -> auto& { return m_faces[index]; });
    node.first = BuildTree(first);
    node.second = BuildTree(second);
    node.box = node.first->box;
    node.box.Extend(node.second->box);
    return &node;
}

}  // namespace cd2
