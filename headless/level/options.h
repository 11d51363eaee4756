#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/kernel/entity.h"

namespace headless {

/// Like lua::lua_values<T>::get, but an entity must be an actor or `false`, and a std::vector is read from a list.
template <class T>
struct StrictValue : lua::lua_values<T> {};

template <>
struct StrictValue<eg::EntityRef> {
    static eg::EntityRef get(lua_State* state, int index);
};

/// Calls `read` with each item of the list at `index` in turn on top of the stack.
void ForEachListItem(lua_State* state, int index, const std::function<void()>& read);

template <class T>
struct StrictValue<std::vector<T>> {
    static std::vector<T> get(lua_State* state, int index) {
        std::vector<T> items;
        ForEachListItem(state, index, [&] { items.push_back(StrictValue<T>::get(state, -1)); });
        return items;
    }
};

/// Calls `read` for each key of the table at `index`, in alphabetical order, with its value on top of the stack.
void ForEachNamedValue(lua_State* state, int index, const std::function<void(const com::qjstring& key)>& read);

/// A table of names and values, in alphabetical order.
template <class T>
using NamedValues = std::vector<std::pair<com::qjstring, T>>;

template <class T>
struct StrictValue<NamedValues<T>> {
    static NamedValues<T> get(lua_State* state, int index) {
        NamedValues<T> values;
        ForEachNamedValue(state, index,
                          [&](const com::qjstring& key) { values.emplace_back(key, StrictValue<T>::get(state, -1)); });
        return values;
    }
};

/// A table of options that a script passed as an argument. Every fault is a LuaError that names the key.
///
///     const Options options(state, 1, {"center", "size", "faces"});
///     const auto size = options.Require<mt::Vector3>("size");
///     const auto faces = options.Get<std::vector<std::vector<int>>>("faces");
class Options {
public:
    /// An argument that is left out counts as an empty table. A key that is not among `keys` is an error.
    Options(lua_State* state, int index, std::initializer_list<const char*> keys);

    template <class T>
    std::optional<T> Find(const char* key) const {
        std::optional<T> value;
        Read(key, [&] { value = StrictValue<T>::get(m_pState, -1); });
        return value;
    }
    template <class T>
    T Get(const char* key, const T& fallback = {}) const {
        return Find<T>(key).value_or(fallback);
    }
    template <class T>
    T Require(const char* key) const {
        if (std::optional<T> value = Find<T>(key))
            return *std::move(value);
        Refuse(key, "missing");
    }

    /// For a value that the caller finds fault with: `Refuse("mass", "must be positive")`.
    [[noreturn]] static void Refuse(const com::qjstring& key, const com::qjstring& reason);

private:
    /// Calls `read` with the value on top of the stack, if there is one.
    void Read(const char* key, const std::function<void()>& read) const;

    lua_State* m_pState;
    int m_iIndex;  ///< 0 without a table.
};

}  // namespace headless
