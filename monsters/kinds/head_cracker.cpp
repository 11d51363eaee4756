/*
 * Runs a cycle of four states: from the ground it jumps at a ceiling, crawls there until it is
 * above its enemy or loses its hold, drops, and walks again. A jump that ends without the body
 * hanging upside down goes straight back to the ground state. While the body is in the air, a
 * think updates the jump and the model's up vector and does nothing more. Getting near the target
 * on the ground switches the body to the face creeper, and from then on each think just checks
 * whether the creature is being crushed. The time stamps of the jump and the ceiling link these
 * steps.
 */
#include "monsters/kinds/head_cracker.h"

#include "engine/collision/cd_engine.h"
#include "engine/geometry/wg_engine.h"
#include "monsters/bodies/face_creeper.h"
#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar bot2_headcracker_ceiling("bot2_headcracker_ceiling", "0", "", "HeadCracker jump pause");
const rtl::QJBBVar ph_StandartGravityValue("ph_StandartGravityValue");

constexpr u32 SETTLE_MS = 200;       ///< How long a take-off or a landing takes to show in the body.
constexpr float OVERHEAD_Y = -0.2f;  ///< A normal below this is a ceiling's.
constexpr float WALL_COS = 0.7f;
constexpr float LEVEL_FLOOR_COS = 0.99f;
constexpr float LAUNCH_FACTOR = 2.4f;
constexpr mt::Vector3 RISE_VELOCITY{0, 20, 0};
constexpr mt::Vector3 DROP_VELOCITY{0, -3, 0};
constexpr float DROP_DISTANCE = 0.5f;  ///< From the enemy, across the ceiling.
constexpr float MIN_CRUSH_HEIGHT = 1;  ///< Above the enemy's feet.

}  // namespace

/// What can crush it: anything solid but itself and the player.
class HeadCracker::Filter final : public wgd::WGActorIDSkipper {
public:
    using WGActorIDSkipper::WGActorIDSkipper;

    // A material that can't be found counts as solid.
    bool AcceptMaterial(int materialIndex) const override {
        const WGMaterial* material = wgd::WGEngine::Get().GetMatServer().GetMaterial(materialIndex);
        return !material || !(material->flags & WGMaterial::FLAG_NOT_SOLID);
    }
    bool AcceptObject(const wgd::WGObject& object) const override {
        const eg::EntityRef& entity = object.GetEntity();
        return WGActorIDSkipper::AcceptObject(object) && !(entity && entity->HasContent(eg::EF_PLAYER));
    }
};

HeadCracker::HeadCracker(mvx::IMvxMonsterClient* client) : IMvxMonster(client) {
    AI().SetBehaviorFlag("Encirclement", false);
}

void HeadCracker::Think(BotControlRecord& record) {
    if (m_bOnFace)
        return NeedToDie();

    const bool flying = IsInTheAir();
    if (m_eState == HeadCrackerState::JUMPING) {
        if (flying)
            RiseToCeiling();
        else
            m_eState = Body().GetUpVector().y < OVERHEAD_Y ? HeadCrackerState::CEILING : HeadCrackerState::GROUND;
    }
    Model().SetModelUp(ChooseModelUp());
    if (flying)
        return;

    record.attackRequest = 0;
    if (m_eState == HeadCrackerState::CEILING && CrawlOnCeiling())
        return;
    // Drop returns here in the same think, so the ground step below releases the stick at once.
    // After a lost ceiling the state waits for the first think that finds the body out of the air.
    if (m_eState == HeadCrackerState::DROPPING)
        m_eState = HeadCrackerState::GROUND;
    if (m_eState == HeadCrackerState::GROUND)
        WalkOnGround(record);
}

bool HeadCracker::IsInTheAir() const {
    // The body may not report flying right after take-off. A jump at 5000 therefore counts as
    // flight until 5200, or Think would take it for a landing.
    return Body().IsFlying() || (m_eState == HeadCrackerState::JUMPING && m_uiJumpStartTime + SETTLE_MS > Now());
}

