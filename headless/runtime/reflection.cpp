/*
 * Keeps a register of reflection tables sorted by name, and turns vectors and angles into text and
 * back. A Table enters itself at the end of its constructor and leaves in its destructor, so the
 * register holds just the living ones. PlaceOf finds a name's place by binary search, both for
 * inserting and for FindTable, and so depends on that order.
 */
#include "headless/runtime/reflection.h"

#include <algorithm>
#include <array>
#include <map>

namespace meta {
namespace {

std::vector<const Table*>& Tables() {
    // Built at the first call, so static tables of any file can register. As this happens inside a
    // table's constructor at the latest, the vector is destroyed after the static tables, whose
    // destructors still use it.
    static std::vector<const Table*> s_tables;
    return s_tables;
}

std::vector<const Table*>::iterator PlaceOf(const com::qjstring& name) {
    // Gives the first table whose name is not below `name`: with "A" and "C" registered, "B"
    // yields the place of "C". The caller has to check for the end and for an equal name.
    return std::partition_point(Tables().begin(), Tables().end(),
                                [&](const Table* table) { return table->GetName() < name; });
}

}  // namespace

Table::Table(const com::qjstring& name, u32 objectSize, const Table* parent, std::initializer_list<Row> rows)
    : m_sName(name), m_uiObjectSize(objectSize), m_pParent(parent) {
    for (const Row& row : rows)
        m_entries.insert(m_entries.end(), row.entries.begin(), row.entries.end());
    for (const Entry& entry : m_entries) {
        // The field pointers do not own anything; they hold only as long as m_entries keeps the
        // items.
        if (entry.kind == EntryKind::FIELD)
            m_fields.push_back(static_cast<Field*>(entry.item.get()));
    }
    Tables().insert(PlaceOf(name), this);
}

Table::~Table() { std::erase(Tables(), this); }

const Table* FindTable(const com::qjstring& name) {
    const auto place = PlaceOf(name);
    return place != Tables().end() && (*place)->GetName() == name ? *place : nullptr;
}

const std::vector<const Table*>& GetTables() { return Tables(); }

void AddTablePointerInit(const Table** pointer, const com::qjstring& name) {
    // A name not registered yet leaves the pointer null, so a later call can still fill it; a
    // pointer once set is not looked up again.
    if (!*pointer)
        *pointer = FindTable(name);
}

const TypeParams& GetTypeParams(TYPE_ID_VAL typeId) {
    static const std::map<TYPE_ID_VAL, TypeParams> s_types{
        {TYPE_ID_VAL::NONE, {"none", ""}},        {TYPE_ID_VAL::BOOL, {"bool", "b"}},
        {TYPE_ID_VAL::INT, {"int", "i"}},         {TYPE_ID_VAL::UNSIGNED, {"unsigned", "u"}},
        {TYPE_ID_VAL::FLOAT, {"float", "f"}},     {TYPE_ID_VAL::STRING, {"string", "s"}},
        {TYPE_ID_VAL::VECTOR, {"vector", "v"}},   {TYPE_ID_VAL::ANGLES, {"angles", "a"}},
        {TYPE_ID_VAL::REFERENCE, {"entity", "r"}}};
    // An id missing from the map makes this throw std::out_of_range.
    return s_types.at(typeId);
}

void RawStream::AddOne(const com::qjstring& text) {
    // The length goes first, so a reader can tell where the text ends without a terminator.
    AddOne(text.length());
    m_bytes += text.view();
}

}  // namespace meta

// Vectors and angles are three numbers with spaces between them.
namespace rtl {
namespace {

com::qjstring TripleToString(float first, float second, float third, u32 precision) {
    return ToString(first, precision) + " " + ToString(second, precision) + " " + ToString(third, precision);
}

void TripleFromString(const com::qjstring& text, const std::array<float*, 3>& components) {
    const char* next = text.c_str();
    for (float* component : components) {
        char* end = nullptr;
        const float number = std::strtof(next, &end);
        // Stops at the first part that is no number and keeps what was read: "1 2" sets the first
        // two components and leaves the third as it was. Leading spaces need no care, as strtof
        // skips them.
        if (end == next)
            return;
        *component = number;
        next = end;
    }
}

}  // namespace

com::qjstring ToString(const mt::Vector3& value, u32 precision) {
    return TripleToString(value.x, value.y, value.z, precision);
}

com::qjstring ToString(const mt::Angles& value, u32 precision) {
    // The order roll, pitch, yaw must match the one in FromString, or angles would not survive the
    // way to text and back.
    return TripleToString(value.roll, value.pitch, value.yaw, precision);
}

void FromString(const com::qjstring& text, mt::Vector3& value) {
    TripleFromString(text, {&value.x, &value.y, &value.z});
}

void FromString(const com::qjstring& text, mt::Angles& value) {
    TripleFromString(text, {&value.roll, &value.pitch, &value.yaw});
}

}  // namespace rtl
