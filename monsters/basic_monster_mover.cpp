/*
 * Turns the AI's requests into walking and jumping. Each Move first brings the animation up to
 * date, and steers only if the bot is neither busy nor flying. A jump takes two stages: DecideJump
 * stores a velocity and starts the animation, and a later UpdateAnimation launches the body once
 * the bot is no longer busy. UpdateFlyJump enters at the first stage, so it too needs a later Move
 * to leave the ground.
 */
#include "monsters/basic_monster_mover.h"

#include "binding/archive.h"
#include "engine/animation/mesh_model.h"
#include "engine/runtime/console.h"
#include "monsters/monster_body.h"

namespace {

const rtl::QJBBVar bot2_disablerotate("bot2_disablerotate", "0", "", "Disable rotate for bots");
const rtl::QJBBVar bot2_jump("bot2_jump", "", "", "Debug jump");

constexpr float RUN_THRESHOLD = 0.5f;
constexpr float MOVE_LEAD = 0.1f;
constexpr float MIN_HEIGHT_TO_STEER_UP = 1.5f;
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float COS_45 = 0.70710678f;
constexpr float JUMP_MAX_UP_SPEED = 8;
constexpr float JUMP_MAX_FORWARD_SPEED = 500;

bool IsPlayingAction(const smd::QJSmdAnimController& controller) {
    const smd::QJSmdAnimState& current = controller.GetCurrentState();
    const smd::QJSmdAnimState merged = controller.GetMergedState();
    return merged.CheckModifier(smd::MODIFIER_JUMP) || current.CheckModifier(smd::MODIFIER_LAND) ||
           merged.CheckModifier(smd::MODIFIER_ATTACK) || merged.CheckModifier(smd::MODIFIER_PREATTACK) ||
           current.CheckModifier(smd::MODIFIER_HITHEAD) || current.CheckModifier(smd::MODIFIER_HITLEGS) ||
           current.CheckModifier(smd::MODIFIER_HITBODY);
}

/// From the feet to where the record points; level, unless that is well above them.
mt::Vector3 GetWayToGo(const BotControlRecord& record, const mt::Vector3& foot) {
    const mt::Vector3 way = record.movePoint + record.moveDirection * MOVE_LEAD - foot;
    // Feet at the origin and a way of (3, 1, 0) give (3, 0, 0), while (3, 2, 0) is kept, since 2
    // is not below 1.5. A way that leads down is levelled too, however deep.
    return way.y < MIN_HEIGHT_TO_STEER_UP ? way.Horizontal() : way;
}

bool AsksForJump(const BotControlRecord& record, float distance) {
    // Mode 0 refuses, 1 asks for a distance strictly between the ranges, and higher modes ignore
    // distance. With ranges 2 and 8, mode 1 accepts 5 but not 2.
    constexpr u32 WITHIN_RANGES = 1;
    if (record.jumpMode == WITHIN_RANGES)
        return record.jumpMinRange < distance && distance < record.jumpMaxRange;
    return record.jumpMode > WITHIN_RANGES;
}

smd::Posture GetPosture(const mvx::IMvxBaseMonsterBody& body) {
    // Climbing is tested first, so it wins if a body reports both.
    if (body.IsClimbing())
        return smd::Posture::CLIMBING;
    return body.IsCrouching() ? smd::Posture::CROUCHED : smd::Posture::NORMAL;
}

}  // namespace

hrc::CAutoPtr<mvx::IMvxMonsterMover> mvx::CreateMonsterMover(IMvxMonsterClient* client) {
    return hrc::CAutoPtr<IMvxMonsterMover>(new MvxMonsterMover(client));
}

float MvxMonsterMover::GetMoveSpeed(bool run) const {
    const smd::QJSmdBotItem* item = m_Client->GetBotItem();
    // The NORMAL posture is used whatever the body is doing, so a crouching bot may walk at
    // another speed than this one.
    return item ? item->GetSpeeds(smd::Posture::NORMAL, run).forward : 0;
}