void HeadCracker::RiseToCeiling() {
    const float risen = std::abs(Body().GetFootPosition().y - m_vecJumpStart.y);
    const float height = std::abs(m_vecCeilingPoint.y - m_vecJumpStart.y);
    Body().MoveBody(RISE_VELOCITY);
    // The roll follows the share of the height covered: 2.5 of 5 units gives half of PI, which
    // lays the model on its side. The check above keeps a zero height out of the division.
    if (risen > 0 && height > 0)
        m_vecJumpUp = mt::RotateAboutAxis(mt::Vector3::x0y1z0, Model().GetSideAxis(), risen / height * mt::PI);
}

mt::Vector3 HeadCracker::ChooseModelUp() const {
    // CrawlOnCeiling renews the ceiling time in each think that keeps its hold. If the body starts
    // flying in this state, the renewal stops and the model turns upright after 200 ms.
    if (m_eState == HeadCrackerState::CEILING && m_uiCeilingTime + SETTLE_MS > Now())
        return Body().GetUpVector();
    return m_eState == HeadCrackerState::JUMPING ? m_vecJumpUp : mt::Vector3::x0y1z0;
}

bool HeadCracker::CrawlOnCeiling() {
    Body().SetStick(true);
    if (HasLostCeiling()) {
        DropFromCeiling();
        return true;
    }
    m_uiCeilingTime = Now();

    const eg::BaseCreature* enemy = AI().GetEnemy();
    const mt::MatrixAf world = Bot().GetWorldMatrix();
    const std::optional<mt::MatrixAf> toLocal = world.Inverse();
    if (!enemy || !toLocal)
        return true;
    // In the bot's own space the enemy's height is replaced by -1, so the way runs along the
    // surface and leans against the bot's up axis. Under a level ceiling, offsets of 0.3 and 0.3
    // give a squared distance of 0.18, below 0.25, and it lets go.
    const mt::Vector3 local = toLocal->TransformPoint(enemy->GetOrigin());
    const mt::Vector3 way = world.TransformDirection({local.x, -1, local.z});
    if (way.Horizontal().LengthSquared() < mt::Square(DROP_DISTANCE)) {
        Drop();
        return false;
    }
    Body().MoveBody(way.Normalized() * BotItem().GetRunSpeed());
    return true;
}

bool HeadCracker::HasLostCeiling() const {
    const mt::Vector3 up = Body().GetUpVector();
    mt::Vector3 normal;
    // The hold is lost when the body no longer hangs upside down, or when the touched surface is
    // tilted more than about 45 degrees from its up axis. The sign of the normal does not matter.
    return up.y > OVERHEAD_Y || (Body().GetContactPoint(&normal) && std::abs(mt::Dot(up, normal)) < WALL_COS);
}

void HeadCracker::Drop() {
    m_eState = HeadCrackerState::DROPPING;
    Body().JumpTo(DROP_VELOCITY);
}

void HeadCracker::DropFromCeiling() {
    Drop();
    Body().SetStick(false);
}

void HeadCracker::WalkOnGround(BotControlRecord& record) {
    Body().SetStick(false);
    if (TryFaceAttack())
        return;
    Mover().Move(record);
    if (IsCeilingJumpDue() && Body().GetUpVector().y > LEVEL_FLOOR_COS)
        TryCeilingJump();
}

bool HeadCracker::TryFaceAttack() {
    // One active face creeper blocks the attack for all the others.
    if (mvx::MvxMonsterFaceCreeper::IsActive() ||
        !IsWithin(GetClient()->GetTargetRange(), RelationRecord::RANGE_MIDDLE))
        return false;
    Bot().OnSpecial("HeadCrackerJumpOnHead");
    GetClient()->SwitchBody("face_creeper");
    m_bOnFace = true;
    return true;
}

