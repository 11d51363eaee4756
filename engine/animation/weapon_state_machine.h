#pragma once

#include "engine/animation/anim_controller.h"

class QJPlaneFileManager;

namespace smd {

/// Whom a weapon's state machine reports to.
class LuaAnimStateMachineUser : public hrc::CReferable<LuaAnimStateMachineUser> {
public:
    static constexpr u32 EVENT_STATE_ENDED = 0;

    /// It may send the machine on to another state.
    virtual void OnLuaStateMachineEvent(u32 event, const com::qjstring& state) = 0;
};

/// The animation states of a scripted weapon. A state lasts as long as the model's animation of that name;
/// one that the model lacks ends at the next update. The user and the controllers are held weakly.
class IWeaponLuaAnimation {
public:
    /// The caller owns it.
    static IWeaponLuaAnimation* Create(LuaAnimStateMachineUser* user, QJPlaneFileManager* files);
    virtual ~IWeaponLuaAnimation() = default;

    /// Any controller may be null. The first-person model sets the pace where there is one.
    virtual void AttachControllers(QJSmdAnimController* owner, const com::qjstring& weaponClass,
                                   QJSmdAnimController* thirdPerson, QJSmdAnimController* firstPerson) = 0;
    /// Reports the state, once, when it has run its length.
    virtual void Update(u32 now) = 0;
    /// Starts the state, or starts it again. Its end is reported only if `reportEnd`.
    virtual void GotoState(const com::qjstring& state, bool reportEnd) = 0;
};

}  // namespace smd
