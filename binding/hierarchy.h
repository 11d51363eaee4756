#pragma once

namespace hrc {

/// A node of an ordered tree. It owns nothing: destroying it detaches it and its children.
class CHierarchy {
public:
    CHierarchy() = default;
    /// A copy starts alone, like any new node.
    CHierarchy(const CHierarchy&) {}
    CHierarchy& operator=(const CHierarchy&) = delete;
    virtual ~CHierarchy();

    /// Detaches the children, and theirs too when `deep`.
    virtual void KillChilds(bool deep);

    void IncludeAsFirstChild(CHierarchy* parent);
    void IncludeAsLastChild(CHierarchy* parent);
    void IncludeAfter(CHierarchy* sibling);
    void Exclude();

    CHierarchy* GetParent() const { return m_pParent; }
    CHierarchy* GetFirstChild() const { return m_pFirstChild; }
    CHierarchy* GetNext() const { return m_pNext; }
    CHierarchy* GetTopParent();

private:
    void Link(CHierarchy* parent, CHierarchy* previous);

    CHierarchy* m_pParent = nullptr;
    CHierarchy* m_pFirstChild = nullptr;
    CHierarchy* m_pLastChild = nullptr;
    CHierarchy* m_pPrevious = nullptr;
    CHierarchy* m_pNext = nullptr;
};

/// A node of a tree whose nodes are all T.
template <class T>
class CHierarchyClass : public CHierarchy {
public:
    T* GetParent() const { return static_cast<T*>(CHierarchy::GetParent()); }
    T* GetFirstChild() const { return static_cast<T*>(CHierarchy::GetFirstChild()); }
    T* GetNext() const { return static_cast<T*>(CHierarchy::GetNext()); }
    T* GetTopParent() { return static_cast<T*>(CHierarchy::GetTopParent()); }
};

template <class T>
class CAggregator {
public:
    T* GetHosted() const { return m_pHosted; }
    void SetHosted(T* object) { m_pHosted = object; }

private:
    T* m_pHosted = nullptr;
};

/// Visits the children in order. The visit may take any of them out of the tree, or destroy `parent`.
template <class Visit>
void ForEachChild(CHierarchy& parent, Visit visit) {
    CHierarchy bookmark;
    for (CHierarchy* child = parent.GetFirstChild(); child; child = bookmark.GetNext()) {
        bookmark.IncludeAfter(child);
        visit(*child);
    }
}

/// Visits the objects that the children stand for; a child that stands for no T is passed over.
template <class T, class Visit>
void ForEachHosted(CHierarchy& parent, Visit visit) {
    ForEachChild(parent, [&visit](CHierarchy& child) {
        const auto* host = dynamic_cast<CAggregator<T>*>(&child);
        if (host && host->GetHosted())
            visit(*host->GetHosted());
    });
}

/// A node that stands for an object.
template <class T>
class CHierarchyHost : public CHierarchyClass<CHierarchyHost<T>>, public CAggregator<T> {
public:
    /// Deletes the objects that the children stand for; a child that is no host is passed over.
    void KillChilds(bool deep) override {
        ForEachChild(*this, [deep](CHierarchy& child) {
            if (deep)
                child.KillChilds(true);
            if (const auto* host = dynamic_cast<CHierarchyHost*>(&child))
                delete host->GetHosted();
        });
    }
};

template <class T>
class CReferable;

/// The node under which the references to one T hang.
template <class T>
class CReferenceHost final : public CHierarchyHost<CReferable<T>> {};

/// Base of every T that a CReference can point at.
template <class T>
class CReferable {
public:
    CReferable() { m_host.SetHosted(this); }
    CReferable(const CReferable&) = delete;
    CReferable& operator=(const CReferable&) = delete;
    virtual ~CReferable() = default;

    CReferenceHost<T>& GetReferenceHost() { return m_host; }

private:
    CReferenceHost<T> m_host;
};

/// A weak pointer: it reads null once its target is gone.
template <class T>
class CReference : public CHierarchy {
public:
    CReference() = default;
    explicit CReference(T* target) { Set(target); }
    CReference(const CReference& other) : CHierarchy(other) { *this = other; }
    ~CReference() override = default;

    CReference& operator=(const CReference& other) {
        IncludeAsLastChild(other.GetParent());
        return *this;
    }
    void Set(T* target) {
        IncludeAsLastChild(target ? &static_cast<CReferable<T>*>(target)->GetReferenceHost() : nullptr);
    }

    T* Get() const {
        const auto* host = static_cast<CReferenceHost<T>*>(GetParent());
        return host ? static_cast<T*>(host->GetHosted()) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return GetParent() != nullptr; }
};

}  // namespace hrc
