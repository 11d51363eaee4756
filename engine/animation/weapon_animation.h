#pragma once

#include "engine/animation/anim_controller.h"

namespace smd {

/// The swing of a monster's weapon.
class IWeaponAnimation {
public:
    enum class State : u32 { IDLE = 6, ATTACKING = 7 };

    /// The caller owns it.
    static IWeaponAnimation* Create();
    virtual ~IWeaponAnimation() = default;

    /// The controller is held weakly.
    virtual void Attach(QJSmdAnimController* controller) = 0;
    /// Returns the state that it was in before.
    virtual State Update(u32 now) = 0;
    virtual State GetState() const = 0;
    virtual bool IsReady() const = 0;
    virtual void StartAttack(int mode) = 0;
    virtual void EndAttack(int mode) = 0;

    virtual evtdrv::TEventHandler& GetActionDone() = 0;
    virtual evtdrv::TEventHandler& GetActionShot() = 0;
    virtual void Serialize(io::MemArchive& archive) = 0;
};

}  // namespace smd
