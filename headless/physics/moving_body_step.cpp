/*
 * Moves a body through a frame in equal short steps. A step brakes, gathers the surroundings,
 * pushes the body out of overlaps, walks or flies, and commits the result with MoveTo at the end;
 * until then the new position lives in motion.foot, while velocity and ground already change in
 * m_state. FindFooting puts the body on a floor and LeaveGround takes it off. Every BeginMotion
 * refills the one s_surroundings, which all bodies share.
 */
#include "engine/kernel/entity.h"
#include "engine/physics/moving_body.h"
#include "engine/runtime/console.h"
#include "headless/physics/bounds.h"
#include "headless/physics/box_motion.h"

namespace ph {
namespace {

const rtl::QJBBVar ph_StandartGravityValue("ph_StandartGravityValue");

/// A longer step would climb stairs more slowly than it walks.
constexpr float LONGEST_STEP = 0.0201f;
constexpr int MAX_STEPS_PER_FRAME = 50;
/// Slopes, corners and edges take a body no farther than this many times its straight way, and a little.
constexpr float DETOUR_FACTOR = 3;
constexpr float DETOUR_MARGIN = 0.1f;
/// A body that moves away from a floor faster does not stand on it.
constexpr float RISING_SPEED = 0.01f;
constexpr int MAX_PUSHES = 8;
/// Nothing is pushed out of a creature: the two part by walking.
constexpr u32 NOT_PUSHING = eg::EF_CREATURE | eg::EF_RAG_DOLL;

Surroundings s_surroundings;

bool Passes(const eg::Entity* entity, u32 filter) { return entity && entity->HasContent(~filter); }

}  // namespace

/// Passes over the body itself, and leaves the rest to the caller's filter or else to the content filters.
class DBody::OwnFilter final : public cd2::CDUserAbstr {
public:
    OwnFilter(const DBody& body, const cd2::CDUserAbstr* filter) : m_body(body), m_pFilter(filter) {}

