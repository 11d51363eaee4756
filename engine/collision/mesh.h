#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/collision/face.h"

namespace cd2 {

/// Where a piece of a phantom lies in the phantom's frame.
struct CDPrimitive {
    bool enabled = true;
    mt::Box3D bounds;
    mt::MatrixAf fromPhantom;
};

struct CDSphere : CDPrimitive {
    mt::Sphere3D sphere;  ///< In its own frame.
};

/// Triangles under a tree of boxes. The faces with area are the first run; those without follow.
class CDMesh : public CDPrimitive {
public:
    /// Faces are numbered in 16 bits.
    static constexpr u32 MAX_FACES = 65536;

    /// A branch has both children; a leaf has faces instead.
    struct Node {
        mt::Box3D box;
        const Node* first = nullptr;
        const Node* second = nullptr;
        std::span<const u16> faces;
    };
    class BoxIterator;

    /// A byte for each face, for whoever walks a mesh to use until that walk ends.
    static std::vector<u8> g_rgHelpMassive;

    /// From one face up to MAX_FACES.
    explicit CDMesh(std::span<const mt::Face> faces);
    /// The twelve faces of a box, wound so that (b - a) x (c - a) points out.
    explicit CDMesh(const mt::Box3D& box);
    CDMesh(CDMesh&&) = default;
    CDMesh& operator=(CDMesh&&) = default;

    /// Gives a mesh that was made as a box another size.
    void SetBox(const mt::Box3D& box);

    const Node& GetRoot() const { return m_nodes.front(); }
    const mt::Face& GetFace(u32 index) const { return m_faces[index]; }
    u32 GetFirstRunCount() const { return m_uiFirstRun; }
    u32 GetSecondRunCount() const { return static_cast<u32>(m_faces.size()) - m_uiFirstRun; }

private:
    const Node* BuildTree(std::span<u16> indices);

    std::vector<mt::Face> m_faces;
    u32 m_uiFirstRun = 0;
    std::vector<u16> m_indices;  ///< Leaf by leaf.
    std::vector<Node> m_nodes;
};

/// Walks the leaves whose boxes touch a box, first children first.
class CDMesh::BoxIterator {
public:
    /// No tree is deeper.
    static constexpr u32 STACK_SIZE = 30;

    BoxIterator(const CDMesh& mesh, const mt::Box3D& box) : m_box(box) { m_stack[0] = &mesh.GetRoot(); }

    /// Null after the last.
    const Node* Next() {
        while (m_uiDepth != 0) {
            const Node* node = m_stack[--m_uiDepth];
            if (!node->box.Intersects(m_box))
                continue;
            if (!node->second)
                return node;
            m_stack[m_uiDepth++] = node->second;
            m_stack[m_uiDepth++] = node->first;
        }
        return nullptr;
    }

private:
    u32 m_uiDepth = 1;
    std::array<const Node*, STACK_SIZE> m_stack;
    mt::Box3D m_box;
};

}  // namespace cd2
