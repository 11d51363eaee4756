#pragma once

#include "binding/math/matrix.h"
#include "engine/collision/contacts.h"

namespace ph {

class DBodyAbstr;

inline constexpr mt::MatrixAf ZERO_MATRIX = mt::MatrixAf::FromColumns({}, {}, {}, {});

/// What a solver of tumbling bodies asks of each body, answered for one that takes no part. The game asks
/// none of it, and the headless engine, whose bodies are swept upright boxes, has no such solver.
class SolverHooks {
public:
    virtual ~SolverHooks() = default;

    // Spin, and the speed of the surface itself.
    virtual mt::Vector3 GetAVel() const { return {}; }
    virtual void SetAVel(const mt::Vector3& /*velocity*/) {}
    virtual void AddAVel(const mt::Vector3& /*change*/) {}
    virtual mt::Vector3 GetSVel() const { return {}; }
    virtual void SetSVel(const mt::Vector3& /*velocity*/) {}
    /// The inverse of its tensor of inertia.
    virtual const mt::MatrixAf& GetInvTOI() const { return ZERO_MATRIX; }
    virtual void AddTorque(const mt::Vector3& /*torque*/) {}
    virtual mt::Vector3 GetTorqueAccumulator() const { return {}; }

    // Contact.
    virtual float GetFrictionAtPoint(const mt::Vector3& /*point*/) const { return 0; }
    virtual float GetElasticityAtPoint(const mt::Vector3& /*point*/) const { return 0; }
    virtual bool IsRideble() const { return false; }
    virtual void AddParentCandidate(DBodyAbstr& /*body*/) {}
    virtual bool IsClimbable() const { return false; }
    virtual void SetClimbUp(bool /*on*/) {}
    virtual void CheckForInteraction(DBodyAbstr& /*body*/) {}
    virtual void AddDebugCollisionPoint(const mt::PointInfo& /*point*/) {}
    virtual void ClearDebugCollisionPoints() {}

    // One step: the next pose is worked out, tested, and taken as far as it is free.
    virtual void CalculateMatrix() {}
    virtual void CalculateNextMatrix(float /*seconds*/) {}
    virtual bool CheckMatrixForRotation(const mt::MatrixAf& /*basis*/) const { return true; }
    virtual bool MoveAndRotate(const mt::MatrixAf& /*basis*/) { return false; }
    virtual bool IsRdyForTransToMax() const { return false; }
    virtual bool TranslateToMax() { return false; }
    virtual float GetDist() const { return 0; }
    virtual void SetDist(float /*distance*/) {}
    virtual void AddDist(float /*distance*/) {}

    // The solver's own bookkeeping.
    virtual u32 GetTimeID() const { return 0; }
    virtual void SetTicker(u32 /*ticker*/) {}
    virtual bool TestBodyState() const { return false; }
    virtual u32 QueryBodyWordA() const { return 0; }
    virtual u32 QueryBodyWordB() const { return 0; }
    virtual void NotifyBody() {}
};

}  // namespace ph
