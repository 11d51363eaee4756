#pragma once

#include <functional>
#include <string>

#include "engine/kernel/subclass_entity.h"

/// An actor class for testing the engine. It has a property of every type, and tells its script of each call
/// that it gets: "OnHeavy", "OnLight", "OnCreate", "OnLoaded", "OnTick", "OnDamage" and "OnDelete".
class Probe : public eg::BaseActor {
public:
    QJ_REFLECTED_ENTITY;

    Probe() { EnableTimeTick(true); }

    void OnHeavyUpdate() override;
    void OnLightUpdate() override { FireScriptEvent("OnLight"); }
    void OnCreate() override { FireScriptEvent("OnCreate"); }
    void OnAfterLoading() override { FireScriptEvent("OnLoaded"); }
    void OnDelete() override { FireScriptEvent("OnDelete"); }
    void TimeTick() override;
    void ApplyDamage(const eg::Damage* damage) override { FireScriptEvent("OnDamage", *damage); }
    void BinarySerialize(io::MemArchive& archive) override;

    bool flag = false;
    int count = 0;
    u32 mask = 0;
    float ratio = 1;
    com::qjstring model;  ///< Calls for the heavy update.
    mt::Vector3 origin;
    mt::Angles angles;
    eg::EntityRef target;
    float charge = 0;  ///< The heavy update fills it.

    u32 ticks = 0;                 ///< Saved in its own bytes.
    std::function<void()> action;  ///< What the script method "Act" does.

private:
    int Add(int first, int second) const { return count + first + second; }
    void Fire(const com::qjstring& handler) { FireScriptEvent(handler.c_str()); }
    void Act() const { action(); }
    bool IsIdle() const { return count == 0; }
    bool OnCmdTurnOn(const eg::Signal& message);
};
