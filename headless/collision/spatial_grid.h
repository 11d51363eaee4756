#pragma once

#include <array>
#include <vector>

#include "headless/collision/segment.h"

namespace headless {

/// Finds items by their boxes, at a cost that depends on what is near.
///
/// It is a stack of ever coarser grids, whose cells are kept in one hash table. An item lies in the finest grid
/// whose cells are as large as it is, and there only in the cell of its lowest corner; so moving one relinks one
/// entry, however large it is. A grid that has fewer items than a query has cells is simply read through.
/// Visits come in no useful order, and must not change the grid.
template <class Item>
class SpatialGrid {
public:
    using Slot = u32;

    bool HasCells() const { return !m_buckets.empty(); }

    Slot Insert(Item& item, const mt::Box3D& box) {
        const Slot slot = TakeSlot();
        m_entries[slot] = {.item = &item, .box = box, .cell = FindCell(box)};
        Link(slot);
        return slot;
    }
    void Move(Slot slot, const mt::Box3D& box) {
        Entry& entry = m_entries[slot];
        entry.box = box;
        if (const Cell cell = FindCell(box); cell != entry.cell) {
            Unlink(slot);
            entry.cell = cell;
            Link(slot);
        }
    }
    void Remove(Slot slot) {
        Unlink(slot);
        m_freeSlots.push_back(slot);
    }

    /// Visits the items whose boxes touch `box`. No query finds an item whose box is empty or not finite.
    template <class Visit>
    void ForEachInBox(const mt::Box3D& box, Visit visit) const {
        const auto test = [&](const Entry& entry) {
            if (entry.box.Intersects(box))
                visit(*entry.item);
        };
        for (int level = 0; level <= OUTSIZE && !box.IsEmpty(); ++level) {
            if (m_members[level].empty())
                continue;
            const CellRange range = FindRange(level, box.min, box.max);
            if (IsWorthCells(level, range.GetCount()))
                ForEachInRange(level, range, test);
            else
                ForEachMember(level, test);
        }
    }

    /// Visits the items whose boxes the segment reaches by the fraction `limit`, which the visits may lower.
    template <class Visit>
    void ForEachAlong(const Segment& segment, const float& limit, Visit visit) const {
        const auto test = [&](const Entry& entry) {
            if (segment.Reaches(entry.box, limit))
                visit(*entry.item);
        };
        // Large things first: they are the likeliest to cut the segment short.
        for (int level = OUTSIZE; level >= 0; --level) {
            if (!m_members[level].empty() && !WalkSlices(level, segment, limit, test))
                ForEachMember(level, test);
        }
    }

private:
    static constexpr double FINEST_CELL = 4;
    static constexpr int OUTSIZE = 8;  ///< The level of what is too large or too far out for any grid.
    static constexpr int NOWHERE = 9;
    static constexpr int LAST_INDEX = 1 << 24;
    static constexpr Slot NONE = 0xFFFFFFFF;

    using Index = std::array<int, 3>;

    struct Cell {
        int level = NOWHERE;
        Index index{};

        bool operator==(const Cell&) const = default;
    };
    struct CellRange {
        Index first;
        Index last;

        double GetCount() const {
            return (last[0] - first[0] + 1.0) * (last[1] - first[1] + 1.0) * (last[2] - first[2] + 1.0);
        }
    };
    struct Entry {
        Item* item = nullptr;
        mt::Box3D box;
        Cell cell;
        Slot next = NONE;  ///< In its bucket.
        Slot previous = NONE;
        u32 memberIndex = 0;
    };

    static constexpr double GetCellSize(int level) { return FINEST_CELL * (1 << 2 * level); }
    static int FindIndex(int level, double coordinate) {
        return std::clamp(mt::ToInteger(std::floor(coordinate / GetCellSize(level))), -LAST_INDEX, LAST_INDEX);
    }

    static Cell FindCell(const mt::Box3D& box) {
        if (box.IsEmpty() || !box.min.IsFinite() || !box.max.IsFinite())
            return {};
        const Precise size = Precise(box.max) - box.min;
        Cell cell{.level = 0};
        while (cell.level < OUTSIZE && GetCellSize(cell.level) < std::max({size.x, size.y, size.z}))
            ++cell.level;
        for (int axis = 0; axis < 3; ++axis) {
            cell.index[axis] = FindIndex(cell.level, box.min[axis]);
            if (cell.level == OUTSIZE || std::abs(cell.index[axis]) == LAST_INDEX)
                return {.level = OUTSIZE};
        }
        return cell;
    }

    /// The cells whose items may reach in between two corners.
    static CellRange FindRange(int level, const Precise& a, const Precise& b) {
        constexpr double ROUNDING = 1e-3;
        CellRange range{};
        for (int axis = 0; axis < 3; ++axis) {
            range.first[axis] = FindIndex(level, std::min(a[axis], b[axis]) - ROUNDING) - 1;
            range.last[axis] = FindIndex(level, std::max(a[axis], b[axis]) + ROUNDING);
        }
        return range;
    }

