#pragma once

#include "binding/counted_ptr.h"
#include "binding/hierarchy.h"
#include "engine/kernel/subclass_entity.h"

namespace cd2 {
class ObjMover;
}

namespace eg {

/// Something whose place in the world changes.
class Movable {
public:
    virtual ~Movable() = default;

    /// In world space: the fourth column is the position, the third the forward axis.
    virtual const mt::MatrixAf& GetPlacement() const = 0;
};

/// Keeps a pose relative to another entity, and follows that entity once a frame.
///
/// The frame that it rides is that of the entity's physics body; without a body it is the place and
/// orientation of a creature, another rider or a Movable; anything else stands for the world.
class aRider {
public:
    aRider();
    virtual ~aRider();

    /// Its pose in the frame that it rides.
    void SetTransform(const mt::Vector3& origin, const mt::Angles& angles, const mt::Vector3& scale = {1, 1, 1});
    /// Its pose in the world.
    const mt::MatrixAf& GetTransform() const { return m_toWorld; }

    /// Rides the parent of `self`, the entity that this rider is a part of.
    void PutMeOnRidable(Entity* self) { SetRiderParent(self->GetParent()); }
    /// Null for the world.
    void SetRiderParent(Entity* parent);
    /// The body that it rides, or null.
    ph::DBodyAbstr* GetBaseFrame() const;

    /// Has every rider catch up with what it rides, oldest first.
    static void MoveAll();

protected:
    /// After what it rides has moved.
    virtual void Notify_TransformChanged() {}

private:
    mt::MatrixAf GetParentFrame() const;
    void FollowParent();
    void UpdateTransform();

    hrc::CHierarchyHost<aRider> m_node;  ///< Among the riders that the engine moves.
    EntityRef m_parent;
    fpp<cd2::ObjMover> m_pMover;  ///< Kept moving for attached volumes even after the parent replaces its body.
    mt::MatrixAf m_parentFrame;
    mt::MatrixAf m_pose;  ///< Without the scale, which riders of this one do not inherit.
    mt::Vector3 m_vecScale{1, 1, 1};
    mt::MatrixAf m_toWorld;
};

/// An actor that rides.
template <class Actor>
class Rider : public Actor, public aRider {};

/// An entity that rides its parent, at the properties "origin" and "angles" in that parent's frame.
class RiderEntity : public Rider<SubclassEntity>, public Movable {
public:
    QJ_REFLECTED_ENTITY;

    Movable* QueryMovable() override { return this; }
    const mt::MatrixAf& GetPlacement() const override { return GetTransform(); }
    void OnHeavyUpdate() override;

private:
    mt::Vector3 m_vecOrigin;
    mt::Angles m_angles;
};

}  // namespace eg
