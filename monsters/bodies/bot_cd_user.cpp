/*
 * Decides which phantoms block a bot, skipping those without an entity before it looks at their
 * content.
 */
#include "monsters/bodies/bot_cd_user.h"

#include "engine/kernel/entity.h"

void CBotCDUser::SetPlayerFlag(bool collide) {
    // Only the player's bit changes; rag dolls stay ignored.
    m_uiIgnored = collide ? m_uiIgnored & ~eg::EF_PLAYER : m_uiIgnored | eg::EF_PLAYER;
}

bool CBotCDUser::IsUse(const cd2::CDPhantom& phantom) const {
    const eg::EntityRef& entity = phantom.GetEntity();
    return entity && entity != m_bot && !entity->HasContent(m_uiIgnored);
}
