#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "binding/meta/item.h"

struct lua_State;

namespace meta {

class Field;

/// One line of a class's table.
struct Entry {
    EntryKind kind;
    TYPE_ID_VAL typeId;
    std::shared_ptr<Item> item;

    template <std::derived_from<Item> T>
    explicit Entry(const T& source) : kind(T::KIND), typeId(source.GetTypeId()), item(std::make_shared<T>(source)) {}

    /// Null unless the item is a T.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(item.get());
    }
};

/// A line as it is written in a registration: one item, or a field with its script accessor before it.
struct Row {
    template <std::derived_from<Item>... Items>
    Row(const Items&... items) : entries{Entry(items)...} {}

    std::vector<Entry> entries;
};

/// Describes a class to the editor, to scripts and to save data. It is registered while it exists.
class Table {
public:
    /// Only notes the parent's address, so tables may be built in any order.
    Table(const com::qjstring& name, u32 objectSize, const Table* parent, std::initializer_list<Row> rows);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table();

    const com::qjstring& GetName() const { return m_sName; }
    u32 GetObjectSize() const { return m_uiObjectSize; }
    const Table* GetParent() const { return m_pParent; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// Its own, without those of its parents.
    const std::vector<Field*>& GetFields() const { return m_fields; }

    /// Whether this is `base` or derives from it.
    bool IsKindOf(const Table* base) const {
        const Table* table = this;
        while (table && table != base)
            table = table->m_pParent;
        return table != nullptr;
    }

private:
    com::qjstring m_sName;
    u32 m_uiObjectSize;
    const Table* m_pParent;
    std::vector<Entry> m_entries;
    std::vector<Field*> m_fields;
};

/// Walks a table's fields, then its parent's, up to the root: `for (Field& field : FieldIterator(table))`.
class FieldIterator {
public:
    explicit FieldIterator(const Table* table) : m_pTable(table) { LeaveEndedTables(); }

    Field& operator*() const { return *m_pTable->GetFields()[m_uiIndex]; }
    FieldIterator& operator++() {
        ++m_uiIndex;
        LeaveEndedTables();
        return *this;
    }
    bool operator==(const FieldIterator&) const = default;

    FieldIterator begin() const { return *this; }
    static FieldIterator end() { return FieldIterator(nullptr); }

private:
    void LeaveEndedTables() {
        for (; m_pTable && m_uiIndex == m_pTable->GetFields().size(); m_uiIndex = 0)
            m_pTable = m_pTable->GetParent();
    }

    const Table* m_pTable;
    u32 m_uiIndex = 0;
};

/// Points `*pointer` at the engine's table of that name; it stays null if there is none.
void AddTablePointerInit(const Table** pointer, const com::qjstring& name);

}  // namespace meta

/// Declares the table of a reflected record, and the pointer through which script calls find it.
#define QJ_REFLECTED_RECORD                   \
    static const meta::Table m_classMetaData; \
    static constexpr const meta::Table* m_pScriptTable = &m_classMetaData

/// The same for an entity class.
#define QJ_REFLECTED_ENTITY                                                                \
    const meta::Table* RetrieveClassMetadata() const override { return &m_classMetaData; } \
    QJ_REFLECTED_RECORD
