/*
 * Takes the player between standing and ducked on one timer that CountDownDuckTime runs down. Duck
 * compares the button with its last state and passes on to GoDown or GoUp, which blend the eye
 * height until the time is up. FinishDucking or FinishStanding then switches the flags, the eye
 * offset and the body together. m_bDucking marks a change under way in either direction, m_bDucked
 * a completed duck.
 */
#include "player/movement.h"
#include "player/player_bmc.h"

namespace mvx {
namespace {

const rtl::QJBBVar mc_cropspeedducking("mc_cropspeedducking", "0.333", "N", "Cropping speed in duck");

// Elapsed time is this less m_flDucktime, so 800 left means 0.2 s gone. It has to exceed both
// durations below, or the elapsed time could not pass them.
constexpr float DUCK_TIMER_START_MS = 1000;
constexpr float SECONDS_TO_DUCK = 0.4f;
constexpr float SECONDS_TO_STAND = 0.2f;

// Eases in and out for t from 0 to 1: 0.25 gives about 0.16, and 0.5 gives 0.5.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void PlayerBMC::CountDownDuckTime() {
    if (m_flDucktime > 0)
        m_flDucktime = std::max(0.0f, m_flDucktime - m_fFrameTime * 1000);
}

void PlayerBMC::Duck() {
    const bool held = IsHeld(BUTTON_DUCK);
    // Read before SetOldButton replaces it, or presses and releases would go unnoticed.
    const bool wasHeld = (m_nOldButtons & BUTTON_DUCK) != 0;
    SetOldButton(BUTTON_DUCK, held);
    if (IsDead() || m_iMoveType == MoveType::NOCLIP) {
        if (IsDucked())
            FinishStanding();
        return;
    }
    if (IsDucked())
        CropOnce(mc_cropspeedducking.GetFloat());
    if (held)
        GoDown(!wasHeld);
    else if (m_bDucking || IsDucked())
        GoUp(wasHeld);
}

void PlayerBMC::GoDown(bool justPressed) {
    if (justPressed && !IsDucked()) {
        m_flDucktime = DUCK_TIMER_START_MS;
        m_bDucking = true;
    }
    if (!m_bDucking)
        return;
    // In the air there is no blend. On the ground, 0.2 s of 0.4 is a share of 0.5, which puts the
    // default eye height at 1.31, midway between 1.66 and 0.96.
    if (GetDuckSeconds() > SECONDS_TO_DUCK || !m_bOnGround || IsDucked())
        FinishDucking();
    else
        BlendEyeHeight(GetDuckSeconds() / SECONDS_TO_DUCK);
}

void PlayerBMC::GoUp(bool justReleased) {
    if (justReleased && IsDucked()) {
        m_flDucktime = DUCK_TIMER_START_MS;
        m_bDucking = true;
    }
    // Under a low ceiling the timer is held at its start, so the rise takes its full time once
    // there is room.
    if (!m_pBody->CanStandUp()) {
        m_flDucktime = DUCK_TIMER_START_MS;
        return;
    }
    if (!m_bDucking && !m_bDucked)
        return;
    if (GetDuckSeconds() > SECONDS_TO_STAND || !m_bOnGround)
        FinishStanding();
    else
        BlendEyeHeight(1 - GetDuckSeconds() / SECONDS_TO_STAND);
}

/// Since the duck or the stand-up began.
float PlayerBMC::GetDuckSeconds() const { return std::max(0.0f, DUCK_TIMER_START_MS - m_flDucktime) * 0.001f; }

void PlayerBMC::BlendEyeHeight(float duckedShare) {
    const float duckedHeight = m_vecViewOffsetDucked.y - (m_vecMinsDucked.y - m_vecMinsNormal.y);
    m_vecViewOffset.y = mt::Blend(m_vecViewOffsetNormal.y, duckedHeight, SmoothStep(duckedShare));
}

void PlayerBMC::FinishDucking() {
    SetFlag(FL_DUCKED, true);
    m_bDucked = true;
    m_bDucking = false;
    m_vecViewOffset = m_vecViewOffsetDucked;
    m_pBody->Sit(true);
}

void PlayerBMC::FinishStanding() {
    SetFlag(FL_DUCKED, false);
    m_bDucked = false;
    m_bDucking = false;
    m_vecViewOffset = m_vecViewOffsetNormal;
    m_pBody->Sit(false);
    m_flDucktime = 0;
}

}  // namespace mvx
