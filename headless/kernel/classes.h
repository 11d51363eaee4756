#pragma once

#include <memory>

#include "engine/kernel/class_items.h"

// What the kernel reads from the tables of entity classes. Each search answers null where it finds nothing.
namespace headless {

/// A class's own: a factory is not inherited.
const eg::EntityFactory* FindFactory(const meta::Table& table);
/// A class with a factory, by the name of its table or by its name in the editor.
const meta::Table* FindActorClass(const com::qjstring& name);
/// By name or by alias.
const meta::Field* FindProperty(const meta::Table& table, const com::qjstring& name);
const eg::MessageHandlerMetaItem* FindMessageHandler(const meta::Table& table, const com::qjstring& message);

/// Only constructs it. The class must have a factory.
std::unique_ptr<eg::Entity> CreateEntity(const meta::Table& table);

}  // namespace headless
