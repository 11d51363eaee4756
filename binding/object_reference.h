#pragma once

#include <utility>

#include "binding/qjstring.h"

namespace rtl {
class Log;
}

namespace eg {

class Entity;
class Object;

/// Stands between an object and its weak references. Whichever side goes last frees it.
struct ReferenceProxy {
    Object* object = nullptr;  ///< Null once the object is gone.
    u32 count = 0;             ///< Of references.
};

/// Whatever can be held through an ObjectReference.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual void LogObjectInfo(rtl::Log& log) const;

    /// Makes every reference read null. The engine does so before it destroys an entity, so that
    /// nothing reaches one that is half gone.
    void OrphanReferences();

private:
    template <class T>
    friend class ObjectReference;

    ReferenceProxy* GetProxy();
    static void FreeProxy(ReferenceProxy* proxy) noexcept;

    ReferenceProxy* m_pProxy = nullptr;  ///< Made for the first reference.
};

/// A weak handle: it reads null once its object is gone. Keep one wherever an entity is held across ticks.
template <class T>
class ObjectReference {
public:
    ObjectReference() = default;
    ObjectReference(T* object) { Set(object); }
    ObjectReference(const ObjectReference& other) noexcept { Share(other.m_pProxy); }
    ~ObjectReference() { Release(); }

    ObjectReference& operator=(const ObjectReference& other) noexcept {
        Share(other.m_pProxy);
        return *this;
    }
    void Set(T* object) { Share(object ? static_cast<Object*>(object)->GetProxy() : nullptr); }
    void Release() noexcept { Share(nullptr); }

    T* Get() const { return m_pProxy ? static_cast<T*>(m_pProxy->object) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return m_pProxy && m_pProxy->object; }
    /// Null unless the object lives and is a Kind.
    template <class Kind>
    Kind* As() const {
        return dynamic_cast<Kind*>(Get());
    }

    /// Equal references name the same object, whether or not it still lives.
    bool operator==(const ObjectReference&) const = default;
    const ReferenceProxy* GetProxy() const { return m_pProxy; }

private:
    void Share(ReferenceProxy* proxy) noexcept {
        if (proxy)
            ++proxy->count;
        ReferenceProxy* old = std::exchange(m_pProxy, proxy);
        if (old && --old->count == 0 && !old->object)
            Object::FreeProxy(old);
    }

    ReferenceProxy* m_pProxy = nullptr;
};

using EntityRef = ObjectReference<Entity>;

/// The text under which an entity is saved; empty for none.
com::qjstring GetEntityPathString(const EntityRef& entity);
/// Null where the path names no entity.
Entity* FromEntityPathString(const com::qjstring& path);

}  // namespace eg
