/*
 * Keeps a bot's knowledge of the hero up to date and reports changes as event bits. Update notes
 * the old state, lets Look refresh the line of sight and the contact time, then lets UpdateEnemy
 * take or drop the enemy, and compares. UpdateEnemy relies on the contact that Look has just set,
 * so their order matters.
 */
#include "headless/ai/perception.h"

#include "binding/archive.h"
#include "engine/ai/from_ai.h"
#include "engine/geometry/tracer.h"
#include "engine/kernel/base_creature.h"
#include "headless/ai/countdown.h"
#include "headless/kernel/entities.h"

namespace headless {
namespace {

u32 Edge(bool before, bool after, u32 onBit, u32 offBit) { return before == after ? 0 : (after ? onBit : offBit); }

}  // namespace

eg::BaseCreature* Perception::GetHero() const {
    eg::BaseCreature* hero = FindHero();
    return hero == &m_creature ? nullptr : hero;
}

eg::BaseCreature* Perception::GetEnemy() const {
    eg::BaseCreature* hero = m_bHasEnemy ? GetHero() : nullptr;
    return hero && !hero->IsDead() ? hero : nullptr;
}

u32 Perception::Update(u32 step, bool hostile) {
    const bool saw = m_bHasEnemy && m_bLineClear;
    const bool detected = m_bHasEnemy && HasContact();

    Look(step);
    u32 events = UpdateEnemy(hostile);

    const bool sees = m_bHasEnemy && m_bLineClear;
    events |= Edge(saw, sees, AIEventRecord::ENEMY_VISIBLY_ON, AIEventRecord::ENEMY_VISIBLY_OFF);
    events |= Edge(detected, m_bHasEnemy && HasContact(), AIEventRecord::ENEMY_DETECTED_ON,
                   AIEventRecord::ENEMY_DETECTED_OFF);
    // Seeing implies that UpdateEnemy has just found a living hero, so GetHero is not null in the
    // branch below.
    if (!sees)
        m_enemyTracker = {};
    else if (m_enemyTracker.Moved(GetHero()->GetOrigin()))
        events |= AIEventRecord::VISIBLE_ENEMY_MOVED;
    return events;
}

void Perception::Look(u32 step) {
    CountDown(m_uiUntilLook, step);
    CountDown(m_uiContactLeft, step);
    // An alert is spent by one update, even if there is no hero to give away.
    const bool alerted = std::exchange(m_bAlerted, false);
    eg::BaseCreature* hero = GetHero();
    // Between traces the last answer stands. With steps of 16 ms the 100 ms run out in the seventh
    // step, and the excess is dropped.
    if (m_uiUntilLook == 0) {
        m_uiUntilLook = LOOK_INTERVAL;
        m_bLineClear =
            hero && eg::TestTracer().TraceLook(GetViewPoint(m_creature), GetViewPoint(*hero), &m_creature, hero);
    }
    if (!hero)
        m_uiContactLeft = 0;
    else if (m_bLineClear || alerted)
        m_uiContactLeft = MEMORY;
}

u32 Perception::UpdateEnemy(bool hostile) {
    const eg::BaseCreature* hero = GetHero();
    const bool had = m_bHasEnemy;
    // Contact is needed only to take an enemy, not to keep one: when the memory runs out,
    // detection ends but the enemy stays.
    m_bHasEnemy = hostile && hero && !hero->IsDead() && (had || HasContact());
    // An enemy lost because the bot is no longer hostile, or because the hero is gone, raises no
    // bit.
    const u32 lossBit = hero && hero->IsDead() ? u32{AIEventRecord::ENEMY_KILLED} : 0;
    return Edge(had, m_bHasEnemy, AIEventRecord::ENEMY_ASSIGNED, lossBit);
}

void Perception::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_uiUntilLook, m_uiContactLeft, m_bLineClear, m_bAlerted, m_bHasEnemy, m_enemyTracker.position,
                     m_enemyTracker.started);
    if (m_uiUntilLook > LOOK_INTERVAL || m_uiContactLeft > MEMORY)
        archive.OnReadError("a bot's senses are out of range");
}

}  // namespace headless
