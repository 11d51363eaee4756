/*
 * Finds the phantoms near a box and lets callers walk them in order of id. An iterator gathers its
 * phantoms when it is made, onto the end of a list shared through the grid, and cuts the list back
 * when it goes. Walks may therefore nest, but the last one begun must end first.
 */
#include "engine/collision/grid.h"

#include "headless/collision/spatial_grid.h"

namespace cd2 {
namespace {

constexpr mt::Box3D EVERYWHERE({}, {mt::FLOAT_MAX, mt::FLOAT_MAX, mt::FLOAT_MAX}, mt::Box3D::CENTER_AND_HALF_SIZE);

}  // namespace

const rtl::QJBBVar cd_enableGridOptimization("cd_enableGridOptimization", "1", "D",
                                             "Collision queries look only at what is near them");

CDGlobalGrid::CDGlobalGrid() : m_pCells(std::make_unique<headless::SpatialGrid<CDPhantom>>()) {}

CDGlobalGrid::~CDGlobalGrid() = default;

bool CDGlobalGrid::IsBuilt() const { return m_pCells->HasCells(); }

void CDGlobalGrid::Gather(const mt::Box3D& box, std::vector<CDPhantom*>& phantoms) const {
    const auto earlier = std::ssize(phantoms);
    m_pCells->ForEachInBox(box, [&phantoms](CDPhantom& phantom) { phantoms.push_back(&phantom); });
    // Only the new part is sorted, since the entries before it belong to walks still under way.
    std::sort(phantoms.begin() + earlier, phantoms.end(),
              [](const CDPhantom* a, const CDPhantom* b) { return a->GetId() < b->GetId(); });
}

CDGlobalGrid::iterator::iterator(CDGlobalGrid& grid) : iterator(grid, EVERYWHERE) {}

// If an outer walk has listed 5 phantoms, this one begins at index 5. Indices stay good when a
// nested walk makes the list grow, where pointers into it would not.
CDGlobalGrid::iterator::iterator(CDGlobalGrid& grid, const mt::Box3D& box)
    : m_walked(grid.m_walked), m_uiBegin(m_walked.size()), m_uiNext(m_uiBegin) {
    grid.Gather(box, m_walked);
    m_uiEnd = m_walked.size();
}

CDGlobalGrid::iterator::~iterator() { m_walked.resize(m_uiBegin); }

bool CDGlobalGrid::iterator::GetStart() {
    m_uiNext = m_uiBegin;
    return m_uiNext < m_uiEnd;
}

fpp<CDPhantom> CDGlobalGrid::iterator::GetNext() { return m_uiNext < m_uiEnd ? m_walked[m_uiNext++] : nullptr; }

}  // namespace cd2
