#pragma once

#include "engine/kernel/entity.h"

// The lines of an entity's table that speak of the class as a whole.
namespace eg {

// The keys of its meta::TypedValue lines.
inline constexpr const char* STR_META_ACTOR_EDITOR_NAME = "editorName";
inline constexpr const char* STR_META_ACTOR_DISPLAY_NAME = "displayName";
inline constexpr const char* STR_META_ACTOR_PROPVERSION = "propertyVersion";
inline constexpr const char* STR_META_ACTOR_PARENT = "parent";  ///< One for each category it is placed under.

/// How the engine makes an entity of a class that it knows only by name.
class EntityFactory : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::FACTORY;

    explicit EntityFactory(Entity* (*function)()) : create(function) {}

    Entity* (*create)();  ///< Null when there is no memory.
    u32 word = 1;
};

template <class C>
class EntityFactoryAddress final : public EntityFactory {
public:
    EntityFactoryAddress() : EntityFactory(Create) {}
    static Entity* Create() { return new C; }
};

/// A level actor's class name, and the source file that the editor shows for it.
class ActorClassInfo final : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::CLASS_INFO;

    ActorClassInfo(const char* name, const char* file) : className(name), sourceFile(file) {}
    void WriteRaw(meta::RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(className, placeable);
    }

    com::qjstring className;
    com::qjstring sourceFile;
    bool placeable = true;
};

/// A second name for a property.
class EntityPropertyMap final : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::PROPERTY_MAP;

    EntityPropertyMap(const com::qjstring& field, const com::qjstring& alias) : fieldName(field), externalName(alias) {}
    void WriteRaw(meta::RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(fieldName, externalName);
    }

    com::qjstring fieldName;
    com::qjstring externalName;
};

/// The member function that carries out a command.
class MessageHandlerMetaItem final : public meta::Item {
public:
    static constexpr meta::EntryKind KIND = meta::EntryKind::MESSAGE_HANDLER;
    using Handler = bool (Entity::*)(const Signal& message);

    template <class C>
    MessageHandlerMetaItem(const char* name, bool (C::*function)(const Signal&))
        : message(name), handler(static_cast<Handler>(function)) {}
    void WriteRaw(meta::RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(com::qjstring(message));
    }

    const char* message;
    Handler handler;
};

}  // namespace eg
