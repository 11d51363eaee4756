#pragma once

#include <vector>

#include "binding/meta/field.h"

namespace meta {

/// Null if no class has that name.
const Table* FindTable(const com::qjstring& name);
/// In order of name.
const std::vector<const Table*>& GetTables();

/// The items of one kind that a table itself lists, in their order.
template <class T>
std::vector<const T*> GetOwnItems(const Table& table) {
    std::vector<const T*> items;
    for (const Entry& entry : table.GetEntries()) {
        if (entry.kind == T::KIND)
            items.push_back(static_cast<const T*>(entry.item.get()));
    }
    return items;
}

/// The same, followed by those of its parents.
template <class T>
std::vector<const T*> GetItems(const Table& table) {
    std::vector<const T*> items;
    for (const Table* owner = &table; owner; owner = owner->GetParent()) {
        const std::vector<const T*> own = GetOwnItems<T>(*owner);
        items.insert(items.end(), own.begin(), own.end());
    }
    return items;
}

/// Calls `visit` with the field as the TypedField that it is.
template <class Visitor>
auto VisitField(const Field& field, Visitor visit) {
    switch (field.GetTypeId()) {
        case TYPE_ID_VAL::BOOL:
            return visit(field.CheckType<bool>());
        case TYPE_ID_VAL::INT:
            return visit(field.CheckType<int>());
        case TYPE_ID_VAL::UNSIGNED:
            return visit(field.CheckType<u32>());
        case TYPE_ID_VAL::FLOAT:
            return visit(field.CheckType<float>());
        case TYPE_ID_VAL::STRING:
            return visit(field.CheckType<com::qjstring>());
        case TYPE_ID_VAL::VECTOR:
            return visit(field.CheckType<mt::Vector3>());
        case TYPE_ID_VAL::ANGLES:
            return visit(field.CheckType<mt::Angles>());
        default:
            return visit(field.CheckType<eg::EntityRef>());
    }
}

}  // namespace meta
