#pragma once

#include <memory>
#include <vector>

#include "engine/collision/phantom.h"
#include "engine/runtime/console.h"

namespace headless {
template <class Item>
class SpatialGrid;
}

namespace cd2 {

/// While it is off, the game's queries walk the whole grid.
extern const rtl::QJBBVar cd_enableGridOptimization;

/// Knows where every phantom that is on lies.
class CDGlobalGrid {
public:
    class iterator;
    class iterator_box;

    CDGlobalGrid();
    ~CDGlobalGrid();

    /// It has no cells until the first phantom comes.
    bool IsBuilt() const;
    headless::SpatialGrid<CDPhantom>& GetCells() { return *m_pCells; }
    /// Appends the phantoms whose bounds touch the box, oldest first.
    void Gather(const mt::Box3D& box, std::vector<CDPhantom*>& phantoms) const;

private:
    std::unique_ptr<headless::SpatialGrid<CDPhantom>> m_pCells;
    std::vector<CDPhantom*> m_walked;  ///< The phantoms of the live iterators, the newest iterator's last.
};

/// Hands out every phantom once, oldest first. It lives on the stack, and no phantom may go meanwhile.
class CDGlobalGrid::iterator {
public:
    explicit iterator(CDGlobalGrid& grid);
    iterator(const iterator&) = delete;
    iterator& operator=(const iterator&) = delete;
    virtual ~iterator();

    /// Goes back to the first phantom; false if there is none.
    bool GetStart();
    /// Empty after the last.
    fpp<CDPhantom> GetNext();

protected:
    iterator(CDGlobalGrid& grid, const mt::Box3D& box);

private:
    std::vector<CDPhantom*>& m_walked;
    std::size_t m_uiBegin;
    std::size_t m_uiEnd;
    std::size_t m_uiNext;
};

/// The same, for the phantoms whose bounds touch a box.
class CDGlobalGrid::iterator_box final : public iterator {
public:
    iterator_box(CDGlobalGrid& grid, const mt::Box3D& box) : iterator(grid, box) {}
};

}  // namespace cd2