void MvxMonsterMover::Move(BotControlRecord& record) {
    // UpdateAnimation stands before the test of speedRequest so that a bot with no wish to move
    // still lands, takes off and has its rotation lock refreshed. IsWhole comes first because
    // UpdateAnimation uses the model unchecked.
    if (!m_Client->IsWhole() || UpdateAnimation() || record.speedRequest == 0)
        return;
    mvx::IMvxBaseMonsterBody& body = *m_Client->GetBody();
    if (body.IsFlying())
        return;

    const mt::Vector3 way = GetWayToGo(record, body.GetFootPosition());
    const float distance = way.Length();
    // The jump aims at movePoint itself, without the lead. If it is refused, the bot walks on in
    // the same call.
    if (AsksForJump(record, distance) && DecideJump(record.movePoint, JUMP_MAX_UP_SPEED, JUMP_MAX_FORWARD_SPEED))
        return;
    if (distance < ARRIVAL_DISTANCE)
        return;
    // The arrival check above also keeps this division away from zero.
    const mt::Vector3 direction = way / distance;
    body.MoveBody(direction * ChooseSpeed(direction, record.speedRequest > RUN_THRESHOLD));
}

bool MvxMonsterMover::UpdateFlyJump(const mt::Vector3& target, float maxUpSpeed, float maxForwardSpeed) {
    return m_Client->IsWhole() && !m_Client->GetMeshModel()->IsBusy() &&
           DecideJump(target, maxUpSpeed, maxForwardSpeed);
}

bool MvxMonsterMover::UpdateAnimation() {
    MeshModel& model = *m_Client->GetMeshModel();
    smd::QJSmdAnimController& controller = *model.GetAnimController();
    mvx::IMvxBaseMonsterBody& body = *m_Client->GetBody();
    bool busy = IsPlayingAction(controller) || model.IsBusy();

    // True only in the first call after a flight. Setting busy here holds back both walking and a
    // pending jump until the landing has had its turn.
    if (m_bWasFlying && !body.IsFlying()) {
        controller.TryModifier(smd::MODIFIER_LAND, smd::MODIFIER_STAND);
        busy = true;
    }
    m_bWasFlying = body.IsFlying();

    // The jump modifier set by DecideJump keeps the bot busy while it lasts, so the launch waits
    // for it to go. Busy is then set again, so that no walking command follows the launch in the
    // same call.
    if (m_bJumpPending && !busy) {
        body.Jump(m_vecJumpVelocity);
        m_bJumpPending = false;
        busy = true;
    }

    // The lock is renewed in each call and falls away when no reason is left. The console variable
    // affects only rotation: it is not part of the result, so the bot still walks.
    model.GetMotionController().LockRotate(busy || bot2_disablerotate.IsOn() || model.KeepsRotation());
    return busy;
}

bool MvxMonsterMover::DecideJump(const mt::Vector3& target, float maxUpSpeed, float maxForwardSpeed) {
    if (!m_Client->GetBotItem()->HasFlag(smd::QJSmdBotItem::JUMPS) ||
        !m_Client->GetBody()->CheckJump(target, &m_vecJumpVelocity, maxUpSpeed, maxForwardSpeed))
        return false;
    m_bJumpPending = true;
    m_Client->GetMeshModel()->GetAnimController()->TryModifier(smd::MODIFIER_JUMP, smd::MODIFIER_FLY);
    return true;
}

float MvxMonsterMover::ChooseSpeed(const mt::Vector3& direction, bool run) const {
    const smd::QJSmdSpeedParam& speeds = m_Client->GetBotItem()->GetSpeeds(GetPosture(*m_Client->GetBody()), run);
    // The limits are 45 degrees to either side of the facing and of its opposite: a cosine of 0.8
    // counts as forward, 0.5 or -0.5 as sideways, and -0.8 as backward.
    const float cosine = mt::Dot(mt::AnglesToDirection(m_Client->GetShare()->GetShareAngles()), direction);
    if (cosine > COS_45)
        return speeds.forward;
    return cosine < -COS_45 ? -speeds.backward : speeds.sideways;
}

void MvxMonsterMover::BinarySerialize(io::MemArchive& archive) {
    // The order of this list is the layout of the save, with three bytes of padding between the
    // flags.
    archive.Transfer(m_vecJumpVelocity, m_bJumpPending, io::Padding<3>{}, m_bWasFlying);
}
