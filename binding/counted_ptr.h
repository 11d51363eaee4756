#pragma once

#include <concepts>
#include <utility>

#include "binding/numeric.h"

/// An object that is shared through fpp and destroyed with its last holder.
class CountedObject {
public:
    constexpr CountedObject() = default;
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    virtual ~CountedObject() = default;

    void AddRef() { ++m_uiReferences; }
    void Release() noexcept {
        if (--m_uiReferences == 0)
            Destroy();
    }
    u32 GetRefCount() const { return m_uiReferences; }

private:
    virtual void Destroy() noexcept;

    u32 m_uiReferences = 0;
};

/// What an empty fpp points at. It is counted like any other object, and never destroyed.
class fictive_null final : public CountedObject {
    void Destroy() noexcept override;
};

extern fictive_null nil;

/// A counted pointer to a T, which derives from CountedObject.
template <class T>
class fpp {
public:
    fpp() noexcept : fpp(nil) {}
    fpp(T* object) noexcept : fpp(object ? static_cast<CountedObject&>(*object) : nil) {}
    fpp(const fpp& other) noexcept : fpp(*other.m_pObject) {}
    template <std::derived_from<T> Derived>
    requires(!std::same_as<Derived, T>) fpp(const fpp<Derived>& other)
    noexcept : fpp(other.Get()) {}
    ~fpp() { m_pObject->Release(); }

    fpp& operator=(fpp other) noexcept {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    explicit operator bool() const { return m_pObject != &nil; }
    bool operator==(const fpp&) const = default;

    /// Null when empty.
    T* Get() const { return *this ? static_cast<T*>(m_pObject) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Empty unless the object is a Derived.
    template <class Derived>
    fpp<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

private:
    explicit fpp(CountedObject& object) noexcept : m_pObject(&object) { object.AddRef(); }

    CountedObject* m_pObject;
};

template <class T, class... Args>
fpp<T> MakeCounted(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}
