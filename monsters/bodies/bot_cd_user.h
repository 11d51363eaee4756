#pragma once

#include "engine/collision/phantom.h"
#include "engine/kernel/content.h"

/// What stands in a bot's way: any entity but itself, rag dolls and, unless asked for, the player.
class CBotCDUser final : public cd2::CDUserAbstr {
public:
    explicit CBotCDUser(const eg::EntityRef& bot) : m_bot(bot) {}

    void SetPlayerFlag(bool collide);
    bool IsUse(const cd2::CDPhantom& phantom) const override;

private:
    eg::EntityRef m_bot;
    u32 m_uiIgnored = eg::EF_PLAYER | eg::EF_RAG_DOLL;
};
