#pragma once

#include "engine/ai/control_record.h"
#include "monsters/bot_tree.h"
#include "monsters/monster_client.h"

namespace mvx {

/// A kind of monster: the part of a brain that decides what the others do.
class IMvxMonster : public MvxBotTreeNonPure {
public:
    explicit IMvxMonster(IMvxMonsterClient* client) : m_Client(client) {}

    /// Once for each step of the AI, before the weapon sees the record. The client is whole, and has all its parts.
    virtual void Think(BotControlRecord& /*record*/) {}

    IMvxMonsterClient* GetClient() const { return m_Client.Get(); }

private:
    hrc::CReference<IMvxMonsterClient> m_Client;
};

}  // namespace mvx
