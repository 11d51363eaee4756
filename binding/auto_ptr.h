#pragma once

#include <utility>

namespace hrc {

/// A node of a doubly linked list without a head.
class CSequence {
public:
    CSequence() = default;
    CSequence(const CSequence&) = delete;
    CSequence& operator=(const CSequence&) = delete;
    ~CSequence() { Unlink(); }

    void Unlink() {
        if (m_pPrevious)
            m_pPrevious->m_pNext = m_pNext;
        if (m_pNext)
            m_pNext->m_pPrevious = m_pPrevious;
        m_pPrevious = m_pNext = nullptr;
    }
    void InsertAfter(const CSequence* other) {
        Unlink();
        if (!other || other == this)
            return;
        m_pPrevious = const_cast<CSequence*>(other);
        m_pNext = std::exchange(m_pPrevious->m_pNext, this);
        if (m_pNext)
            m_pNext->m_pPrevious = this;
    }

    bool IsAlone() const { return !m_pPrevious && !m_pNext; }
    CSequence* GetPrevious() const { return m_pPrevious; }
    CSequence* GetNext() const { return m_pNext; }

private:
    mutable CSequence* m_pPrevious = nullptr;
    mutable CSequence* m_pNext = nullptr;
};

/// An owning pointer. Its copies form a list of co-owners, the last of which deletes the object.
template <class T>
class CAutoPtr : private CSequence {
public:
    CAutoPtr() = default;
    explicit CAutoPtr(T* object, bool isArray = false) : m_pObject(object), m_bArray(isArray) {}
    CAutoPtr(const CAutoPtr& other) : CSequence() { Join(other); }
    ~CAutoPtr() { Reset(); }

    CAutoPtr& operator=(const CAutoPtr& other) {
        if (this != &other) {
            Reset();
            Join(other);
        }
        return *this;
    }

    void Reset(T* object = nullptr, bool isArray = false) {
        if (IsAlone())
            DestroyObject();
        Unlink();
        m_pObject = object;
        m_bArray = isArray;
    }

    /// Moves every co-owner of this pointer's object over to the object of `other`, if it has one.
    void Rebind(const CAutoPtr& other, bool deleteOld) {
        if (!other || other.m_pObject == m_pObject)
            return;
        if (deleteOld)
            DestroyObject();
        CSequence* owner = this;
        while (owner->GetPrevious())
            owner = owner->GetPrevious();
        while (owner)
            static_cast<CAutoPtr*>(std::exchange(owner, owner->GetNext()))->Join(other);
    }

    /// From now on this pointer, and any copy made of it, never deletes.
    void Disown() { m_bNotOwner = true; }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    void Join(const CAutoPtr& other) {
        InsertAfter(&other);
        m_pObject = other.m_pObject;
        m_bArray = other.m_bArray;
        m_bNotOwner = other.m_bNotOwner;
    }
    void DestroyObject() {
        T* object = std::exchange(m_pObject, nullptr);
        if (m_bNotOwner)
            return;
        if (m_bArray)
            delete[] object;
        else
            delete object;
    }

    T* m_pObject = nullptr;
    bool m_bArray = false;
    bool m_bNotOwner = false;
};

}  // namespace hrc
