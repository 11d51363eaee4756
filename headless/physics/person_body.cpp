/*
 * Adds postures and ladders to the box body. Sit and SetSwim record a wish; UpdatePosture grants
 * it once the box has room, and Simulate asks again, so a person under a low ceiling rises after
 * leaving it. Swimming wins over sitting. FeelSurfaces takes hold of a ladder among the touched
 * walls or confirms the one held, and LetGo drops it.
 */
#include "engine/physics/person_body.h"

#include "binding/archive.h"
#include "engine/geometry/wg_engine.h"
#include "headless/physics/bounds.h"
#include "headless/physics/box_motion.h"

namespace ph {
namespace {

constexpr float PERSON_MASS = 80;
/// How far from a ladder it still has hold of it.
constexpr float LADDER_REACH = 0.05f;

bool IsLadder(const BoxMotion& motion, const Impact& impact) {
    constexpr float MAX_OVERHANG = 0.7f;
    if (motion.IsFloor(impact) || impact.normal.y < -MAX_OVERHANG)
        return false;
    const WGMaterial* material = wgd::WGEngine::Get().GetMatServer().GetMaterial(impact.phantom->GetMaterial());
    return material && material->physMaterial && material->physMaterial->climbable;
}

}  // namespace

void DPersonBody::Init(const PersonInit& init) {
    // Only a monster's width is the full one: 0.4 gives others a box 0.8 wide.
    const float width = init.isMonster ? init.width : 2 * init.width;
    SetBuild({.size = {width, init.height, width},
              .mass = PERSON_MASS,
              .kneeHeight = init.kneeHeight,
              .braking = init.isMonster ? init.braking : 0,
              .minFloorCos = init.minFloorCos,
              .material = wgd::WGEngine::Get().GetMatServer().FindMaterial(physmat::MAT_BASE_MEAT)});
    SetFilter(init.filter);

    const float height = GetBuild().size.y;
    // Bounded by the standing height, so no posture is taller than standing.
    m_heights = {height, Bounded(init.sitHeight, MIN_SIZE, height), Bounded(init.swimHeight, MIN_SIZE, height)};
    m_posture = Posture::STANDING;
    m_bSitting = m_bSwimming = false;
}

void DPersonBody::SetSwim(bool on) {
    m_bSwimming = on;
    UpdatePosture();
}

void DPersonBody::Sit(bool on) {
    m_bSitting = on;
    UpdatePosture();
}

bool DPersonBody::HasRoomFor(Posture posture) const {
    const mt::Vector3 growth{0, GetHeightOf(posture) - GetHeightOf(m_posture), 0};
    // Sweeps the present box up by the growth: rising from 1.2 to 1.8 needs 0.6 free above the
    // head.
    return growth.y <= 0 || !BeginMotion(GetFootPosition(), growth, 0).Probe(growth);
}

void DPersonBody::UpdatePosture() {
    const Posture wanted = m_bSwimming ? Posture::SWIMMING : (m_bSitting ? Posture::SITTING : Posture::STANDING);
    if (wanted == m_posture || !HasShape() || !HasRoomFor(wanted))
        return;
    m_posture = wanted;
    SetHeight(GetHeightOf(wanted));
}

void DPersonBody::Simulate(float seconds) {
    UpdatePosture();
    DBody::Simulate(seconds);
}

void DPersonBody::LetGo() {
    m_bClimbing = false;
    m_vecClimbNormal = {};
}

void DPersonBody::FeelSurfaces(BoxMotion& motion) {
    // The stored normal points into the wall, which makes it the direction for the next probe; a
    // failed probe clears the hold.
    const auto takeHold = [&](const mt::Vector3& direction) {
        const std::optional<Impact> wall = motion.Probe(direction * LADDER_REACH);
        m_bClimbing = wall && IsLadder(motion, *wall);
        m_vecClimbNormal = m_bClimbing ? -wall->normal : mt::Vector3{};
    };
    if (m_bClimbing)
        takeHold(m_vecClimbNormal);
    for (const Impact& impact : motion.GetImpacts()) {
        if (!m_bClimbing && IsLadder(motion, impact))
            takeHold(-impact.normal);
    }
}

void DPersonBody::SerializePhysProps(io::MemArchive& archive) {
    // The base part comes first in the archive. The wishes are read straight into place, while a
    // hold needs a unit normal and no hold a zero one, or posture and ladder stay unchanged.
    DBody::SerializePhysProps(archive);
    Posture posture = m_posture;
    bool climbing = m_bClimbing;
    mt::Vector3 climbNormal = m_vecClimbNormal;
    archive.TransferEnum(posture, Posture::SWIMMING);
    archive.Transfer(m_bSitting, m_bSwimming, climbing, climbNormal);
    if (archive.IsWriting() || !HasShape())
        return;
    if (climbing ? !IsUnit(climbNormal) : climbNormal != mt::Vector3{})
        return archive.OnReadError("impossible ladder of a physics body");
    m_bClimbing = climbing;
    m_vecClimbNormal = climbNormal;
    m_posture = posture;
    SetHeight(GetHeightOf(posture));
}

}  // namespace ph
