#pragma once

#include "engine/physics/body.h"
#include "headless/geometry/world.h"

namespace headless {

struct WorldPick {
    mt::Vector3 from;
    mt::Vector3 ray;
    const wgd::WGUserAbstr* filter;  ///< May be null.

    bool Accepts(int material) const { return !filter || filter->AcceptMaterial(material); }
};

/// A world object as picks see it: its place in the grid, and what a hit on it says beside the contact.
class Pickable {
public:
    Pickable(const wgd::WGObject& object, const eg::EntityRef& entity);
    Pickable(const Pickable&) = delete;
    Pickable& operator=(const Pickable&) = delete;
    virtual ~Pickable();

    /// Fills `hit` if the pick meets it sooner than `hit` says.
    bool Pick(const WorldPick& pick, wgd::WGIntersectPoint& hit) const;

protected:
    /// The same for the shape alone: the contact, its material's index and its hit box.
    virtual bool PickShape(const WorldPick& pick, wgd::WGIntersectPoint& hit) const = 0;
    /// `PickShape` for one box.
    static bool PickBox(const WorldPick& pick, const mt::Obb& box, int material, int hitBox,
                        wgd::WGIntersectPoint& hit);

    void SetListed(bool listed);
    void SetBounds(const mt::Box3D& bounds);

    fpp<World> m_pWorld = World::GetRunning();
    eg::EntityRef m_entity;
    hrc::CReference<ph::DBodyAbstr> m_surface;

private:
    eg::EntityRef FindPhysOwner() const;

    const wgd::WGObject& m_object;
    int m_iId = m_pWorld->TakeObjectId();
    mt::Box3D m_bounds;
    std::optional<u32> m_gridSlot;
};

/// What every kind of wgd::WGObject does alike.
template <class Kind>
class WorldObject : public Kind, protected Pickable {
public:
    explicit WorldObject(const eg::EntityRef& entity) : Pickable(static_cast<Kind&>(*this), entity) {}

    const eg::EntityRef& GetEntity() const final { return m_entity; }
    void Turn(bool on) final { SetListed(on); }
    void SetCurrentSurface(ph::DBodyAbstr* body) final { m_surface.Set(body); }
};

}  // namespace headless
