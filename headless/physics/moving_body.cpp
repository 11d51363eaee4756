/*
 * Keeps the state of box-shaped bodies and the ways to change it between steps: build, placement,
 * velocity, impulses and saving. SetBuild creates the phantom, and many of the setters return
 * early while HasShape() is false. A body's position is the middle of its underside; MoveTo clamps
 * it to the world, and PlacePhantom then carries the phantom and the basis along. Constructed
 * bodies hang in s_bodies, which SimulateAll walks to apply forces and to step those turned on.
 */
#include "engine/physics/moving_body.h"

#include "binding/archive.h"
#include "engine/geometry/wg_engine.h"
#include "engine/kernel/entity.h"
#include "headless/physics/bounds.h"

namespace ph {
namespace {

constexpr float MIN_MASS = 0.001f;
/// Whatever its build says, a body takes no wall for a floor, and every level floor for one.
constexpr float LOWEST_FLOOR_COS = 0.05f;
constexpr float HIGHEST_FLOOR_COS = 0.9999f;
/// An impulse that sends it away from the ground more slowly does not lift it.
constexpr float LIFT_OFF_SPEED = 0.5f;

hrc::CHierarchyHost<DBody> s_bodies;

// A size of 0.8 by 1.8 by 0.8 spans -0.4 to 0.4 sideways and 0 to 1.8 upwards.
mt::Box3D GetBoxAroundFoot(const mt::Vector3& size) {
    return {size.Horizontal() * -0.5f, {size.x / 2, size.y, size.z / 2}};
}

}  // namespace

DBody::DBody() {
    m_node.SetHosted(this);
    m_node.IncludeAsLastChild(&s_bodies);
}

DBody::~DBody() {
    if (m_pPhantom)
        m_pPhantom->Turn(false);
}

// Forces become one impulse for the whole frame. The accumulators are cleared even for a body that
// is off, and clearing the command lets braking resume next frame. With no time passed nothing
// runs, so forces wait.
void DBody::SimulateAll(float seconds) {
    for (auto* node = s_bodies.GetFirstChild(); node && seconds > 0; node = node->GetNext()) {
        DBody& body = *node->GetHosted();
        if (body.GetForceAccumulator() != mt::Vector3{})
            body.AddImpulse(body.GetForceAccumulator() * seconds);
        if (body.m_state.on)
            body.Simulate(seconds);
        body.ClearAccumulators();
        body.m_state.commanded = false;
    }
}

DBodyAbstr* FindBodyAt(const wgd::WGIntersectPoint& hit) {
    static FakeSurface s_fakeSurface;
    if (!hit.physOwner)
        return nullptr;
    if (DBodyAbstr* shown = hit.physOwner->QueryPhysBody())
        return shown;
    for (auto* node = s_bodies.GetFirstChild(); node; node = node->GetNext()) {
        if (node->GetHosted()->GetEntity() == hit.physOwner)
            return node->GetHosted();
    }
    return &s_fakeSurface;
}

void DBody::SetBuild(const Build& build) {
    // Has to precede the reset: Turn compares with m_state.on, which the reset wipes.
    Turn(false);
    LetGo();
    m_state = {};
    m_build = build;
    for (int axis = 0; axis < 3; ++axis)
        m_build.size[axis] = Bounded(build.size[axis], MIN_SIZE, MAX_SIZE);
    m_build.mass = Bounded(build.mass, MIN_MASS, mt::FLOAT_MAX);
    m_build.kneeHeight = Bounded(build.kneeHeight, 0, MAX_SIZE);
    m_build.braking = Bounded(build.braking, 0, mt::FLOAT_MAX);
    // The lower bound also matters to PushOut, which divides by a floor normal's y: at 0.05 it
    // lifts by 20 times the depth at most.
    m_build.minFloorCos = Bounded(build.minFloorCos, LOWEST_FLOOR_COS, HIGHEST_FLOOR_COS);
    m_build.basisHeight = Bounded(build.basisHeight, 0, m_build.size.y);
    m_pPhantom = cd2::CDPhantom::CreateBox(GetEntity(), GetBoxAroundFoot(m_build.size), m_build.material);
    PlacePhantom();
}

void DBody::SetHeight(float height) {
    m_build.size.y = height;
    m_pPhantom->SetBox(GetBoxAroundFoot(m_build.size));
}

bool DBody::Turn(bool on) {
    if (!HasShape() || on == m_state.on)
        return m_state.on;
    m_state.on = on;
    m_pPhantom->Turn(on);
    if (on)
        Settle();
    return on;
}

// Call it after SetBuild, which resets m_state and the filter with it.
void DBody::SetFilter(u32 filter) {
    m_state.filter = filter;
    if (HasShape())
        m_pPhantom->SetFilter(filter);
}

void DBody::SetFootPosition(const mt::Vector3& position) {
    if (!HasShape() || !position.IsFinite() || position == m_state.foot)
        return;
    MoveTo(position);
    if (m_state.on) {
        Settle();
    } else {
        LeaveGround();
        LetGo();
    }
}

mt::Box3D DBody::GetBox() const { return GetBoxAroundFoot(m_build.size).Moved(m_state.foot); }

void DBody::SetVelocityImmediatelly(const mt::Vector3& velocity) {
    if (!HasShape() || !velocity.IsFinite())
        return;
    m_state.velocity = Limited(velocity, MAX_SPEED);
    m_state.commanded = true;
}

void DBody::Jump(const mt::Vector3& velocity) {
    if (!HasShape() || !velocity.IsFinite())
        return;
    SetVelocityImmediatelly(velocity);
    // Follows the new velocity, because it makes that absolute and then forgets the carrier's
    // share.
    LeaveGround();
    LetGo();
}

// With a mass of 80, an upward impulse of 400 adds 5 and lifts a still body off level ground,
// while 32 adds 0.4 and leaves it there.
void DBody::AddImpulse(const mt::Vector3& impulse) {
    const mt::Vector3 change = impulse / m_build.mass;
    if (!m_state.on || !change.IsFinite())
        return;
    m_state.velocity = Limited(m_state.velocity + Limited(change, MAX_SPEED), MAX_SPEED);
    if (mt::Dot(m_state.velocity, m_state.groundNormal) > LIFT_OFF_SPEED)
        LeaveGround();
}

void DBody::SetGravityMultiplier(float factor) {
    if (std::isfinite(factor))
        m_state.gravityFactor = factor;
}

void DBody::SerializePhysProps(io::MemArchive& archive) {
    // Reading goes into a copy, so a rejected state changes nothing. The ground entity is not
    // saved; with m_ground empty the body is not at rest, and its next step looks for the floor
    // again.
    State state = m_state;
    archive.Transfer(state.foot, state.velocity, state.parentVelocity, state.groundNormal, state.gravityFactor,
                     state.filter, state.on, state.gravity, state.knee, state.onGround, state.collided,
                     state.commanded);
    if (archive.IsWriting())
        return;
    if (!state.IsSound())
        return archive.OnReadError("impossible state of a physics body");
    if (!HasShape())
        return;
    m_state = state;
    m_ground.Release();
    m_pPhantom->Turn(state.on);
    SetFilter(state.filter);
    PlacePhantom();
}

bool DBody::State::IsSound() const {
    return IsWithin(foot, WORLD_LIMIT) && IsWithin(velocity, 2 * MAX_SPEED) && IsWithin(parentVelocity, MAX_SPEED) &&
           IsUnit(groundNormal) && groundNormal.y >= LOWEST_FLOOR_COS && std::isfinite(gravityFactor);
}

void DBody::MoveTo(const mt::Vector3& foot) {
    const mt::Vector3 bounded = WithinWorld(foot);
    if (!foot.IsFinite() || bounded == m_state.foot)
        return;
    m_state.foot = bounded;
    PlacePhantom();
}

void DBody::PlacePhantom() {
    m_pPhantom->SetTransform(mt::MatrixAf::FromTranslation(m_state.foot));
    SetBasis(mt::MatrixAf::FromTranslation(m_state.foot + mt::Vector3{0, m_build.basisHeight, 0}));
}

}  // namespace ph
