#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "binding/lua/stack.h"
#include "binding/meta/field.h"

namespace lua {

/// The `self` of the running script call; null unless it is a C.
template <class C>
C* ObjectFromCall(lua_State* state) {
    return static_cast<C*>(ObjectPtrFromMetaCall(state, C::m_pScriptTable));
}

namespace detail {

template <class Result, class... Args>
struct Caller {
    /// Reads the arguments from left to right, calls `function` and pushes what it returns.
    template <bool PushResult, class Function>
    static int Call(lua_State* state, Function function) {
        auto arguments = Read(state, std::index_sequence_for<Args...>{});
        if constexpr (PushResult && !std::is_void_v<Result>) {
            return lua_values<std::decay_t<Result>>::put(state, std::apply(function, arguments));
        } else {
            std::apply(function, arguments);
            return 0;
        }
    }

    template <std::size_t... Index>
    static auto Read([[maybe_unused]] lua_State* state, std::index_sequence<Index...>) {
        return std::tuple<std::decay_t<Args>...>{lua_values<std::decay_t<Args>>::get(state, Index + 1)...};
    }
};

template <class Function>
struct Signature;
template <class Result, class... Args>
struct Signature<Result (*)(Args...)> : Caller<Result, Args...> {};
template <class Result, class C, class... Args>
struct Signature<Result (C::*)(Args...)> : Caller<Result, Args...> {
    using Class = C;
};
template <class Result, class C, class... Args>
struct Signature<Result (C::*)(Args...) const> : Signature<Result (C::*)(Args...)> {};

template <auto Method>
using ClassOf = typename Signature<decltype(Method)>::Class;

template <auto Method, class Self, bool PushResult>
int CallMethod(lua_State* state) {
    Self* self = ObjectFromCall<Self>(state);
    if (!self)
        return 0;
    return Signature<decltype(Method)>::template Call<PushResult>(
        state, [self](auto&... arguments) -> decltype(auto) { return (self->*Method)(arguments...); });
}

}  // namespace detail

/// The whole body of a script method: finds `self`, reads the arguments, calls, pushes the result.
/// Without a valid `self` it returns nothing. Name `Self` where the method is that of a mix-in.
template <auto Method, class Self = detail::ClassOf<Method>>
int Invoke(lua_State* state) {
    return detail::CallMethod<Method, Self, true>(state);
}

/// The same, but the script does not get the result.
template <auto Method, class Self = detail::ClassOf<Method>>
int InvokeWithoutResult(lua_State* state) {
    return detail::CallMethod<Method, Self, false>(state);
}

/// The whole body of a global script function.
template <auto Function>
int InvokeFunction(lua_State* state) {
    return detail::Signature<decltype(Function)>::template Call<true>(state, Function);
}

/// A script method, as a line of its class's table.
class MethodEntry final : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::SCRIPT_METHOD;

    MethodEntry(const char* methodName, NativeFunction wrapper) : name(methodName), function(wrapper) {}
    void WriteRaw(meta::RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(com::qjstring(name));
    }

    const char* name;
    NativeFunction function;
};

/// Lets scripts use the property of the same name as a field of the actor. The setter's value is argument 1.
class FieldEntry final : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::SCRIPT_FIELD;

    FieldEntry(const com::qjstring& fieldName, NativeFunction get, NativeFunction set)
        : name(fieldName), getter(get), setter(set) {}
    void WriteRaw(meta::RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(name);
    }

    com::qjstring name;
    NativeFunction getter;
    NativeFunction setter;
};

template <class T, class C>
int FieldEntryGet(lua_State* state) {
    const C* self = ObjectFromCall<C>(state);
    const auto* field = static_cast<const meta::Field*>(UserdataFromClosure(state, 1));
    return self && field ? lua_values<T>::put(state, field->GetTyped<T>(*self)) : 0;
}

template <class T, class C>
int FieldEntrySet(lua_State* state) {
    C* self = ObjectFromCall<C>(state);
    const auto* field = static_cast<const meta::Field*>(UserdataFromClosure(state, 1));
    if (self && field) {
        field->SetTyped(*self, lua_values<T>::get(state, 1));
        self->PropertyChanged(*field);
        self->UpdateProperties();
    }
    return 0;
}

/// A property that is also a script field: the line takes the place of meta::MakeMemberVarField.
template <class T, class C>
meta::Row MakeScriptField(const char* name, T C::*member, const std::type_identity_t<T>& defaultValue = {},
                          u32 flags = 0) {
    return {FieldEntry(name, FieldEntryGet<T, C>, FieldEntrySet<T, C>),
            meta::MakeMemberVarField(name, member, defaultValue, flags)};
}

/// Offers a function to scripts as `tableName.name` for as long as it exists.
class ExportFuncEntry {
public:
    ExportFuncEntry(NativeFunction wrapper, const char* functionName, const char* table, const char* prototypeText);
    ExportFuncEntry(const ExportFuncEntry&) = delete;
    ExportFuncEntry& operator=(const ExportFuncEntry&) = delete;
    ~ExportFuncEntry();

    NativeFunction function;
    const char* name;
    const char* tableName;
    const char* prototype;  ///< For people to read.
};

}  // namespace lua
