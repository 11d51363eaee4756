#include "engine/animation/weapon_state_machine.h"

#include <optional>

#include "engine/kernel/managers.h"

namespace smd {
namespace {

class WeaponStateMachine final : public IWeaponLuaAnimation {
public:
    explicit WeaponStateMachine(LuaAnimStateMachineUser* user) : m_user(user) {}

    void AttachControllers(QJSmdAnimController* /*owner*/, const com::qjstring& /*weaponClass*/,
                           QJSmdAnimController* thirdPerson, QJSmdAnimController* firstPerson) override {
        m_pace.Set(firstPerson ? firstPerson : thirdPerson);
    }

    void GotoState(const com::qjstring& state, bool reportEnd) override {
        m_sState = state;
        m_bReportOwed = reportEnd;
        m_startTime.reset();
    }

    void Update(u32 now) override {
        if (!m_bReportOwed)
            return;
        if (!m_startTime)
            m_startTime = now - eg::g_pTimeManager->GetFrameMs();
        if (now - *m_startTime < GetLength())
            return;
        m_bReportOwed = false;
        if (m_user)  // It gets a copy of the name, since it may go on to another state.
            m_user->OnLuaStateMachineEvent(LuaAnimStateMachineUser::EVENT_STATE_ENDED, com::qjstring(m_sState));
    }

private:
    u32 GetLength() const { return m_pace ? mt::ToMilliseconds(m_pace->GetAnimationLength(m_sState).value_or(0)) : 0; }

    hrc::CReference<LuaAnimStateMachineUser> m_user;
    hrc::CReference<QJSmdAnimController> m_pace;  ///< The model whose animations time the states.
    com::qjstring m_sState;
    bool m_bReportOwed = false;
    /// The frame before the state's first update: a weapon that is put away gets none, and its state waits.
    std::optional<u32> m_startTime;
};

}  // namespace

IWeaponLuaAnimation* IWeaponLuaAnimation::Create(LuaAnimStateMachineUser* user, QJPlaneFileManager* /*files*/) {
    return new WeaponStateMachine(user);
}

}  // namespace smd
