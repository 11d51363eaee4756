/*
 * Maintains an intrusive tree of parent, sibling and child pointers, and delivers events through
 * it. Every Include method first takes the node out with Exclude and then calls Link, which
 * expects a node without a parent. The tree does not own its nodes: removal unlinks them and
 * deletes nothing. A handler listens by hanging its subscription node under the announcer's
 * listeners.
 */
#include "binding/hierarchy.h"

#include "binding/event_handler.h"

namespace hrc {

CHierarchy::~CHierarchy() {
    Exclude();
    CHierarchy::KillChilds(false);
}

void CHierarchy::KillChilds(bool deep) {
    // Exclude moves m_pFirstChild on to the next child, which is what ends this loop.
    while (CHierarchy* child = m_pFirstChild) {
        child->Exclude();
        if (deep)
            child->KillChilds(true);
    }
}

void CHierarchy::IncludeAsFirstChild(CHierarchy* parent) {
    Exclude();
    Link(parent, nullptr);
}

void CHierarchy::IncludeAsLastChild(CHierarchy* parent) {
    Exclude();
    // The last child is read after Exclude; read before, it could be this very node, which would
    // then be linked to itself.
    Link(parent, parent ? parent->m_pLastChild : nullptr);
}

void CHierarchy::IncludeAfter(CHierarchy* sibling) {
    Exclude();
    // A sibling without a parent leaves this node without one too.
    Link(sibling->m_pParent, sibling);
}

void CHierarchy::Exclude() {
    if (!m_pParent)
        return;
    (m_pPrevious ? m_pPrevious->m_pNext : m_pParent->m_pFirstChild) = m_pNext;
    (m_pNext ? m_pNext->m_pPrevious : m_pParent->m_pLastChild) = m_pPrevious;
    m_pParent = m_pPrevious = m_pNext = nullptr;
}

CHierarchy* CHierarchy::GetTopParent() { return m_pParent ? m_pParent->GetTopParent() : this; }

void CHierarchy::Link(CHierarchy* parent, CHierarchy* previous) {
    if (!parent)
        return;
    m_pParent = parent;
    m_pPrevious = previous;
    // Putting B between A and C sets B's next to C and A's next to B; the line after sets C's
    // previous to B.
    m_pNext = std::exchange(previous ? previous->m_pNext : parent->m_pFirstChild, this);
    (m_pNext ? m_pNext->m_pPrevious : parent->m_pLastChild) = this;
}

}  // namespace hrc

namespace evtdrv {

void TEventHandler::Subscribe(TEventHandler& announcer) {
    m_subscription.SetHosted(this);
    // A listener that subscribes again keeps its place, or it would hear one announcement twice.
    if (m_subscription.GetParent() != &announcer.m_listeners)
        m_subscription.IncludeAsLastChild(&announcer.m_listeners);
}

void TEventHandler::Announce(const Event& event) {
    hrc::ForEachHosted<TEventHandler>(m_listeners, [&event](TEventHandler& listener) { listener.Deliver(event); });
}

}  // namespace evtdrv
