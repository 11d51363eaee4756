/*
 * Moves a point by its commanded velocity over the time between two syncs, without a collision
 * test, and carries a box along with it.
 */
#include "monsters/bodies/easy_body.h"

#include "binding/archive.h"
#include "engine/kernel/managers.h"

namespace mvx {

MvxMosterBodyEasy::MvxMosterBodyEasy(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                     const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity),
      m_vecPosition(position),
      m_uiLastTime(eg::g_pTimeManager->GetTime()),
      m_Box(item.GetStandBox()),
      m_WorldBox(m_Box.Moved(position)) {}

void MvxMosterBodyEasy::Sync(u32 now) {
    // The exchange stores the new time and yields the old one. At 2 units per second, 500 ms give
    // a step of 1 unit.
    const float seconds = mt::ToSeconds(now - std::exchange(m_uiLastTime, now));
    // The setter drops a step that is not finite, so the body then stays put.
    SetFootPosition(m_vecPosition + m_vecVelocity * seconds);
    m_WorldBox = m_Box.Moved(m_vecPosition);
}

void MvxMosterBodyEasy::SetFootPosition(const mt::Vector3& position) {
    if (position.IsFinite())
        m_vecPosition = position;
}

void MvxMosterBodyEasy::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecPosition, m_vecVelocity, m_uiLastTime, m_WorldBox, m_Box);
}

}  // namespace mvx
