#pragma once

#include "engine/collision/contacts.h"
#include "engine/geometry/materials.h"
#include "engine/geometry/world_object.h"

namespace wgd {

/// Where a world pick met something.
struct WGIntersectPoint : mt::PointInfo {
    int hitBox = -1;
    const WGPhysMaterial* physMaterial = nullptr;
    eg::EntityRef entity;
    eg::EntityRef physOwner;  ///< Empty for what has no body; see ph::FindBodyAt.

    bool HasMaterial() const { return materialIndex != -1 && physMaterial; }
};

/// Chooses what a world pick may meet.
class WGUserAbstr {
public:
    virtual ~WGUserAbstr() = default;

    virtual bool AcceptMaterial(int /*materialIndex*/) const { return true; }
    virtual bool AcceptObject(const WGObject& object) const = 0;

    // Options that a filter may ask for. None does, and the picks know of none.
    virtual bool QueryFilterOptionA(u32 /*word*/) const { return false; }
    virtual bool QueryFilterOptionB(u32 /*word*/) const { return false; }
};

/// Passes over one actor.
class WGActorIDSkipper : public WGUserAbstr {
public:
    explicit WGActorIDSkipper(const eg::EntityRef& skipped) : m_skipped(skipped) {}

    bool AcceptObject(const WGObject& object) const override { return object.GetEntity() != m_skipped; }

private:
    eg::EntityRef m_skipped;
};

/// Picks against level geometry, crates and hit boxes, along the segment from `from` to `from + ray`.
class WGEngine {
public:
    static WGEngine& Get();
    virtual ~WGEngine() = default;

    /// The nearest hit. A miss leaves `hit` alone.
    virtual bool DirRayPickShort(const mt::Vector3& from, const mt::Vector3& ray, WGIntersectPoint* hit,
                                 const WGUserAbstr* filter) = 0;
    /// Replaces `hits` by the nearest hit on each object, nearest first.
    virtual bool DirRayPickLong(const mt::Vector3& from, const mt::Vector3& ray, std::vector<WGIntersectPoint>& hits,
                                const WGUserAbstr* filter) = 0;

    virtual WGMatServer& GetMatServer() = 0;
};

}  // namespace wgd
