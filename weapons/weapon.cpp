/*
 * Ties a weapon to its script class: the entity's callbacks build the link, button changes and
 * ticks go out as handler calls, and the script answers by changing the animation state, the
 * visibility and the ready flag. InitLuaLink has to run before the first Tick, which uses the
 * animation without a null test. The owner decides the clock and which of the three models show.
 */
#include "weapons/weapon.h"

#include <algorithm>

#include "engine/kernel/managers.h"
#include "engine/runtime/system.h"
#include "player/armed_creature.h"
#include "weapons/processor.h"

mvx::Weapon* CreateWeapon() { return new mvx::Weapon; }

namespace mvx {
namespace {

/// An edge of a button, and the number under which the script hears of it.
struct KeyAction {
    enum Edge { PRESS, RELEASE };

    u32 number;
    u32 button;
    Edge edge;
};

// The script knows an action by its number, so a changed number needs changed scripts. Edges
// within one tick are sent in table order: fire released and alternative fire pressed together
// come as 1, then 2.
constexpr KeyAction KEY_ACTIONS[] = {
    {0, BUTTON_FIRE, KeyAction::PRESS},      {1, BUTTON_FIRE, KeyAction::RELEASE},
    {2, BUTTON_ALT_FIRE, KeyAction::PRESS},  {3, BUTTON_ALT_FIRE, KeyAction::RELEASE},
    {4, BUTTON_RELOAD, KeyAction::PRESS},    {5, BUTTON_ZOOM, KeyAction::PRESS},
    {6, BUTTON_ZOOM, KeyAction::RELEASE},    {7, BUTTON_SPECIAL, KeyAction::PRESS},
    {8, BUTTON_SPECIAL, KeyAction::RELEASE},
};

smd::QJSmdAnimController* ControllerOf(const WProcessor* processor) {
    return processor ? processor->GetAnimController() : nullptr;
}

void Show(WProcessor* processor, bool visible) {
    if (processor)
        processor->SetVisible(visible);
}

}  // namespace

Weapon::Weapon() { ReadTuningVariables(); }

// Defined here, where WProcessor is complete: the header only declares it, and unique_ptr needs
// the whole type to delete one.
Weapon::~Weapon() = default;

void Weapon::OnCreate() {
    Entity::OnCreate();
    InitLuaLink();
}

void Weapon::OnAfterLoading() {
    Entity::OnAfterLoading();
    InitLuaLink();
}

void Weapon::OnDelete() { CallScript("OnDestroy"); }

void Weapon::InitLuaLink() {
    m_pOwner = dynamic_cast<ArmedCreature*>(GetParent());
    m_bVisible = false;
    m_pLuaLink.reset();
    m_pLuaLink = std::make_unique<lua::ObjectTableLink>("Weapon", *this);
    m_pLuaLink->CreateLinkedTable("WeaponClasses." + m_sWeaponClassName);
    m_pAnimation.reset(smd::IWeaponLuaAnimation::Create(this, rtl::g_pFileManager));
    // The list is emptied before the handlers run, so that what they subscribe is kept. It is not
    // among the saved properties, so the script has to subscribe again after loading.
    m_updaters = std::vector<com::qjstring>();
    CallScript("OnInitialize");
    CallScript("OnCreate");
}

bool Weapon::Tick(const ControlCommand& command) {
    const u32 now = IsHeldByHero() ? eg::g_pTimeManager->GetHeroTime() : eg::g_pTimeManager->GetTime();
    m_fCurrTime = mt::ToSeconds(now);
    // While the clock stands still nothing runs and no change is reported, even with the flag set.
    if (m_fCurrTime == m_fLastTime)
        return false;
    m_fLastTime = m_fCurrTime;
    // The animation moves on even while the weapon is ready to change. It comes before the flag is
    // read, so a change made during the update counts in this tick.
    m_pAnimation->Update(now);
    if (m_bWeaponReadyToChange)
        return true;
    ProcessKeyActions(command);
    CallUpdaters();
    return false;
}

void Weapon::ProcessKeyActions(const ControlCommand& command) {
    const u32 buttons = command.buttons;
    // Bits set now but not before are presses, the reverse releases: from 01 to 10, the mask 10 is
    // pressed and 01 released.
    const u32 pressed = buttons & ~m_uOldButtons;
    const u32 released = m_uOldButtons & ~buttons;
    for (const KeyAction& action : KEY_ACTIONS) {
        if ((action.edge == KeyAction::PRESS ? pressed : released) & action.button)
            CallScript("OnWeaponKeyAction", action.number);
    }
    m_uOldButtons = buttons;
}

void Weapon::CallUpdaters() {
    // The loop runs over a copy, since a script function may subscribe or unsubscribe while it is
    // called. One removed in this tick is still called, and one added waits for the next.
    m_updatersOfTick = m_updaters;
    for (const com::qjstring& function : m_updatersOfTick)
        CallScript(function.c_str(), m_fCurrTime);
}

void Weapon::SubscribeUpdater(const com::qjstring& function) {
    if (std::find(m_updaters.begin(), m_updaters.end(), function) == m_updaters.end())
        m_updaters.push_back(function);
}

void Weapon::UnsubscribeUpdater(const com::qjstring& function) { std::erase(m_updaters, function); }

void Weapon::Raise() {
    if (!m_pOwner)
        return;
    // The handler may ask for an animation state, so the controllers come first; models that it
    // makes are there when SetVisible follows.
    AttachAnimation();
    CallScript("OnRaise");
    SetVisible(m_pOwner->VO_IsVisible());
    m_fWeaponJumpTimer = 0;
}

void Weapon::Lower() { CallScript("OnLower"); }

void Weapon::SetWeaponIsReadyToChange(bool ready) {
    m_bWeaponReadyToChange = ready;
    if (ready)
        SetVisible(false);
}

void Weapon::AttachAnimation() {
    const WProcessor* firstPerson = IsSeenInFirstPerson() ? m_pFpv.get() : nullptr;
    m_pAnimation->AttachControllers(m_pOwner->GetController(), m_sWeaponClassName, ControllerOf(GetHandProcessor()),
                                    ControllerOf(firstPerson));
}

void Weapon::GotoAnimState(const com::qjstring& state, const com::qjstring& callback) {
    m_sState = state;
    m_sLuaCallback = callback;
    if (m_pAnimation)
        m_pAnimation->GotoState(state, !callback.empty());
}

void Weapon::OnLuaStateMachineEvent(u32 /*event*/, const com::qjstring& state) {
    // An event for a state that has since been left is dropped. The callback stays set, so a
    // repeated event for the same state calls it again.
    if (state != m_sState || m_sLuaCallback.empty())
        return;
    const com::qjstring callback = m_sLuaCallback;  // It will likely name the next one.
    if (!CallScript(callback.c_str()))
        *rtl::g_pError << "Weapon::OnLuaStateMachineEvent could not find Lua Callback: " << callback << endl;
}

void Weapon::SetVisible(bool visible) {
    if (visible == m_bVisible)
        return;
    const bool firstPerson = IsSeenInFirstPerson();
    Show(m_pTpvInFpv.get(), visible && firstPerson);
    Show(m_pFpv.get(), visible && firstPerson);
    Show(m_pTpv.get(), visible && !firstPerson);
    m_bVisible = visible;
}

// Leaves m_bVisible alone, and cannot show the model of a hidden weapon.
void Weapon::SetVisibleFPV(bool visible) { Show(m_pFpv.get(), visible && m_bVisible); }

bool Weapon::IsHeldByHero() const { return m_pOwner && m_pOwner->IsHero(); }

bool Weapon::IsCreatureBot() const { return m_pOwner && !m_pOwner->IsHero(); }

bool Weapon::IsSeenInFirstPerson() const { return m_pOwner && m_pOwner->IsSpectated(); }

WProcessor* Weapon::GetMainProcessor() const { return (IsSeenInFirstPerson() ? m_pFpv : m_pTpv).get(); }

WProcessor* Weapon::GetHandProcessor() const { return (IsSeenInFirstPerson() ? m_pTpvInFpv : m_pTpv).get(); }

Weapon::ProcessorPair Weapon::GetProcessorsInView() const {
    return {GetHandProcessor(), IsSeenInFirstPerson() ? m_pFpv.get() : nullptr};
}

void Weapon::LogWeaponInfo(rtl::Log& log, int level, const com::qjstring& indent) const {
    log.Entry(indent + m_sWeaponClassName, level, m_slotID);
    log.Entry(indent + "  state", level + 1, m_sState);
    log.Entry(indent + "  visible", level + 1, m_bVisible);
}

}  // namespace mvx
