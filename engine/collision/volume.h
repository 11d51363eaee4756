#pragma once

#include <map>

#include "binding/math/shapes.h"
#include "binding/object_reference.h"
#include "engine/collision/obj_mover.h"
#include "engine/kernel/content.h"

namespace cd2 {

// The bits of a volume's reaction mask, which is tested against an entity's content word.
constexpr u32 REACT_UBOX = eg::EF_CRATE;
constexpr u32 REACT_PLAYER = eg::EF_PLAYER;
constexpr u32 REACT_BOT = eg::EF_BOT;

/// Hears of what enters and leaves a volume. The entity may be gone by the time it has left.
class ICDVolumeEventHandler {
public:
    virtual ~ICDVolumeEventHandler() = default;

    virtual void OnEnter(eg::EntityRef entity) = 0;
    virtual void OnLeave(eg::EntityRef entity) = 0;
};

/// Tells the handler, if there is one, that the entity has left.
void CDVolumeLeaveSender(ICDVolumeEventHandler* handler, const eg::EntityRef& entity);

/// A trigger volume, as the collision engine sees it. While it is on one of the engine's lists, the engine
/// tests it once a frame, keeps its set of phantoms, and reports first the exits and then the entries.
class CDVolumeAbstr : public CountedObject {
public:
    /// By phantom id, so that a phantom is free to go at any time.
    using Occupants = std::map<u32, eg::EntityRef>;

    /// Where it stands now.
    virtual const mt::Obb& GetWorldBox() = 0;
    virtual const mt::Box3D& GetWorldBounds() = 0;
    /// It is no longer where it was.
    virtual void Invalidate() = 0;
    virtual void DetachMover() = 0;

    void SetReactionMask(u32 mask) { m_uiReactionMask = mask; }
    /// Not owned.
    void SetEventHandler(ICDVolumeEventHandler* handler) { m_pHandler = handler; }
    bool IsActive() const { return m_bActive; }
    u32 GetPhantomCount() const { return static_cast<u32>(m_inside.size()); }

protected:
    Occupants m_inside;
    u32 m_uiReactionMask = eg::EF_EVERYTHING;
    ICDVolumeEventHandler* m_pHandler = nullptr;
    bool m_bActive = false;

private:
    friend class CDEngine;
};

}  // namespace cd2
