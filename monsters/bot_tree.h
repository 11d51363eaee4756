#pragma once

#include "binding/hierarchy.h"
#include "binding/math/vector3.h"
#include "binding/qjstring.h"

namespace io {
class MemArchive;
}

namespace mvx {

/// What a kind asks of itself through `SelectAction` and `Strafe`.
struct ActionRecord {
    float value = 0;
    bool flag = false;
};

/// A node of a bot's part tree: the bot at the root, its brain below it, the parts below the brain.
/// Events, parameters and saves travel down the tree, a node before its children.
class MvxBotTree : public hrc::CHierarchyClass<MvxBotTree> {
public:
    // A node joins as the first child, so the newest is visited first. Both pass over null.
    void AttachTo(MvxBotTree* parent);
    void AddChild(MvxBotTree* child);

    // A broadcast passes over a node whose own handler is running, and over everything below that node.
    void BroadcastLeaveWater();
    void BroadcastEnterWater();
    void BroadcastBehaviorRestriction();
    void BroadcastOnStuck();
    void BroadcastShot(const mt::Vector3& direction);
    void BroadcastBotCreated();
    void BroadcastUpdateVisualObject();

    // A parameter stops at the first node that takes it; false if none does.
    bool BroadcastParamStr(const com::qjstring& name, const com::qjstring& value);
    bool BroadcastParamF(const com::qjstring& name, float value);

    /// Calls `OnDelete`, children before their parent.
    void NotifyDelete();
    void BinarySerializeTree(io::MemArchive& archive);

    virtual void OnDelete() {}
    virtual bool HandleParamStr(const com::qjstring& name, const com::qjstring& value) = 0;
    virtual bool HandleParamF(const com::qjstring& name, float value) = 0;
    virtual void OnLeaveWater() {}
    virtual void OnEnterWater() {}
    virtual void OnBehaviorRestriction() {}
    virtual void OnStuck() {}
    virtual void ReservedHook() {}
    virtual void SelectAction(const ActionRecord& /*action*/) {}
    virtual void OnShot(const mt::Vector3& /*direction*/) {}
    virtual void Strafe(const ActionRecord& /*action*/) {}
    virtual void OnBotCreated() {}
    virtual void UpdateVisualObject() {}
    /// This node's own fields only.
    virtual void BinarySerialize(io::MemArchive& archive) = 0;

private:
    template <class Handler>
    bool Offer(const Handler& handler);
    template <class... Args>
    void Broadcast(void (MvxBotTree::*hook)(const Args&...), const Args&... args);

    bool m_bInBroadcast = false;  ///< Its own handler is running.
};

/// A node that declines every parameter.
class MvxBotTreeNonPure : public MvxBotTree {
public:
    bool HandleParamStr(const com::qjstring& /*name*/, const com::qjstring& /*value*/) override { return false; }
    bool HandleParamF(const com::qjstring& /*name*/, float /*value*/) override { return false; }
};

}  // namespace mvx
