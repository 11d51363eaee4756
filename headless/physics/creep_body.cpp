#include "engine/physics/creep_body.h"

#include "binding/archive.h"
#include "headless/physics/bounds.h"
#include "headless/physics/box_motion.h"

namespace ph {
namespace {

// Cosines between a surface's normal and another direction.
constexpr float SAME_DIRECTION = 0.99f;
constexpr float LEAVES_FLOOR = 0.75f;  ///< A level heading on a downward slope does not.
constexpr float LEAVES_WALL = 0.1f;
constexpr float LEAVES_CEILING = 0.9f;  ///< A heading for something on the floor below does not.
constexpr float PRESSES = -0.5f;
constexpr float FACES_DOWN = -0.2f;

constexpr float SLOWEST_STEERING = 0.001f;
/// How far it reaches around an edge.
constexpr float EDGE_GRIP = 0.02f;

/// A wall knocks it back, so that it is out of touch in the second frame of pressing against it. A
/// steering that answers a contact one frame late thus meets each wall once, and can bounce.
constexpr u32 REBOUND_FRAME = 2;

float GetLeavingCosine(const mt::Vector3& normal, float minFloorCos, bool onlyHold) {
    if (normal.y >= minFloorCos)
        return LEAVES_FLOOR;
    return onlyHold && normal.y < FACES_DOWN ? LEAVES_CEILING : LEAVES_WALL;
}

}  // namespace

void DCreepBody::Surfaces::Add(const mt::Vector3& normal) {
    const auto isSame = [&](const mt::Vector3& known) { return mt::Dot(known, normal) > SAME_DIRECTION; };
    if (count < MAX_SURFACES && std::none_of(normals.begin(), normals.begin() + count, isSame))
        normals[count++] = normal;
}

// It takes a frame in one step, so that it still touches whatever it has run into when its owner looks.
void DCreepBody::Simulate(float seconds) {
    const bool steered = IsCommanded() && GetVelocity().Length() > SLOWEST_STEERING;
    const mt::Vector3 heading = steered ? GetVelocity().Normalized() : mt::Vector3{};
    LeaveSurfacesBehind(heading);
    if (IsHeld())
        SlideAlong(m_surfaces.All());
    Step(seconds);
    CountPressing(heading);
    ReportPoints();
}

void DCreepBody::LetGo() { m_surfaces.count = m_uiPointCount = 0; }

void DCreepBody::OnPlaced() {
    m_surfaces = {{{{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}}, MAX_SURFACES};
    m_uiPressedFrames = 0;
}

void DCreepBody::LeaveSurfacesBehind(const mt::Vector3& heading) {
    const bool onlyHold = IsHeld() && m_surfaces.count == 1;
    const Surfaces before = std::exchange(m_surfaces, {});
    for (const mt::Vector3& normal : before.All()) {
        if (mt::Dot(heading, normal) <= GetLeavingCosine(normal, GetBuild().minFloorCos, onlyHold))
            m_surfaces.Add(normal);
    }
}

void DCreepBody::FeelSurfaces(BoxMotion& motion) {
    const bool wasHeld = IsHeld();
    const Surfaces before = std::exchange(m_surfaces, {});
    for (const mt::Vector3& normal : before.All())
        Touch(motion, normal);
    if (IsOnGround())
        m_surfaces.Add(GetGroundNormal());
    for (const Impact& impact : motion.GetImpacts())
        Touch(motion, impact.normal);
    if (wasHeld && m_surfaces.count == 0 && motion.foot != GetFootPosition())
        FollowSurface(motion, before.normals.front());
    ReportPoints();
}

void DCreepBody::Touch(const BoxMotion& motion, const mt::Vector3& normal) {
    const std::optional<Impact> surface = motion.Probe(normal * -TOUCH_RANGE);
    // A wall that it falls past is nothing to stand on.
    if (surface && (m_bMagnetic || IsOnGround() || surface->normal.y < FACES_DOWN))
        m_surfaces.Add(surface->normal);
}

void DCreepBody::FollowSurface(BoxMotion& motion, const mt::Vector3& normal) {
    const mt::Vector3 travel = motion.foot - GetFootPosition();
    const mt::Vector3 along = travel - normal * mt::Dot(travel, normal);

    BoxMotion reach = motion;
    std::optional<Impact> surface = reach.Advance(normal * -(travel.Length() + EDGE_GRIP));
    if (!surface) {
        // It has passed an edge: it turns the corner and backs up against the next face.
        reach = motion;
        reach.Advance(normal * -(mt::Dot(travel, normal) + EDGE_GRIP));
        surface = reach.Advance(-along - along.Normalized() * EDGE_GRIP);
    }
    if (surface) {
        motion.foot = reach.foot;
        m_surfaces.Add(surface->normal);
    }
}

void DCreepBody::CountPressing(const mt::Vector3& heading) {
    if (mt::Dot(std::exchange(m_vecHeading, heading), heading) < SAME_DIRECTION)
        m_uiPressedFrames = 0;
    bool pressing = false;
    for (u32 surface = 0; surface < m_surfaces.count; ++surface)
        pressing |= IsPressing(surface);
    m_uiPressedFrames = pressing ? std::min(m_uiPressedFrames, REBOUND_FRAME) + 1 : 0;
}

// The first surface is the one that it crawls on.
bool DCreepBody::IsPressing(u32 surface) const {
    return surface != 0 && mt::Dot(m_vecHeading, m_surfaces.normals[surface]) < PRESSES;
}

void DCreepBody::ReportPoints() {
    m_uiPointCount = 0;
    for (u32 surface = 0; surface < m_surfaces.count; ++surface) {
        if (m_uiPressedFrames == REBOUND_FRAME && IsPressing(surface))
            continue;
        mt::PointInfo& point = m_points[m_uiPointCount++];
        point.point = GetContactPoint(GetBox(), m_surfaces.normals[surface]);
        point.normal = -m_surfaces.normals[surface];
        point.fraction = 0;
    }
}

void DCreepBody::SerializePhysProps(io::MemArchive& archive) {
    DPersonBody::SerializePhysProps(archive);
    Surfaces surfaces = m_surfaces;
    mt::Vector3 heading = m_vecHeading;
    archive.Transfer(m_bMagnetic, surfaces.normals, surfaces.count, heading, m_uiPressedFrames);
    if (archive.IsWriting())
        return;
    const bool sound = surfaces.count <= MAX_SURFACES && (heading == mt::Vector3{} || IsUnit(heading)) &&
                       std::all_of(surfaces.All().begin(), surfaces.All().end(), IsUnit);
    if (!sound)
        return archive.OnReadError("impossible contacts of a physics body");
    m_surfaces = surfaces;
    m_vecHeading = heading;
    ReportPoints();
}

}  // namespace ph
