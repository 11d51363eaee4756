/*
 * Sizes the player, sets up its physics body and keeps the two positions, the origin here and the
 * feet of the body, in step. OnHeavyUpdate makes the body, MeasureBody fills the standing and
 * ducked boxes, and InitBody then hands them over and places the feet. After that the body leads:
 * TimeTick copies its feet into the origin, while SetPositionAndAngles pushes a position the other
 * way. CheckMove and TraceMove ask what would block a move without making it.
 */
#include "binding/archive.h"
#include "engine/kernel/managers.h"
#include "engine/physics.h"
#include "engine/shooter/creature_const_data.h"
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {

const rtl::QJBBVar mc_eye_height_default("mc_eye_height_default", "1.66", "N", "Default eye position");
const rtl::QJBBVar mc_eye_height_crouch("mc_eye_height_crouch", "0.96", "N", "Crouch eye position");

namespace {

const rtl::QJBBVar mc_maxanglestep("mc_maxanglestep", "0.71", "D", "Max dot-product between floor and footplane");
const rtl::QJBBVar pl_enableCorpseCollision("pl_enableCorpseCollision", "0", "", "Enable collision player with corpse");

constexpr u32 MAX_TRACE_HITS = 50;

}  // namespace

void PlayerBMC::OnHeavyUpdate() {
    // Made ahead of the early return below, because OnLightUpdate, QueryBox and BinarySerialize
    // use m_pBody without a check.
    m_pBody = std::make_unique<ph::DPersonBody>();
    // Until InitBody has set the feet, FollowBody must not overwrite the origin with the position
    // of an unplaced body.
    m_bBodyPlaced = false;
    Creature2::OnHeavyUpdate();
    const fpp<eg::CreatureConstData>& data = GetCreatureConstData();
    if (!data || !GetAnimatedMesh().GetModelInstance() || !m_pBotObject)
        return;
    m_uLastTime = eg::g_pTimeManager->GetTime();
    // Has to precede InitBody, which takes the sitting and swimming heights from m_vecMaxsDucked.
    MeasureBody(*data);
    InitBody(*data);
    m_matWorld = mt::MatrixAf::MatrixDirectTransform(GetBodyCenter(), m_angles);
    GetAnimatedMesh().Update();
}

// The boxes are relative to the feet, so y starts at 0 and the radius counts to both sides. A
// radius of 0.3, a height of 1.8 and a duckFactor of 0.5 give a box 0.6 wide that is 1.8 high
// standing and 0.9 ducked.
void PlayerBMC::MeasureBody(const eg::CreatureConstData& data) {
    m_vecMinsNormal = m_vecMinsDucked = {-data.radius, 0, -data.radius};
    m_vecMaxsNormal = {data.radius, data.height, data.radius};
    m_vecMaxsDucked = {data.radius, data.duckFactor * data.height, data.radius};
    m_vecViewOffset = m_vecViewOffsetNormal = {0, mc_eye_height_default.GetFloat(), 0};
    m_vecViewOffsetDucked = {0, mc_eye_height_crouch.GetFloat(), 0};
}

void PlayerBMC::InitBody(const eg::CreatureConstData& data) {
    m_pBody->SetEntity(this);
    m_pBody->Init({.name = GetName(),
                   .height = data.height,
                   .sitHeight = m_vecMaxsDucked.y,
                   .swimHeight = m_vecMaxsDucked.y,
                   .width = data.radius,
                   .kneeHeight = data.kneeHeight,
                   .braking = data.braking,
                   .minFloorCos = mc_maxanglestep.GetFloat(),
                   .filter = pl_enableCorpseCollision.IsOn() ? eg::EF_EVERYTHING : ~eg::EF_RAG_DOLL,
                   .isMonster = false});
    // The feet are set before the body is turned on, so that it starts at the origin.
    m_pBody->SetFootPosition(m_vecOrigin);
    m_pBody->Turn(true);
    m_bBodyPlaced = true;
}

void PlayerBMC::OnLightUpdate() {
    // The origin and angles are handed back to themselves; the effect that counts is moving the
    // body to the origin.
    SetPositionAndAngles(m_vecOrigin, m_angles);
    Creature2::OnLightUpdate();
}

void PlayerBMC::TimeTick() {
    FollowBody();
    Creature2::TimeTick();
}

void PlayerBMC::FollowBody() {
    if (m_bBodyPlaced)
        m_vecOrigin = m_pBody->GetFootPosition();
}

void PlayerBMC::SetAngles(const mt::Angles& angles) { m_angles = angles; }

void PlayerBMC::SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& angles) {
    m_vecOrigin = position;
    m_pBody->SetFootPosition(position);
    m_angles = angles;
}

// The reference is to a member that the next call rewrites, so copy the result to keep it.
const mt::Vector3& PlayerBMC::GetEyePos() {
    m_vecEyePos = GetOrigin() + m_vecViewOffset;
    return m_vecEyePos;
}

mt::Box3D PlayerBMC::GetLocalBox() const {
    return m_bDucked ? mt::Box3D(m_vecMinsDucked, m_vecMaxsDucked) : mt::Box3D(m_vecMinsNormal, m_vecMaxsNormal);
}

bool PlayerBMC::QueryBox(mt::Box3D& box) const {
    box = m_pBody->GetBox();
    return true;
}

// The target is a position, and the body is given the shift from the origin: from (1, 0, 0) to (3,
// 0, 0) is (2, 0, 0). Null is returned when the way is free. The static hit list is shared by all
// callers, so calls must not overlap.
eg::EntityRef PlayerBMC::CheckMove(const mt::Vector3& target, const cd2::CDUserAbstr* filter) {
    static cd2::CDPointsCollision hits(MAX_TRACE_HITS);
    return m_pBody->CheckTranslation(target - m_vecOrigin, hits, filter) ? nullptr : hits.FindNearestEntity();
}

eg::EntityRef PlayerBMC::TraceMove(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) {
    static cd2::CDPointsCollision hits(MAX_TRACE_HITS);
    return eg::g_pRigidEngine->IterativeTrace(*m_pBody, points, hits, filter, true) ? nullptr
                                                                                    : hits.FindNearestEntity();
}

void PlayerBMC::BinarySerialize(io::MemArchive& archive) {
    Creature2::BinarySerialize(archive);
    archive.TransferEnum(m_iMoveType, MoveType::LADDER);
    archive.Transfer(m_vecViewOffset);
    SerializeWaterVolumes(archive);
    m_pBody->SerializePhysProps(archive);
}

}  // namespace mvx
