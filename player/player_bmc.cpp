/*
 * Turns each control command into one move of the player's body. ProcessControls first settles the
 * elapsed time, then works on its own copy of the command, whose requests become speeds, and hands
 * over to PlayerMove. That reads the body's velocity, settles water, ducking and ladders, and
 * picks the move for a dead, walking or flying player. The order matters, since later steps read
 * the ground state, move type and cropped speeds that earlier ones leave in the members.
 */
#include "player/player_bmc.h"

#include "player/movement.h"

namespace mvx {

const rtl::QJBBVar eg_noClip("eg_noClip", "0", "N", "Enable noclip mode");
const rtl::QJBBVar mc_accel("mc_accel", "1.0", "N", "Motion controller speed acceleration");
const rtl::QJBBVar mc_showStates("mc_showStates", "0", "N", "Show motion controller debug information");

namespace {

const rtl::QJBBVar eg_maxTimeStep("eg_maxTimeStep");
const rtl::QJBBVar mc_maxspeed("mc_maxspeed", "6", "N", "Motion controller maximum speed");
const rtl::QJBBVar mc_forwardspeed("mc_forwardspeed", "6", "N", "Forward speed");
const rtl::QJBBVar mc_backspeed("mc_backspeed", "6", "N", "Backward spped");
const rtl::QJBBVar mc_rightspeed("mc_rightspeed", "6", "N", "Side speed");
const rtl::QJBBVar mc_upspeed("mc_upspeed", "6", "N", "Upper speed");
const rtl::QJBBVar mc_add_forwardspeed("mc_add_forwardspeed", "0", "D", "Force add forward");
const rtl::QJBBVar mc_add_rightspeed("mc_add_rightspeed", "0", "D", "Force add sidestep");
const rtl::QJBBVar mc_add_upspeed("mc_add_upspeed", "0", "D", "Force add upward");
const rtl::QJBBVar mc_forceduck("mc_forceduck", "0", "D", "Force ducking");
const rtl::QJBBVar mc_forcejump("mc_forcejump", "0", "D", "Force jumping");
const rtl::QJBBVar mc_gravity_multiplier("mc_gravity_multiplier", "1.4", "ND", "Gravity multiplier");
const rtl::QJBBVar mc_eye_height_dead("mc_eye_height_dead", "0.3", "N", "Dead eye position");

// Known to the console, and without effect here.
const rtl::QJBBVar a_debugPlayerMovement("a_debugPlayerMovement", "0", "N",
                                         "Draw player's movement speed & ground normal");
const rtl::QJBBVar ph_playerAsBox("ph_playerAsBox");

constexpr float CROP_WHILE_USING = 0.33333334f;

// With the defaults this is 6 * 1.0 = 6. It is read anew for each command, so console changes take
// effect at once.
float GetMaxSpeed() { return mc_maxspeed.GetFloat() * mc_accel.GetFloat(); }

}  // namespace

PlayerBMC::PlayerBMC()
    : m_pBody(std::make_unique<ph::DPersonBody>()), m_flClientMaxSpeed(GetMaxSpeed()), m_flMaxSpeed(GetMaxSpeed()) {}

void PlayerBMC::ProcessControls(const ControlCommand& command) {
    FollowBody();
    // Comes before the clock test, so the base class sees even a command that brings no new time
    // and moves nothing.
    Creature2::ProcessControls(command);
    if (!AdvanceClock(command.timeMs))
        return;
    m_cmd = command;
    SwitchNoClip();
    ForceButtons();
    TurnRequestsIntoSpeeds();
    m_pBody->SetGravityMultiplier(mc_gravity_multiplier.GetFloat());
    // Allows one crop for this command; CropOnce sets it again.
    m_bSpeedCropped = false;
    m_flMaxSpeed = m_flClientMaxSpeed = GetMaxSpeed();
    PlayerMove();
    m_flMaxSpeed = m_flClientMaxSpeed;
    // Kept for the next command to tell a fresh press from a held button. A command dropped by the
    // clock test leaves it alone.
    m_nOldButtons = m_cmd.buttons;
}

/// False if no time has passed. A long pause counts as one short step.
bool PlayerBMC::AdvanceClock(u32 now) {
    // Unsigned, so the difference survives a wrap of the clock.
    m_uFrameTime = now - m_uLastTime;
    if (m_uFrameTime == 0)
        return false;
    m_uFrameTime = std::min(m_uFrameTime, static_cast<u32>(eg_maxTimeStep.GetInt()));
    m_fFrameTime = mt::ToSeconds(m_uFrameTime);
    // Takes the full time even if the step was cut. With a limit of 50, a pause of 400
    // milliseconds moves the player by 50, and the other 350 are not made up later.
    m_uLastTime = now;
    return true;
}

void PlayerBMC::ForceButtons() {
    if (mc_forceduck.IsOn()) {
        m_cmd.buttons |= BUTTON_DUCK;
        // The press bit is withheld while a duck is already under way.
        if (!m_bDucking)
            m_cmd.buttons2 |= BUTTON_DUCK;
    }
    if (mc_forcejump.IsOn())
        m_cmd.buttons |= BUTTON_JUMP;
}

void PlayerBMC::TurnRequestsIntoSpeeds() {
    // The forced amounts are added before the scaling and so count as requests, not speeds: with
    // the defaults, 0.5 forward becomes 0.5 * 1.0 * 6 = 3.
    m_cmd.forwardMove += mc_add_forwardspeed.GetFloat();
    m_cmd.sideMove += mc_add_rightspeed.GetFloat();
    m_cmd.upMove += mc_add_upspeed.GetFloat();
    ScaleMove(mc_accel.GetFloat());
    // Free flight has one factor for all three axes and skips the walking speeds below.
    if (m_iMoveType == MoveType::NOCLIP)
        return ScaleMove(mc_noclipspeed.GetFloat());
    m_cmd.forwardMove *= (m_cmd.forwardMove <= 0 ? mc_backspeed : mc_forwardspeed).GetFloat();
    m_cmd.sideMove *= mc_rightspeed.GetFloat();
    m_cmd.upMove *= mc_upspeed.GetFloat();
}

void PlayerBMC::PlayerMove() {
    m_vecVelocity = m_vecLastVelocity = m_pBody->GetVelocity();
    m_vecParentVelocity = m_pBody->IsOnGround() ? m_pBody->GetParentVelocity() : mt::Vector3{};
    PrepareCommand();
    CountDownDuckTime();
    UpdateWaterLevel();
    m_bOnGround = m_pBody->IsOnGround();
    // On the ground the last value from the air stays here. The sign is turned: a velocity of -8
    // along y is stored as 8.
    if (!m_bOnGround)
        m_flFallVelocity = -m_vecVelocity.y;
    UpdateStepCycle();
    Duck();
    // A dead player does not try the ladder at all. For a living one, a ladder move that fails
    // while still in ladder mode means the ladder is gone, so walking resumes.
    if (!IsDead() && !LadderMove() && m_iMoveType == MoveType::LADDER)
        m_iMoveType = MoveType::WALK;
    if (m_bOnGround && IsHeld(BUTTON_USE))
        CropOnce(CROP_WHILE_USING);
    if (IsDead())
        return DeadMove();
    UpdateUseFlag();
    // Ladder mode matches neither branch, as LadderMove has already done its work above.
    if (m_iMoveType == MoveType::WALK)
        WalkMove();
    else if (m_iMoveType == MoveType::NOCLIP)
        NoClipMove();
    m_bOnGroundPrevMove = m_bOnGround;
}

void PlayerBMC::DeadMove() {
    m_vecViewOffset = {0, mc_eye_height_dead.GetFloat(), 0};
    // Switched on explicitly, so that the body falls whatever mode the player died in.
    m_pBody->SetGravityEnable(true);
    const bool lying = m_pBody->IsOnGround();
    if (lying)
        m_pBody->Turn(false);
    // A body on the ground is stopped, while one in the air keeps its velocity until it lands.
    m_pBody->SetVelocityImmediatelly(lying ? mt::Vector3{} : m_vecVelocity);
}

void PlayerBMC::ScaleMove(float factor) {
    m_cmd.forwardMove *= factor;
    m_cmd.sideMove *= factor;
    m_cmd.upMove *= factor;
}

void PlayerBMC::CropOnce(float factor) {
    // The exchange sets the flag and tells whether it was set before, so two reasons to slow down
    // do not multiply. A forward speed of 6 cropped for using becomes 2, and stays 2 at a second
    // call.
    if (!std::exchange(m_bSpeedCropped, true))
        ScaleMove(factor);
}

void PlayerBMC::Hurt(u32 damageType, float amount) {
    eg::Damage damage;
    damage.type = damageType;
    damage.amount = amount;
    ApplyDamage(&damage);
}

}  // namespace mvx
