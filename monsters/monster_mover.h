#pragma once

#include "binding/auto_ptr.h"
#include "engine/ai/control_record.h"
#include "monsters/bot_tree.h"
#include "monsters/monster_client.h"

namespace mvx {

/// The part of a brain that turns the AI's wishes into walking and jumping.
class IMvxMonsterMover : public MvxBotTreeNonPure {
public:
    explicit IMvxMonsterMover(IMvxMonsterClient* client) : m_Client(client) {}

    /// Upright and forwards, in units per second; 0 without a bot item.
    virtual float GetMoveSpeed(bool run) const = 0;
    virtual void Move(BotControlRecord& record) = 0;
    /// Decides on a jump to `target`, which a later `Move` starts. False if none is possible.
    virtual bool UpdateFlyJump(const mt::Vector3& target, float maxUpSpeed, float maxForwardSpeed) = 0;

protected:
    hrc::CReference<IMvxMonsterClient> m_Client;
};

hrc::CAutoPtr<IMvxMonsterMover> CreateMonsterMover(IMvxMonsterClient* client);

}  // namespace mvx
