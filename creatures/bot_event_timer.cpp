/*
 * Measures an unbroken condition by restarting its deadline at each check that finds it false.
 */
#include "creatures/bot_event_timer.h"

#include "binding/archive.h"
#include "monsters/monster_share.h"

void BotEventTimer::Start(u32 period) {
    m_uiPeriod = period;
    m_uiDeadline = m_owner.GetTime() + period;
}

bool BotEventTimer::Check(bool active) {
    if (!IsOn())
        return false;
    if (!active) {
        Start(m_uiPeriod);
        m_bFired = false;
        return false;
    }
    // The flag is set only once the deadline has passed. With 500 started at 1000, a check at 1500
    // is still too early and one at 1501 goes off.
    return m_owner.GetTime() > m_uiDeadline && !std::exchange(m_bFired, true);
}

void BotEventTimer::BinarySerialize(io::MemArchive& archive) { archive.Transfer(m_uiPeriod, m_uiDeadline, m_bFired); }
