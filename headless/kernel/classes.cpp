/*
 * Searches the metadata tables of entity classes for factories, properties and message handlers,
 * and constructs entities through the factory found.
 */
#include "headless/kernel/classes.h"

#include "headless/runtime/reflection.h"

namespace headless {
namespace {

bool HasEditorName(const meta::Table& table, const com::qjstring& name) {
    // Only the table's own values are read, so a class does not answer to the editor name of its
    // base.
    for (const meta::Value* value : meta::GetOwnItems<meta::Value>(table)) {
        if (value->GetKey() == eg::STR_META_ACTOR_EDITOR_NAME && value->ToString(0) == name)
            return true;
    }
    return false;
}

}  // namespace

const eg::EntityFactory* FindFactory(const meta::Table& table) {
    for (const meta::Entry& entry : table.GetEntries()) {
        // The cast relies on the kind alone: an entry marked FACTORY must hold an EntityFactory.
        if (entry.kind == meta::EntryKind::FACTORY)
            return static_cast<const eg::EntityFactory*>(entry.item.get());
    }
    return nullptr;
}

const meta::Table* FindActorClass(const com::qjstring& name) {
    // A table name wins over an editor name. A table of that name without a factory does not end
    // the search.
    if (const meta::Table* table = meta::FindTable(name); table && FindFactory(*table))
        return table;
    for (const meta::Table* table : meta::GetTables()) {
        if (FindFactory(*table) && HasEditorName(*table, name))
            return table;
    }
    return nullptr;
}

const meta::Field* FindProperty(const meta::Table& table, const com::qjstring& name) {
    if (const meta::Field* field = meta::FindPropertyByName(&table, name))
        return field;
    for (const eg::EntityPropertyMap* alias : meta::GetItems<eg::EntityPropertyMap>(table)) {
        // The first alias that matches decides, even if its field is not found.
        if (alias->externalName == name)
            return meta::FindPropertyByName(&table, alias->fieldName);
    }
    return nullptr;
}

const eg::MessageHandlerMetaItem* FindMessageHandler(const meta::Table& table, const com::qjstring& message) {
    for (const eg::MessageHandlerMetaItem* handler : meta::GetItems<eg::MessageHandlerMetaItem>(table)) {
        if (message == handler->message)
            return handler;
    }
    return nullptr;
}

std::unique_ptr<eg::Entity> CreateEntity(const meta::Table& table) {
    std::unique_ptr<eg::Entity> entity(FindFactory(table)->create());
    // Entity's own `operator new` answers null when storage runs out, so that case becomes the
    // usual exception here.
    if (!entity)
        throw std::bad_alloc();
    return entity;
}

}  // namespace headless
