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

protected:
    // These exist while the client is whole, as it is in a kind's constructor and in `Think`. The body exists in
    // the constructor only for a kind that the factory builds after it.
    IMvxMonsterShare& Bot() const { return *m_Client->GetShare(); }
    const smd::QJSmdBotItem& BotItem() const { return *m_Client->GetBotItem(); }
    IMvxBaseMonsterBody& Body() const { return *m_Client->GetBody(); }
    IMvxMonsterMover& Mover() const { return *m_Client->GetMover(); }
    MeshModel& Model() const { return *m_Client->GetMeshModel(); }
    ai::IToAI& AI() const { return *m_Client->GetToAI(); }
    u32 Now() const { return m_Client->GetTime(); }

private:
    hrc::CReference<IMvxMonsterClient> m_Client;
};

}  // namespace mvx
