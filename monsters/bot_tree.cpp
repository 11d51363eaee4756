/*
 * Carries calls down a tree of nodes, a node before its children. The broadcasts share one walk,
 * Offer, which ends as soon as a handler answers true; Broadcast wraps plain hooks so that they
 * never end it. Deletion and saving walk the tree by themselves and ignore the running flag.
 */
#include "monsters/bot_tree.h"

namespace mvx {
namespace {

/// Holds a flag raised for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

}  // namespace

/// Runs `handler` on this node and those below it until it answers true.
template <class Handler>
bool MvxBotTree::Offer(const Handler& handler) {
    // A handler may broadcast again from the top; this keeps it from being entered a second time.
    // Answering false lets the caller go on to the siblings.
    if (m_bInBroadcast)
        return false;
    // The flag falls at the end of this if, before the children run, so a broadcast sent by a
    // child's handler does reach this node again.
    if (const RaisedFlag running(m_bInBroadcast); handler(*this))
        return true;
    for (MvxBotTree* child = GetFirstChild(); child; child = child->GetNext()) {
        if (child->Offer(handler))
            return true;
    }
    return false;
}

template <class... Args>
void MvxBotTree::Broadcast(void (MvxBotTree::*hook)(const Args&...), const Args&... args) {
    Offer([&](MvxBotTree& node) {
        (node.*hook)(args...);
        return false;
    });
}

void MvxBotTree::AttachTo(MvxBotTree* parent) {
    if (parent)
        IncludeAsFirstChild(parent);
}

void MvxBotTree::AddChild(MvxBotTree* child) {
    if (child)
        child->AttachTo(this);
}

void MvxBotTree::BroadcastLeaveWater() { Broadcast(&MvxBotTree::OnLeaveWater); }
void MvxBotTree::BroadcastEnterWater() { Broadcast(&MvxBotTree::OnEnterWater); }
void MvxBotTree::BroadcastBehaviorRestriction() { Broadcast(&MvxBotTree::OnBehaviorRestriction); }
void MvxBotTree::BroadcastOnStuck() { Broadcast(&MvxBotTree::OnStuck); }
void MvxBotTree::BroadcastShot(const mt::Vector3& direction) { Broadcast(&MvxBotTree::OnShot, direction); }
void MvxBotTree::BroadcastBotCreated() { Broadcast(&MvxBotTree::OnBotCreated); }
void MvxBotTree::BroadcastUpdateVisualObject() { Broadcast(&MvxBotTree::UpdateVisualObject); }

bool MvxBotTree::BroadcastParamStr(const com::qjstring& name, const com::qjstring& value) {
    return Offer([&](MvxBotTree& node) { return node.HandleParamStr(name, value); });
}

bool MvxBotTree::BroadcastParamF(const com::qjstring& name, float value) {
    return Offer([&](MvxBotTree& node) { return node.HandleParamF(name, value); });
}

void MvxBotTree::NotifyDelete() {
    // Moves on to the next sibling before the call, so OnDelete may unlink the child without
    // breaking the loop.
    for (MvxBotTree* child = GetFirstChild(); child;)
        std::exchange(child, child->GetNext())->NotifyDelete();
    OnDelete();
}

void MvxBotTree::BinarySerializeTree(io::MemArchive& archive) {
    // No node count or kind is written here, so a reader must already hold the same nodes in the
    // same order.
    BinarySerialize(archive);
    for (MvxBotTree* child = GetFirstChild(); child; child = child->GetNext())
        child->BinarySerializeTree(archive);
}

}  // namespace mvx