    bool IsWorthCells(int level, double cellCount) const {
        return level != OUTSIZE && cellCount < static_cast<double>(m_members[level].size());
    }

    std::size_t FindBucket(const Cell& cell) const {
        u32 hash = static_cast<u32>(cell.level);
        for (const int index : cell.index)
            hash = (hash ^ hash >> 15 ^ static_cast<u32>(index)) * 0x9E3779B1;
        return (hash ^ hash >> 15) & (m_buckets.size() - 1);
    }

    template <class Test>
    void ForEachMember(int level, const Test& test) const {
        for (const Slot slot : m_members[level])
            test(m_entries[slot]);
    }

    template <class Test>
    void ForEachInCell(const Cell& cell, const Test& test) const {
        for (Slot slot = m_buckets[FindBucket(cell)]; slot != NONE; slot = m_entries[slot].next) {
            if (m_entries[slot].cell == cell)
                test(m_entries[slot]);
        }
    }

    template <class Test>
    void ForEachInRange(int level, const CellRange& range, const Test& test) const {
        for (int x = range.first[0]; x <= range.last[0]; ++x)
            for (int y = range.first[1]; y <= range.last[1]; ++y)
                for (int z = range.first[2]; z <= range.last[2]; ++z)
                    ForEachInCell({level, {x, y, z}}, test);
    }

    /// Follows the segment through a grid, a slice of cells across its main axis at a time. False, with nothing
    /// done, if that is not worth it.
    template <class Test>
    bool WalkSlices(int level, const Segment& segment, const float& limit, const Test& test) const {
        constexpr double CELLS_PER_SLICE = 4;
        const Precise &from = segment.GetFrom(), &ray = segment.GetRay();
        const int axis = ray.GetMainAxis();
        const CellRange whole = FindRange(level, from, from + ray * limit);
        const int sliceCount = whole.last[axis] - whole.first[axis] + 1;
        if (!IsWorthCells(level, sliceCount * CELLS_PER_SLICE))
            return false;

        const bool forward = ray[axis] > 0;
        // The items of a slice reach into the next one.
        const double crossing = 2 * GetCellSize(level) / std::abs(ray[axis]);
        for (int step = 0; step < sliceCount; ++step) {
            const int slice = forward ? whole.first[axis] + step : whole.last[axis] - step;
            const double enter = ((forward ? slice : slice + 2) * GetCellSize(level) - from[axis]) / ray[axis];
            if (enter > limit)
                break;
            CellRange range = FindRange(level, from + ray * std::max(enter, 0.0),
                                        from + ray * std::clamp<double>(enter + crossing, 0, limit));
            range.first[axis] = range.last[axis] = slice;
            ForEachInRange(level, range, test);
        }
        return true;
    }

    Slot TakeSlot() {
        if (m_freeSlots.empty())
            Grow();
        const Slot slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        return slot;
    }

    /// When every slot is taken.
    void Grow() {
        constexpr Slot FIRST_SIZE = 64;
        const auto taken = static_cast<Slot>(m_entries.size());
        const Slot size = std::max(FIRST_SIZE, taken * 2);
        m_entries.resize(size);
        m_buckets.assign(std::size_t{size} * 2, NONE);
        for (Slot slot = size; slot > taken; --slot)
            m_freeSlots.push_back(slot - 1);
        for (Slot slot = 0; slot < taken; ++slot)
            LinkToBucket(slot);
    }

    void LinkToBucket(Slot slot) {
        Entry& entry = m_entries[slot];
        entry.previous = NONE;
        entry.next = std::exchange(m_buckets[FindBucket(entry.cell)], slot);
        if (entry.next != NONE)
            m_entries[entry.next].previous = slot;
    }

    void Link(Slot slot) {
        LinkToBucket(slot);
        std::vector<Slot>& members = m_members[m_entries[slot].cell.level];
        m_entries[slot].memberIndex = static_cast<u32>(members.size());
        members.push_back(slot);
    }

    void Unlink(Slot slot) {
        const Entry& entry = m_entries[slot];
        (entry.previous == NONE ? m_buckets[FindBucket(entry.cell)] : m_entries[entry.previous].next) = entry.next;
        if (entry.next != NONE)
            m_entries[entry.next].previous = entry.previous;

        std::vector<Slot>& members = m_members[entry.cell.level];
        m_entries[members.back()].memberIndex = entry.memberIndex;
        members[entry.memberIndex] = members.back();
        members.pop_back();
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_freeSlots;
    std::vector<Slot> m_buckets;  ///< A power of two of them.
    std::array<std::vector<Slot>, NOWHERE + 1> m_members;
};

}  // namespace headless
