/*
 * Measures a player's air as a deadline twelve seconds after the last breath, and deals rising
 * damage once it has passed. An update takes one of two paths: with the eyes under water the
 * deadline stands and blows may fall, otherwise a breath renews it and ends the series. The water
 * sounds go by the same water level, with FL_INWATER and m_bHeadUnderWater remembering which
 * change was already heard.
 */
#include <algorithm>

#include "player/player2.h"

namespace mvx {
namespace {

constexpr float SECONDS_OF_AIR = 12;
constexpr float SHORT_OF_AIR_SECONDS = 9;  ///< With less left, coming up takes a deep breath.
constexpr float SECONDS_BETWEEN_BLOWS = 1;
constexpr int DAMAGE_BEFORE_FIRST_BLOW = 2;
constexpr int MAX_DROWN_DAMAGE = 5;

// The bits of m_uiDrownFlags, which only saves carry.
constexpr u32 DROWNING = 0x4000;
constexpr u32 RECOVERING = 0x80000;

}  // namespace

void Player2::ResetBreath(float now) {
    m_fAirDeadline = now + SECONDS_OF_AIR;
    m_fNextDrownTime = 0;
    m_iDrownDamage = DAMAGE_BEFORE_FIRST_BLOW;
    m_iDrownTotal = 0;
    m_iDrownBase = 0;
    m_uiDrownFlags = 0;
    m_bHeadUnderWater = false;
}

/// Neither a flying player nor a dead one needs air.
void Player2::UpdateBreath(float now) {
    if (m_iMoveType == MoveType::NOCLIP || IsDead()) {
        // Kept fresh here, so that a full twelve seconds remain when breathing matters again.
        m_fAirDeadline = now + SECONDS_OF_AIR;
        return;
    }
    if (m_nWaterLevel == WL_Eyes)
        HoldBreath(now);
    else
        Breathe(now);
    EmitWaterSounds();
}

void Player2::HoldBreath(float now) {
    m_uiDrownFlags &= ~RECOVERING;
    if (now <= m_fAirDeadline) {
        m_uiDrownFlags &= ~DROWNING;
    } else if (m_fNextDrownTime < now) {
        // The blow grows before it lands: from 2 a series runs 3, 4, 5 and then stays at 5.
        m_iDrownDamage = std::clamp(m_iDrownDamage, 0, MAX_DROWN_DAMAGE - 1) + 1;
        Hurt(eg::DAMAGE_DROWN, static_cast<float>(m_iDrownDamage));
        m_fNextDrownTime = now + SECONDS_BETWEEN_BLOWS;
        m_iDrownTotal = mt::ToInteger(static_cast<double>(m_iDrownTotal) + m_iDrownDamage);
    }
}

void Player2::Breathe(float now) {
    // Must read the old deadline before it is renewed below. Less than 9 of 12 seconds left means
    // more than 3 under water, so a shorter dip stays silent.
    if (now > m_fAirDeadline)
        Emit(Sound::GASP);
    else if (m_fAirDeadline < now + SHORT_OF_AIR_SECONDS)
        Emit(Sound::DEEP_BREATH);
    m_iDrownDamage = DAMAGE_BEFORE_FIRST_BLOW;
    m_fAirDeadline = now + SECONDS_OF_AIR;
    if (m_iDrownTotal > m_iDrownBase)
        m_uiDrownFlags = (m_uiDrownFlags & ~DROWNING) | RECOVERING;
}

void Player2::EmitWaterSounds() {
    if (m_nWaterLevel == WL_NotInWater && HasFlag(FL_INWATER)) {
        Emit(Sound::SPLASH);
        Emit(Sound::HEAD_UP);
        m_bHeadUnderWater = false;
        SetFlag(FL_INWATER, false);
    } else if (m_nWaterLevel == WL_Feet && m_bHeadUnderWater) {
        Emit(Sound::HEAD_UP);
        m_bHeadUnderWater = false;
    } else if (m_nWaterLevel == WL_Waist && !HasFlag(FL_INWATER)) {
        if (m_nWaterType == WATER_TYPE_WATER)
            Emit(Sound::SPLASH);
        SetFlag(FL_INWATER, true);
    } else if (m_nWaterLevel == WL_Eyes && !m_bHeadUnderWater) {
        Emit(Sound::HEAD_UNDER);
        m_bHeadUnderWater = true;
    }
}

}  // namespace mvx
