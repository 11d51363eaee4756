/*
 * Writes a text listing of the actor classes, one block for each class that has a factory.
 * WriteActorsInformationToDisk walks all class tables, and WriteClass prints the line of bases,
 * then values, properties, aliases, script fields, methods and messages. An empty line ends each
 * block.
 */
#include <fstream>
#include <iomanip>
#include <set>

#include "engine/shooter/framework.h"
#include "headless/kernel/classes.h"
#include "headless/runtime/reflection.h"

namespace eg {
namespace {

constexpr u32 DIGITS_AFTER_POINT = 3;

void WriteClassValues(std::ostream& out, const meta::Table& table) {
    std::set<std::pair<com::qjstring, com::qjstring>> written;  // Some classes list a value twice.
    for (const meta::Value* value : meta::GetOwnItems<meta::Value>(table)) {
        const com::qjstring text = value->ToString(DIGITS_AFTER_POINT);
        // Key and text are compared together, so a key with two different texts is written twice.
        if (written.emplace(value->GetKey(), text).second)
            out << "  " << value->GetKey() << ' ' << text << '\n';
    }
}

void WriteProperty(std::ostream& out, const meta::Field& field) {
    out << "  property " << field.GetTypeName() << ' ' << field.GetName();
    // A computed field is listed without a default.
    if (!(field.GetFlags() & meta::FIELD_COMPUTED)) {
        const com::qjstring text = meta::VisitField(
            field, [](const auto& typed) { return rtl::ToString(typed.GetDefault(), DIGITS_AFTER_POINT); });
        // std::quoted puts a backslash before quotes and backslashes inside the text, so the end
        // of a default stays recognisable.
        out << " = " << std::quoted(text.view());
    }
    if (!field.GetDescription().empty())
        out << " -- " << field.GetDescription();
    out << '\n';
}

void WriteClass(std::ostream& out, const meta::Table& table) {
    out << "class " << table.GetName();
    // If C derives from B, and B from A, the line reads "class C : B : A".
    for (const meta::Table* base = table.GetParent(); base; base = base->GetParent())
        out << " : " << base->GetName();
    out << '\n';

    WriteClassValues(out, table);
    for (const meta::Field& field : meta::FieldIterator(&table))
        WriteProperty(out, field);
    for (const EntityPropertyMap* alias : meta::GetItems<EntityPropertyMap>(table))
        out << "  alias " << alias->externalName << " = " << alias->fieldName << '\n';
    for (const lua::FieldEntry* field : meta::GetItems<lua::FieldEntry>(table))
        out << "  field " << field->name << '\n';
    for (const lua::MethodEntry* method : meta::GetItems<lua::MethodEntry>(table))
        out << "  method " << method->name << '\n';
    for (const MessageHandlerMetaItem* handler : meta::GetItems<MessageHandlerMetaItem>(table))
        out << "  message " << handler->message << '\n';
    out << '\n';
}

}  // namespace

bool WriteActorsInformationToDisk(const com::qjstring& fileName) {
    std::ofstream out(fileName.c_str());
    for (const meta::Table* table : meta::GetTables()) {
        if (headless::FindFactory(*table))
            WriteClass(out, *table);
    }
    // Closing writes out what is still buffered, so a failure there is counted too. If the file
    // could not be opened, the result is also false.
    out.close();
    return !out.fail();
}

}  // namespace eg
