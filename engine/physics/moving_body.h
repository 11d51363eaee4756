#pragma once

#include "engine/physics/body.h"

namespace ph {

class BoxMotion;

/// An upright box that falls, slides along walls and follows the ground. It is swept, so it passes through
/// nothing at any speed, and it never turns. Until it has a shape it ignores commands.
class DBody : public DBodyAbstr {
public:
    DBody();
    ~DBody() override;

    bool Turn(bool on) override;
    bool IsStaticPhantom() const override { return false; }
    /// The content bits that it collides with: an entity with any other passes. Two bodies collide only if
    /// both their filters say so.
    void SetFilter(u32 filter);

    /// A body that is put slightly into something comes out of it at once.
    void SetFootPosition(const mt::Vector3& position);
    mt::Vector3 GetFootPosition() const { return m_state.foot; }
    mt::Box3D GetBox() const override;

    /// Relative to what it stands on. It does not lift a body off the ground: `Jump` does.
    void SetVelocityImmediatelly(const mt::Vector3& velocity);
    mt::Vector3 GetVelocity() const { return m_state.velocity; }
    mt::Vector3 GetParentVelocity() const { return m_state.parentVelocity; }
    mt::Vector3 GetVelocityAbs() const { return m_state.velocity + m_state.parentVelocity; }
    mt::Vector3 GetLVel() const override { return GetVelocityAbs(); }
    void SetLVel(const mt::Vector3& velocity) override { SetVelocityImmediatelly(velocity - GetParentVelocity()); }
    /// Leaves the ground, or whatever it holds to, with that velocity.
    void Jump(const mt::Vector3& velocity);
    void AddImpulse(const mt::Vector3& impulse) override;
    float GetMass() const override { return m_build.mass; }

    void SetGravityEnable(bool on) { m_state.gravity = on; }
    void SetGravityMultiplier(float factor);
    /// Whether it walks up steps.
    void SetKneeEnable(bool on) { m_state.knee = on; }

    bool IsOnGround() const { return m_state.onGround; }
    bool IsFlying() const { return HasShape() && !m_state.onGround && !IsHeld(); }
    /// Whether it ran into something in its last step.
    bool IsCollided() const { return m_state.collided; }
    /// Straight up in the air.
    mt::Vector3 GetGroundNormal() const { return m_state.groundNormal; }

    void SerializePhysProps(io::MemArchive& archive) override;

    /// Moves every body that is on, oldest first. It runs no game code.
    static void SimulateAll(float seconds);

protected:
    struct Build {
        mt::Vector3 size;
        float mass = 1;
        float kneeHeight = 0;
        float braking = 0;  ///< Without a command, on the ground, in units per second squared.
        float minFloorCos = 0;
        float basisHeight = 0;  ///< Of its basis above its foot.
        int material = -1;
    };

    /// It starts afresh: off, at rest and at the origin.
    void SetBuild(const Build& build);
    const Build& GetBuild() const { return m_build; }
    /// The foot stays where it is.
    void SetHeight(float height);
    bool HasShape() const { return static_cast<bool>(m_pPhantom); }
    bool IsCommanded() const { return m_state.commanded; }
    bool IsWalking() const { return m_state.onGround && m_state.gravity && !IsHeld(); }
    /// Downward, in units per second squared.
    float GetGravity() const;

    /// Its box at `foot`, among what lies within `margin` of the way along `move`. A filter takes the place
    /// of the body's own. The motion serves until any body begins the next.
    BoxMotion BeginMotion(const mt::Vector3& foot, const mt::Vector3& move, float margin,
                          const cd2::CDUserAbstr* filter = nullptr) const;

    /// One frame; by default several short steps.
    virtual void Simulate(float seconds);
    void Step(float seconds);
    /// Takes out of the velocity what leads into the surfaces.
    void SlideAlong(std::span<const mt::Vector3> normals);

    /// Whether it hangs on to something, so that neither gravity nor the ground has a say.
    virtual bool IsHeld() const { return false; }
    virtual void LetGo() {}
    /// Before it finds its footing in a place where it was put.
    virtual void OnPlaced() {}
    /// At the end of a step or a placement, to find what it can hold to.
    virtual void FeelSurfaces(BoxMotion& /*motion*/) {}
    virtual void OnLanding(const eg::EntityRef& /*ground*/, float /*speed*/) {}

private:
    /// What is saved.
    struct State {
        mt::Vector3 foot;
        mt::Vector3 velocity;
        mt::Vector3 parentVelocity;
        mt::Vector3 groundNormal = mt::Vector3::x0y1z0;
        float gravityFactor = 1;
        u32 filter = 0xFFFFFFFF;
        bool on = false;
        bool gravity = true;
        bool knee = true;
        bool onGround = false;
        bool collided = false;
        bool commanded = false;  ///< Has been given a velocity since the last frame.

        bool IsSound() const;
    };
    class OwnFilter;

    bool IsAtRest() const;
    void Brake(float seconds);
    void Walk(BoxMotion& motion, float seconds);
    void Fly(BoxMotion& motion, float seconds);
    /// Stands on the floor within `depth` below, or else leaves the ground.
    void FindFooting(BoxMotion& motion, float depth);
    void LeaveGround();
    void Settle();
    void PushOut();
    void MoveTo(const mt::Vector3& foot);
    void PlacePhantom();

    hrc::CHierarchyHost<DBody> m_node;  ///< Among all moving bodies.
    fpp<cd2::CDPhantom> m_pPhantom;
    Build m_build;
    State m_state;
    eg::EntityRef m_ground;  ///< What it stands on. After loading, the first step finds it again.
};

}  // namespace ph
