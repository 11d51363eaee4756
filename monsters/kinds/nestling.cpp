/*
 * Delays the usual walking by a pause that is timed from the first think, not from construction.
 * Until it ends, the model is held to the heading stored by the constructor.
 */
#include "monsters/kinds/nestling.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar nestling_pause("nestling_pause", "1000", "N", "nestling");

}  // namespace

Nestling::Nestling(mvx::IMvxMonsterClient* client) : IMvxMonster(client), m_vecHeading(HeadingOf(Bot())) {}

void Nestling::Think(BotControlRecord& record) {
    if (!std::exchange(m_bStarted, true))
        m_uiWakeTime = Now() + nestling_pause.GetInt();
    if (m_uiWakeTime > Now()) {
        Model().SetOrientTarget({{m_vecHeading}});
        Model().SetAimTarget({{m_vecHeading}});
        return;
    }
    // Releases both targets, which would otherwise keep the model facing its first heading while
    // it walks.
    Model().SetOrientTarget(std::nullopt);
    Model().SetAimTarget(std::nullopt);
    Mover().Move(record);
}

}  // namespace mvx_monster
