#pragma once

#include "binding/hierarchy.h"
#include "binding/qjstring.h"

namespace evtdrv {

/// What an announcement carries, such as an animation's name and channel.
struct Event {
    com::qjstring text;
    int number = 0;
};

/// Either end of an engine event: the object that announces it, or one that listens to such an object.
class TEventHandler {
public:
    TEventHandler() = default;
    TEventHandler(const TEventHandler&) = delete;
    TEventHandler& operator=(const TEventHandler&) = delete;
    virtual ~TEventHandler() = default;

    virtual const char* GetName() const = 0;

    /// Listens to `announcer` instead of any earlier one, until either is destroyed.
    void Subscribe(TEventHandler& announcer);
    /// Tells the listeners in order. They may subscribe, leave or be destroyed meanwhile.
    void Announce(const Event& event);

protected:
    virtual void Deliver(const Event& event) = 0;

private:
    struct Subscription : hrc::CHierarchy, hrc::CAggregator<TEventHandler> {};

    hrc::CHierarchy m_listeners;
    Subscription m_subscription;
};

}  // namespace evtdrv

class TEvtAnimationDone : public evtdrv::TEventHandler {
public:
    const char* GetName() const override { return "AnimationDone"; }

private:
    virtual void OnAnimationDone(const evtdrv::Event& /*event*/) {}
    void Deliver(const evtdrv::Event& event) final { OnAnimationDone(event); }
};

class TEvtanimWeaponActionDone : public evtdrv::TEventHandler {
public:
    const char* GetName() const override { return "animWeaponActionDone"; }

private:
    virtual void OnWeaponActionDone() {}
    void Deliver(const evtdrv::Event& /*event*/) final { OnWeaponActionDone(); }
};

class TEvtanimWeaponActionShot : public evtdrv::TEventHandler {
public:
    const char* GetName() const override { return "animWeaponActionShot"; }

private:
    virtual void OnWeaponActionShot() {}
    void Deliver(const evtdrv::Event& /*event*/) final { OnWeaponActionShot(); }
};
