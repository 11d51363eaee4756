#pragma once

#include "engine/collision/contacts.h"
#include "engine/collision/phantom.h"
#include "engine/physics/body.h"

namespace ph {

/// The shape and manners of a person body.
struct PersonInit {
    com::qjstring name;
    float height = 0;
    float sitHeight = 0;
    float swimHeight = 0;
    float width = 0;       ///< The whole width for a monster, the radius for the player.
    float kneeHeight = 0;  ///< The highest step that it walks up.
    float braking = 0;  ///< How fast a monster that gets no command slows on the ground, in units per second squared.
    float minFloorCos = 0;  ///< The steepest slope that it stands on.
    u32 filter = 0;         ///< The content bits that it collides with: an entity with any other passes.
    bool isMonster = false;
};

/// An upright box that walks, steps, falls, swims and climbs. Until `Init` it ignores commands.
class DPersonBody : public DBodyAbstr {
public:
    DPersonBody();
    ~DPersonBody() override;

    void Init(const PersonInit& init);
    void SetFilter(u32 filter);
    bool Turn(bool on) override;

    void SetFootPosition(const mt::Vector3& position);
    mt::Vector3 GetFootPosition() const;
    mt::Box3D GetBox() const;
    /// How far the physics has turned it, in degrees.
    float GetYaw() const;

    /// Relative to what it stands on.
    void SetVelocityImmediatelly(const mt::Vector3& velocity);
    mt::Vector3 GetVelocity() const;
    mt::Vector3 GetParentVelocity() const;
    mt::Vector3 GetVelocityAbs() const;
    /// Leaves the ground, or the ladder, with that velocity.
    void Jump(const mt::Vector3& velocity);
    void AddImpulse(const mt::Vector3& impulse) override;
    void AddImpulseAtPoint(const mt::Vector3& impulse, const mt::Vector3& point) override;

    void SetGravityEnable(bool on);
    void SetGravityMultiplier(float factor);
    /// Whether it walks up steps.
    void SetKneeEnable(bool on);
    void SetSwim(bool on);
    void Sit(bool on);
    bool IsSitting() const;
    bool CanStandUp() const;

    bool IsOnGround() const;
    bool IsFlying() const;
    /// Whether it ran into something in its last step.
    bool IsCollided() const;
    mt::Vector3 GetGroundNormal() const;
    bool IsClimbing() const;
    /// Points into the ladder.
    mt::Vector3 GetClimbNormal() const;

    /// Whether it overlaps nothing that the filter counts.
    bool IsValidPosition(const cd2::CDUserAbstr* filter) const;
    /// Whether it could move by `translation`; if not, `hits` says what is in the way.
    bool CheckTranslation(const mt::Vector3& translation, cd2::CDPointsCollision& hits,
                          const cd2::CDUserAbstr* filter) const;

    void SerializePhysProps(io::MemArchive& archive) override;
};

/// A person body that crawls over floors, walls and ceilings.
class DCreepBody final : public DPersonBody {
public:
    DCreepBody();

    /// Whether it holds to walls and ceilings, as it does at first.
    void SetMagneticEnable(bool on);
    bool HasContact() const;
    u32 GetPointsCount() const;
    /// Its normal points into the surface.
    const mt::PointInfo& GetPoint(u32 index) const;
};

/// Traces of bodies along whole paths.
class DRigidEngine {
public:
    /// Whether the body could pass along the points; if not, `hits` says what is in the way.
    bool IterativeTrace(const DPersonBody& body, const std::vector<mt::Vector3>& points, cd2::CDPointsCollision& hits,
                        const cd2::CDUserAbstr* filter, bool stopAtFirst) const;
    /// Looks for a free jump to `target` within the two speeds, testing each arc in `steps` pieces.
    bool BallisticTrace(const DPersonBody& body, float maxUpSpeed, float maxForwardSpeed, const mt::Vector3& target,
                        mt::Vector3& velocity, cd2::CDPointsCollision& hits, int steps) const;
};

}  // namespace ph

namespace eg {
extern ph::DRigidEngine* g_pRigidEngine;
}
