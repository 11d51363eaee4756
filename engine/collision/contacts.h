#pragma once

#include <algorithm>
#include <vector>

#include "binding/math/vector3.h"
#include "binding/object_reference.h"

namespace mt {

/// Where a query met something.
struct PointInfo {
    static constexpr float NO_CONTACT = 1.001f;

    Vector3 point;
    Vector3 normal;  ///< Out of the surface, except where a body says otherwise.
    Vector3 localPoint;
    Vector3 localNormal;
    int objectId = -1;
    int meshId = -1;
    int materialIndex = -1;       ///< For wgd::WGMatServer; -1 for none.
    float fraction = NO_CONTACT;  ///< 0 at the query's start, 1 at its end.
    int faceIndex = -1;
    u32 flags = 4096;
};

struct PointCollision : PointInfo {
    u32 phantomId = 0;
};

}  // namespace mt

namespace cd2 {

/// No list of contacts holds more.
constexpr u32 MAX_CONTACTS = 300;

/// Contacts in storage that is allocated once, with one record to spare.
template <class Record>
class ContactList {
public:
    explicit ContactList(u32 capacity) : m_uiCapacity(std::min(capacity, MAX_CONTACTS)), m_records(m_uiCapacity + 1) {}

    u32 GetCount() const { return m_uiCount; }
    u32 GetCapacity() const { return m_uiCapacity; }
    const Record& operator[](u32 index) const { return m_records[index]; }

    /// Keeps the storage.
    void Clear() { std::fill_n(m_records.begin(), std::exchange(m_uiCount, 0), Record{}); }
    /// Dropped when the list is full.
    void Append(const Record& record) {
        if (m_uiCount < m_uiCapacity)
            m_records[m_uiCount++] = record;
    }

protected:
    u32 m_uiCapacity;
    std::vector<Record> m_records;
    u32 m_uiCount = 0;
};

struct TraceHit {
    mt::PointInfo contact;  ///< On the obstacle.
    mt::PointInfo onBody;
    eg::EntityRef entity;  ///< The obstacle's owner.
};

/// The contacts of a body's trace. A trace empties it first.
class CDPointsCollision : public ContactList<TraceHit> {
public:
    using Hit = TraceHit;
    using ContactList::ContactList;

    float GetMaxFraction() const { return mt::PointInfo::NO_CONTACT; }

    /// The smallest fraction, and in `index` its record. A full list counts as blocked at the start.
    float FindNearest(u32* index) const {
        float nearest = 1.1f;
        for (u32 i = 0; i < m_uiCount; ++i) {
            if (m_records[i].contact.fraction < nearest) {
                nearest = m_records[i].contact.fraction;
                if (index)
                    *index = i;
            }
        }
        return m_uiCount < m_uiCapacity ? nearest : 0;
    }
    /// Empty when nothing was hit.
    eg::EntityRef FindNearestEntity() const {
        u32 index = m_uiCount;
        FindNearest(&index);
        return index < m_uiCount ? m_records[index].entity : eg::EntityRef();
    }
};

}  // namespace cd2

using PointInfoList = cd2::ContactList<mt::PointInfo>;