    bool IsUse(const cd2::CDPhantom& phantom) const override {
        const eg::Entity* self = m_body.GetEntity().Get();
        const eg::Entity* other = phantom.GetEntity().Get();
        if (&phantom == m_body.m_pPhantom.Get() || (self && self == other))
            return false;
        if (m_pFilter)
            return m_pFilter->IsUse(phantom);
        // Both filters are asked, so one side's leave is enough for the two to miss each other. A
        // missing entity is not let through.
        return !Passes(other, m_body.m_state.filter) && !Passes(self, phantom.GetFilter());
    }

private:
    const DBody& m_body;
    const cd2::CDUserAbstr* m_pFilter;
};

BoxMotion DBody::BeginMotion(const mt::Vector3& foot, const mt::Vector3& move, float margin,
                             const cd2::CDUserAbstr* filter) const {
    const BoxMotion::Shape shape{m_build.size * 0.5f, m_state.knee ? m_build.kneeHeight : 0, m_build.minFloorCos};
    const mt::Vector3 center = foot + mt::Vector3{0, shape.halfSize.y, 0};
    // The knee height widens the box both up and down: height 1.8 and knees 0.4 give -0.4 to 2.2
    // around the foot. What lies wholly beyond the region is not gathered, so a caller must cover
    // its whole way with move or margin.
    mt::Box3D region(center, shape.halfSize + mt::Vector3{0, shape.kneeHeight, 0}, mt::Box3D::CENTER_AND_HALF_SIZE);
    region.Extend(region.Moved(move));
    s_surroundings.Gather(region.Grown(margin), OwnFilter(*this, filter));
    return {s_surroundings, shape, foot};
}

float DBody::GetGravity() const {
    const float gravity = ph_StandartGravityValue.GetFloat() * m_state.gravityFactor;
    // NaN counts as no gravity, infinity is clamped, and a negative value pulls upwards.
    return m_state.gravity && !std::isnan(gravity) ? mt::Clamp(gravity, -MAX_GRAVITY, MAX_GRAVITY) : 0;
}

void DBody::Simulate(float seconds) {
    // A frame of 0.05 seconds takes three steps of about 0.0167. Beyond 50 steps, about one
    // second, the steps grow longer instead of more numerous.
    const int steps = std::min(mt::ToInteger(seconds / LONGEST_STEP), MAX_STEPS_PER_FRAME - 1) + 1;
    for (int i = 0; i < steps; ++i)
        Step(seconds / static_cast<float>(steps));
}

void DBody::Step(float seconds) {
    // Cleared before the test for rest, so a resting body reports no contacts, and a frame leaves
    // those of its last step.
    m_state.collided = false;
    GetContacts().Clear();
    if (IsAtRest())
        return;
    Brake(seconds);

    const float fallSpeed = IsFlying() ? std::abs(GetGravity()) * seconds : 0;
    const float speed = m_state.velocity.Length() + m_state.parentVelocity.Length() + std::min(fallSpeed, MAX_SPEED);
    // The surroundings are gathered once for the step: a speed of 5 over 0.02 seconds reaches 5 *
    // 0.02 * 3 + 0.1 = 0.4 in every direction.
    const float reach = speed * seconds * DETOUR_FACTOR + DETOUR_MARGIN;
    BoxMotion motion = BeginMotion(m_state.foot, {}, reach);
    if (motion.FindOverlap(NOT_PUSHING)) {
        // PushOut moves the foot and refills the surroundings for a smaller region, so the motion
        // has to begin anew.
        PushOut();
        motion = BeginMotion(m_state.foot, {}, reach);
    }

    motion.velocity = m_state.velocity;
    if (IsWalking())
        Walk(motion, seconds);
    else
        Fly(motion, seconds);
    m_state.collided = !motion.GetImpacts().empty();
    for (const Impact& impact : motion.GetImpacts())
        GetContacts().Append(motion.Describe(impact).contact);
    FeelSurfaces(motion);
    // Last, because FindFooting compares motion.foot with the old m_state.foot to tell whether the
    // body has moved.
    MoveTo(motion.foot);
}

// On ground that is not geometry even a still body keeps stepping, and so FindFooting renews the
// carrier's velocity.
bool DBody::IsAtRest() const {
    return m_state.velocity == mt::Vector3{} && IsWalking() && m_ground && m_ground->HasContent(eg::EF_GEOMETRY);
}

// With braking 10 and 0.02 seconds the loss is 0.2, so a speed of 5 drops to 4.8 and one of 0.1 to
// zero. The comparison also keeps a zero speed out of the division.
void DBody::Brake(float seconds) {
    if (m_state.commanded || IsFlying())
        return;
    const float speed = m_state.velocity.Length();
    const float loss = m_build.braking * seconds;
    m_state.velocity = speed > loss ? m_state.velocity * (1 - loss / speed) : mt::Vector3{};
}

void DBody::SlideAlong(std::span<const mt::Vector3> normals) { m_state.velocity = Deflect(m_state.velocity, normals); }

void DBody::Walk(BoxMotion& motion, float seconds) {
    const mt::Vector3 move = GetVelocityAbs().Horizontal() * seconds;
    motion.Walk(move, m_state.groundNormal);
    m_state.velocity = Limited(AlongFloor(motion.velocity, m_state.groundNormal), MAX_SPEED);
    // It keeps to the ground down slopes and stairs.
    FindFooting(motion, std::max(m_state.knee ? m_build.kneeHeight : 0, move.Length()) + TOUCH_RANGE);
    if (m_state.onGround)
        m_state.velocity = Limited(AlongFloor(m_state.velocity, m_state.groundNormal), MAX_SPEED);
}

void DBody::Fly(BoxMotion& motion, float seconds) {
    std::optional<Impact> landing;
    if (m_state.gravity && !IsHeld()) {
        motion.velocity = Limited(m_state.velocity - mt::Vector3{0, GetGravity() * seconds, 0}, MAX_SPEED);
        // The mean of old and new velocity gives the exact path under steady gravity: from rest
        // with gravity 10, 0.02 seconds cover 0.002.
        landing = motion.Fall((m_state.velocity + motion.velocity) * (seconds / 2));
    } else {
        motion.Float(m_state.velocity * seconds, !IsHeld());
    }
    m_state.velocity = motion.velocity;

    if (landing) {
        OnLanding(landing->phantom->GetEntity(), -m_state.velocity.y);
        m_state.velocity = Limited(AlongFloor(m_state.velocity, landing->normal), MAX_SPEED);
    }
    // A free fall finds its floor through Fall; probing here too would draw the body down early.
    const bool falling = m_state.gravity && !IsHeld() && !landing;
    if (!falling)
        FindFooting(motion, TOUCH_RANGE);
    if (!landing && mt::Dot(m_state.velocity, m_state.groundNormal) > RISING_SPEED)
        LeaveGround();
}

void DBody::FindFooting(BoxMotion& motion, float depth) {
    const std::optional<Impact> floor = motion.FindFloor(depth);
    if (!floor)
        return LeaveGround();
    // A body that has not moved is not shifted by a hair, and none is drawn down while it floats or climbs. One
    // that floats or climbs into a floor rests on it as a walking one does, so that a ray from its foot meets it.
    const bool shifts = motion.foot != m_state.foot || floor->fraction * depth > TOUCH_DEPTH;
    if (shifts && m_state.gravity && !IsHeld()) {
        // Fraction times depth is the gap below the foot: a probe of 0.5 that stops at 0.4 of its
        // way lowers the body by 0.2.
        motion.foot.y += floor->depth - floor->fraction * depth;
    } else if (shifts && floor->depth > 0) {
        motion.foot.y += floor->depth;
        SlideAlong({&floor->normal, 1});
    }

    m_state.onGround = true;
    m_state.groundNormal = floor->normal;
    m_ground = floor->phantom->GetEntity();
    const DBodyAbstr* carrier = m_ground ? m_ground->QueryPhysBody() : nullptr;
    m_state.parentVelocity = carrier ? Limited(carrier->GetLVel(), MAX_SPEED) : mt::Vector3{};
}

void DBody::LeaveGround() {
    // Read before parentVelocity is cleared; a second call then adds nothing.
    m_state.velocity = Limited(GetVelocityAbs(), MAX_SPEED);
    m_state.parentVelocity = {};
    m_state.onGround = false;
    m_state.groundNormal = mt::Vector3::x0y1z0;
    m_ground.Release();
}

void DBody::Settle() {
    const bool wasOnGround = m_state.onGround;
    OnPlaced();
    PushOut();
    BoxMotion motion = BeginMotion(m_state.foot, {}, DETOUR_MARGIN);
    FindFooting(motion, TOUCH_RANGE);
    if (!wasOnGround && mt::Dot(m_state.velocity, m_state.groundNormal) > RISING_SPEED)
        LeaveGround();
    FeelSurfaces(motion);
    MoveTo(motion.foot);
}

// Resolves one overlap a round and commits the foot once none is left; if eight rounds do not free
// it, the body stays where it was.
void DBody::PushOut() {
    mt::Vector3 foot = m_state.foot;
    for (int push = 0; push < MAX_PUSHES; ++push) {
        const BoxMotion motion = BeginMotion(foot, {}, 0);
        const std::optional<Overlap> overlap = motion.FindOverlap(NOT_PUSHING);
        if (!overlap)
            return MoveTo(foot);
        const float depth = overlap->depth + CONTACT_GAP;
        const bool inFloor = overlap->normal.y >= m_build.minFloorCos;
        // A floor lifts straight up, so the body does not slide: a depth of 0.08 against a
        // normal.y of 0.8 takes 0.1.
        foot += inFloor ? mt::Vector3{0, depth / overlap->normal.y, 0} : overlap->normal * depth;
    }
}

}  // namespace ph
