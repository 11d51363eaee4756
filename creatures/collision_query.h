#pragma once

#include <vector>

#include "engine/collision.h"

/// The phantoms that a query met, a record for each.
class CollisionHitCollector {
public:
    explicit CollisionHitCollector(u32 limit) : m_uiLimit(std::min(limit, cd2::MAX_CONTACTS)), m_hits(m_uiLimit + 1) {}

    u32 GetCount() const { return m_uiCount; }
    bool IsFull() const { return m_uiCount >= m_uiLimit; }
    const mt::PointCollision& operator[](u32 index) const { return m_hits[index]; }

    void Clear() { m_uiCount = 0; }
    /// Dropped when it is full.
    void Append(const mt::PointCollision& hit) {
        if (!IsFull())
            m_hits[m_uiCount++] = hit;
    }

private:
    u32 m_uiLimit;
    std::vector<mt::PointCollision> m_hits;
    u32 m_uiCount = 0;
};

/// Whether a piece of space holds anything solid. Each query empties the collector, stops when that is full, and
/// answers whether it stored a hit. `bound` encloses the shape; the filter may be null.
namespace CollisionQuery {

bool QuerySphere(cd2::CDEngine& engine, const mt::Sphere3D& sphere, const mt::Box3D& bound,
                 CollisionHitCollector& collector, const cd2::CDUserAbstr* filter);
bool QueryBox(cd2::CDEngine& engine, const mt::Box3D& box, const mt::Box3D& bound, CollisionHitCollector& collector,
              const cd2::CDUserAbstr* filter);

}  // namespace CollisionQuery
