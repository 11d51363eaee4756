#pragma once

#include "binding/timer.h"
#include "monsters/monster_share.h"

class RelationRecord;

namespace mvx {

class IMvxBaseMonsterBody;
class IMvxMonsterMover;
class IMvxMonsterWeapon;

/// A brain, as its parts see it.
class IMvxMonsterClient : public hrc::CReferable<IMvxMonsterClient> {
public:
    /// Whether the bot, its AI bot, its bot item and its model with its controller all exist. A brain can outlive
    /// them, but its parts are built, think and are synchronised only while this holds. What runs at other
    /// times (parameters, events, saving) must ask.
    virtual bool IsWhole() = 0;

    // The bot's. Each may be null.
    virtual IMvxMonsterShare* GetShare() = 0;
    virtual eg::Entity* GetEntity() = 0;
    virtual smd::QJSmdBotItem* GetBotItem() = 0;
    virtual MeshModel* GetMeshModel() = 0;
    virtual ai::IToAI* GetToAI() = 0;
    /// What the AI knows of its current enemy.
    virtual const RelationRecord* GetTargetRange() = 0;

    /// The bot's time, in milliseconds.
    virtual u32 GetTime() = 0;
    /// The brain's clock, for the parts' timers. It stands still while the AI is off.
    virtual helpers::CTimeUser& GetTimeUser() = 0;

    // Null until they are built.
    virtual IMvxBaseMonsterBody* GetBody() = 0;
    virtual IMvxMonsterMover* GetMover() = 0;
    /// Never null: an unarmed bot has the stub.
    virtual IMvxMonsterWeapon* GetWeapon() = 0;

    /// The centre of the body.
    virtual mt::Vector3 GetPosition() = 0;
    virtual float GetMoveSpeed(bool run) = 0;
    /// Destroys the body, so a pointer to it must not be kept across this call. False without a bot item.
    virtual bool SwitchBody(const com::qjstring& name) = 0;

    virtual void OnAttack(const mt::Vector3& position, const mt::Vector3& direction) = 0;
    virtual bool PlayAnimation(const com::qjstring& name, int channel) = 0;
};

}  // namespace mvx