bool HeadCracker::IsCeilingJumpDue() {
    // The console variable, when on, overrides the delay of the monster's own parameter. A delay
    // of 0 forbids the jump; with 3, a ceiling time of 10000 allows it after 13000.
    const float seconds = bot2_headcracker_ceiling.IsOn() ? bot2_headcracker_ceiling.GetFloat() : m_fCeilingJumpDelay;
    const u32 delay = mt::ToInteger(seconds);
    return m_fCeilingHeight > 0 && delay != 0 && m_moveTracker.Moved(Body().GetFootPosition()) &&
           m_uiCeilingTime + 1000 * delay < Now();
}

void HeadCracker::TryCeilingJump() {
    const mt::Vector3 foot = Body().GetFootPosition();
    const mt::Vector3 top = foot + mt::Vector3{0, BotItem().GetSaveBlock().height, 0};
    mt::PointCollision ceiling;
    if (!cd2::CDEngine::GetCDEngine()->DirRayPickShort(top, {0, m_fCeilingHeight, 0}, &ceiling) ||
        ceiling.normal.y >= OVERHEAD_Y)
        return;

    const float gap = mt::Distance(top, ceiling.point);
    // With a gravity of 10 and a gap of 1.5 the root is 6 and the launch speed 12, about twice
    // what a free throw needs to get that high.
    Body().JumpTo({0, 2 * std::sqrt(LAUNCH_FACTOR * ph_StandartGravityValue.GetFloat() * gap), 0});
    // The pause counts from the take-off too, so a jump that misses the ceiling also has to wait
    // before the next.
    m_uiCeilingTime = m_uiJumpStartTime = Now();
    m_eState = HeadCrackerState::JUMPING;
    Bot().OnSpecial("HeadCrackerJumpOnCeil");
    m_vecJumpStart = foot;
    m_vecCeilingPoint = ceiling.point;
    m_vecJumpUp = mt::Vector3::x0y1z0;
}

void HeadCracker::NeedToDie() {
    const eg::BaseCreature* enemy = AI().GetPotentialEnemy();
    const mt::MatrixAf& world = Bot().GetWorldMatrix();
    if (!enemy || !(world.GetTranslation().y - enemy->GetOrigin().y > MIN_CRUSH_HEIGHT))
        return;
    // The ray runs along the bot's up axis from one body height below its position to one above,
    // so a solid surface on either side is found. The signal repeats in each think while this
    // lasts.
    const mt::Vector3 reach = world.GetUp() * BotItem().GetSaveBlock().height;
    const Filter filter(Bot().GetEntity());
    if (wgd::WGEngine::Get().DirRayPickShort(world.GetTranslation() - reach, reach * 2, nullptr, &filter))
        Bot().OnSpecial("HeadCrackerNeedToDie");
}

bool HeadCracker::HandleParamF(const com::qjstring& name, float value) {
    if (name == "HeadCrackerCeilingHeight")
        m_fCeilingHeight = value;
    else if (name == "HeadCrackerCeilingJumpDelay")
        m_fCeilingJumpDelay = value;
    else
        return false;
    return true;
}

void HeadCracker::BinarySerialize(io::MemArchive& archive) {
    // This value and the paddings hold places in the saved layout; what is read into it is
    // dropped.
    mt::Vector3 reserved = mt::Vector3::x0y1z0;
    archive.Transfer(m_uiCeilingTime, m_uiJumpStartTime, io::Padding<4>{}, reserved, m_vecJumpStart, m_vecCeilingPoint,
                     m_vecJumpUp, io::Padding<4>{}, m_bOnFace);
    archive.TransferEnum(m_eState, HeadCrackerState::DROPPING);
    archive.Transfer(m_moveTracker.position, m_moveTracker.threshold, m_moveTracker.started, io::Padding<3>{},
                     m_fCeilingHeight, m_fCeilingJumpDelay);
}

}  // namespace mvx_monster
