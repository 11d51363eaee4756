#pragma once

#include "binding/lua/table_link.h"
#include "binding/meta/field.h"

namespace meta {

/// Writes named values into a script table, or reads them from it.
class LuaSerializator final : public Serializator {
public:
    LuaSerializator(const lua::TableLinkBase& link, const com::qjstring& path, bool writing)
        : Serializator(writing), m_link(link), m_sPath(path) {}

    void Serialize(mt::Angles& value, const com::qjstring& name) override;
    void Serialize(mt::Vector3& value, const com::qjstring& name) override;
    void Serialize(com::qjstring& value, const com::qjstring& name) override;
    void Serialize(float& value, const com::qjstring& name) override;
    void Serialize(u32& value, const com::qjstring& name) override;
    void Serialize(int& value, const com::qjstring& name) override;
    void Serialize(bool& value, const com::qjstring& name) override;
    void Serialize(eg::EntityRef& value, const com::qjstring& name) override;

private:
    template <class T>
    void Transfer(T& value, const com::qjstring& name);

    const lua::TableLinkBase& m_link;
    com::qjstring m_sPath;
};

/// Writes each stored field under its type tag and name, as in "f_amount".
inline void SerializeFieldsToLua(const Reflected& object, const Table* table, const lua::TableLinkBase& link,
                                 const com::qjstring& path = {}) {
    LuaSerializator writer(link, path, true);
    for (const Field& field : FieldIterator(table)) {
        if (field.GetFlags() & FIELD_COMPUTED)
            continue;
        const com::qjstring key = GetTypeParams(field.GetTypeId()).tag + "_" + field.GetName();
        field.Serialize(const_cast<Reflected&>(object), writer, key);  // A writer changes nothing.
    }
}

}  // namespace meta

namespace lua {

/// Pushes a record as a new table of its fields, which is empty if `table` is null.
inline int PushRecord(lua_State* state, const meta::Reflected& record, const meta::Table* table) {
    CreateEmptyTable(state);
    meta::SerializeFieldsToLua(record, table, ParameterTableLink(state, -1));
    return 1;
}

template <std::derived_from<meta::Reflected> Record>
struct lua_values<Record> {
    static int put(lua_State* state, const Record& record) { return PushRecord(state, record, Record::m_pScriptTable); }
};

}  // namespace lua
