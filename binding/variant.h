#pragma once

#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "binding/exceptions.h"

namespace xti {

class exception : public QJTextException {
public:
    using QJTextException::QJTextException;
};

/// The operations of one value type.
struct v_type {
    void (*destroy)(void* value);
    void (*deallocate)(void* storage);
    void* (*allocate)();
    u32 size;
    void (*copyConstruct)(void* place, const void* source);
    void (*assign)(void* target, const void* source);
    void (*defaultConstruct)(void* place);
    const std::type_info* info;
};

/// Owns the one descriptor of T. A type is registered once, at load, by being used in a variant.
template <class T>
class t_type {
public:
    t_type() {
        if (std::exchange(s_bRegistered, true))
            throw exception("Wrong use t_type<T>::t_type<T>(t_type<T>const&)");
    }
    t_type(const t_type& /*other*/) : t_type() {}

    static const t_type s_instance;

    constexpr const v_type* GetDescriptor() const { return &DESCRIPTOR; }

private:
    static void CopyConstruct(void* place, const void* source) {
        if (place)
            new (place) T(*static_cast<const T*>(source));
    }
    static void DefaultConstruct(void* place) {
        if (place)
            new (place) T();
    }

    static constexpr v_type DESCRIPTOR{
        .destroy = [](void* value) { static_cast<T*>(value)->~T(); },
        .deallocate = [](void* storage) { ::operator delete(storage); },
        .allocate = [] { return ::operator new(sizeof(T)); },
        .size = sizeof(T),
        .copyConstruct = CopyConstruct,
        .assign = [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
        .defaultConstruct = DefaultConstruct,
        .info = &typeid(T)};
    static inline bool s_bRegistered = false;
};

template <class T>
const t_type<T> t_type<T>::s_instance;

/// A value of any type. It starts as the integer 0.
class variant {
public:
    variant() : variant(0) {}
    template <class T>
    requires(!std::is_array_v<T>) explicit variant(const T& value) {
        CopyTransaction(t_type<T>::s_instance.GetDescriptor(), &value);
    }
    variant(const variant& other) { CopyTransaction(other.m_pType, other.m_pData); }
    ~variant() {
        m_pType->destroy(m_pData);
        m_pType->deallocate(m_pData);
    }

    variant& operator=(const variant& other) {
        AssignTransaction(other.m_pType, other.m_pData);
        return *this;
    }

    /// Allocates only if it held another type.
    template <class T>
    void Set(const T& value) {
        AssignTransaction(t_type<T>::s_instance.GetDescriptor(), &value);
    }

    /// Null unless the value is a T.
    template <class T>
    const T* GetIf() const {
        return *m_pType->info == typeid(T) ? static_cast<const T*>(m_pData) : nullptr;
    }

private:
    variant(const v_type* type, const void* source) { CopyTransaction(type, source); }
    /// Takes a copy of the value without releasing what was held.
    void CopyTransaction(const v_type* type, const void* source);
    void AssignTransaction(const v_type* type, const void* source);

    const v_type* m_pType = nullptr;
    void* m_pData = nullptr;
};

}  // namespace xti
