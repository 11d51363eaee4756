#pragma once

#include <string>
#include <type_traits>

#include "binding/meta/text_forms.h"

namespace meta {

enum class EntryKind : u32 {
    CLASS_INFO = 1,
    MESSAGE_HANDLER = 2,
    VALUE = 3,
    FIELD = 4,
    PROPERTY_MAP = 6,
    FACTORY = 8,
    SCRIPT_METHOD = 9,
    SCRIPT_FIELD = 10,
};

/// Collects the raw form of items. A text goes in as a four-byte length and its characters.
class RawStream {
public:
    template <class... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }
    const std::string& GetBytes() const { return m_bytes; }

private:
    void AddOne(const com::qjstring& text);
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void AddOne(T value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    std::string m_bytes;
};

/// Base of whatever a class's table lists. Each kind names its `KIND`.
class Item {
public:
    enum class Access : u32 { NONE = 0, MEMBER = 1, COMPUTED = 2 };

    explicit Item(Access access = Access::NONE) : m_access(access) {}
    virtual ~Item() = default;

    virtual void WriteRaw(RawStream& stream) const { stream.Add(m_iIndex, m_access); }
    virtual TYPE_ID_VAL GetTypeId() const { return TYPE_ID_VAL::NONE; }

private:
    int m_iIndex = -1;
    Access m_access;
};

/// A value of the class itself, such as its name in the editor.
class Value : public Item {
public:
    static constexpr EntryKind KIND = EntryKind::VALUE;

    explicit Value(const com::qjstring& key) : m_sKey(key) {}

    const com::qjstring& GetKey() const { return m_sKey; }
    const com::qjstring& GetTypeName() const { return GetTypeParams(GetTypeId()).name; }
    virtual com::qjstring ToString(u32 precision) const = 0;

private:
    com::qjstring m_sKey;
};

template <PropertyType T>
class TypedValue final : public Value {
public:
    TypedValue(const com::qjstring& key, const T& value) : Value(key), m_value(value) {}

    TYPE_ID_VAL GetTypeId() const override { return TYPE_ID<T>; }
    com::qjstring ToString(u32 precision) const override { return rtl::ToString(m_value, precision); }
    void WriteRaw(RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(GetTypeId(), GetKey(), m_value);
    }

private:
    T m_value;
};

TypedValue(const com::qjstring&, const char*)->TypedValue<com::qjstring>;

}  // namespace meta
