#pragma once

#include <map>

#include "binding/variant.h"

/// Named values of mixed types, from which effects and scene objects are made. The keys are those of
/// "binding/property_names.h".
class ParamMap : public std::map<com::qjstring, xti::variant> {
public:
    template <class T>
    void Set(const com::qjstring& key, const T& value) {
        insert_or_assign(key, xti::variant(value));
    }

    /// Null unless the key holds a T.
    template <class T>
    const T* Find(const com::qjstring& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : entry->second.GetIf<T>();
    }
};
