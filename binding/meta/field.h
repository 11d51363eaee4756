#pragma once

#include <bit>

#include "binding/exceptions.h"
#include "binding/meta/table.h"

namespace meta {

// The flags of a field.
constexpr u32 FIELD_INTERNAL = 1;   ///< Working state rather than a setting; the editor hides it.
constexpr u32 FIELD_LOCKED = 4;     ///< The editor does not write it.
constexpr u32 FIELD_UNLISTED = 8;   ///< The editor does not read it.
constexpr u32 FIELD_HEAVY = 16;     ///< A change calls for the heavy update.
constexpr u32 FIELD_COMPUTED = 64;  ///< Has no storage: left out of script tables and saves.
constexpr u32 FIELD_POSITION = 0x1000000;
constexpr u32 FIELD_ORIENTATION = 0x2000000;
constexpr u32 FIELD_SCALE = 0x3000000;
constexpr u32 FIELD_ROLE_MASK = 0xFF000000;

/// What can be said of a property without an object.
class BaseField : public Item {
public:
    static constexpr EntryKind KIND = EntryKind::FIELD;

    BaseField(Access access, const com::qjstring& name, u32 flags, const com::qjstring& description)
        : Item(access), m_sName(name), m_sDescription(description), m_uiFlags(flags) {}

    const com::qjstring& GetName() const { return m_sName; }
    const com::qjstring& GetDescription() const { return m_sDescription; }
    u32 GetFlags() const { return m_uiFlags; }
    const com::qjstring& GetTypeName() const { return GetTypeParams(GetTypeId()).name; }

    /// A reading serializator replaces the default.
    virtual void SerializeDefault(Serializator& serializator, const com::qjstring& name) = 0;
    void WriteRaw(RawStream& stream) const override {
        Item::WriteRaw(stream);
        stream.Add(m_sName, m_sText, m_sDescription, GetTypeId(), m_uiFlags);
    }

protected:
    const com::qjstring& KeyOrName(const com::qjstring& key) const { return key.empty() ? m_sName : key; }

private:
    com::qjstring m_sName;
    com::qjstring m_sText;  ///< For the editor; no class gives one.
    com::qjstring m_sDescription;
    u32 m_uiFlags;
};

template <PropertyType T>
class TypedField;

/// A property of any type. The object handed to it must be of the class whose table lists it.
class Field : public BaseField {
public:
    using BaseField::BaseField;

    virtual com::qjstring ToString(const Reflected& object, u32 precision) const = 0;
    virtual void FromString(Reflected& object, const com::qjstring& text) const = 0;
    /// Under `name`, or its own name if that is empty. Returns whether the property changed. Where a reader
    /// has no such name, a text or a reference becomes empty and any other value stays.
    virtual bool Serialize(Reflected& object, Serializator& serializator, const com::qjstring& name) const = 0;
    virtual void ResetToDefault(Reflected& object) const = 0;

    // These throw ActorPropertyBadTypeException unless the property is a T.
    template <PropertyType T>
    const TypedField<T>& CheckType() const {
        if (GetTypeId() != TYPE_ID<T>)
            throw ActorPropertyBadTypeException();
        return static_cast<const TypedField<T>&>(*this);
    }
    template <PropertyType T>
    T GetTyped(const Reflected& object) const {
        return CheckType<T>().GetValue(object);
    }
    template <PropertyType T>
    void SetTyped(Reflected& object, const T& value) const {
        CheckType<T>().SetValue(object, value);
    }
};

template <PropertyType T>
class TypedField : public Field {
public:
    TypedField(Access access, const com::qjstring& name, const T& defaultValue, u32 flags,
               const com::qjstring& description = {})
        : Field(access, name, flags, description), m_default(defaultValue) {}

    virtual T GetValue(const Reflected& object) const = 0;
    virtual void SetValue(Reflected& object, const T& value) const = 0;
    const T& GetDefault() const { return m_default; }

    TYPE_ID_VAL GetTypeId() const final { return TYPE_ID<T>; }
    void SerializeDefault(Serializator& serializator, const com::qjstring& name) final {
        serializator.Serialize(m_default, KeyOrName(name));
    }
    com::qjstring ToString(const Reflected& object, u32 precision) const final {
        return rtl::ToString(GetValue(object), precision);
    }
    void FromString(Reflected& object, const com::qjstring& text) const final {
        T value = GetValue(object);
        rtl::FromString(text, value);
        SetValue(object, value);
    }
    bool Serialize(Reflected& object, Serializator& serializator, const com::qjstring& name) const final {
        const T current = GetValue(object);
        const bool startsEmpty = std::same_as<T, com::qjstring> || std::same_as<T, eg::EntityRef>;
        T value = startsEmpty && !serializator.IsWriting() ? T{} : current;
        serializator.Serialize(value, KeyOrName(name));
        if (serializator.IsWriting() || value == current)
            return false;
        SetValue(object, value);
        return true;
    }

private:
    T m_default;
};

/// A property that is a member of C.
template <PropertyType T, class C>
class MemberVarField final : public TypedField<T> {
public:
    MemberVarField(const com::qjstring& name, T C::*member, const T& defaultValue, u32 flags)
        : TypedField<T>(Item::Access::MEMBER, name, defaultValue, flags), m_member(member) {}

    T GetValue(const Reflected& object) const override { return static_cast<const C&>(object).*m_member; }
    void SetValue(Reflected& object, const T& value) const override { static_cast<C&>(object).*m_member = value; }
    void ResetToDefault(Reflected& object) const override { SetValue(object, this->GetDefault()); }
    void WriteRaw(RawStream& stream) const override {
        BaseField::WriteRaw(stream);
        stream.Add(static_cast<u32>(std::bit_cast<std::ptrdiff_t>(m_member)));
    }

private:
    T C::*m_member;
};

/// A property that member functions of C compute and store. Either may be missing.
template <PropertyType T, class C>
class FunctionField final : public TypedField<T> {
public:
    using Getter = T (C::*)() const;
    using Setter = void (C::*)(T);

    FunctionField(const com::qjstring& name, Getter getter, Setter setter, const com::qjstring& description)
        : TypedField<T>(Item::Access::COMPUTED, name, T{},
                        FIELD_COMPUTED | (getter ? 0 : FIELD_UNLISTED) | (setter ? 0 : FIELD_LOCKED), description),
          m_getter(getter),
          m_setter(setter) {}

    T GetValue(const Reflected& object) const override {
        return m_getter ? (static_cast<const C&>(object).*m_getter)() : T{};
    }
    void SetValue(Reflected& object, const T& value) const override {
        if (m_setter)
            (static_cast<C&>(object).*m_setter)(value);
    }
    void ResetToDefault(Reflected& /*object*/) const override {}

private:
    Getter m_getter;
    Setter m_setter;
};

template <class T, class C>
MemberVarField<T, C> MakeMemberVarField(const char* name, T C::*member,
                                        const std::type_identity_t<T>& defaultValue = {}, u32 flags = 0) {
    return {name, member, defaultValue, flags};
}

template <class T, class C>
FunctionField<T, C> MakeFunctionField(const char* name, T (C::*getter)() const, const char* description) {
    return {name, getter, nullptr, description};
}

/// A class's own field hides a parent's of the same name. Null if there is none.
inline Field* FindPropertyByName(const Table* table, const com::qjstring& name) {
    for (Field& field : FieldIterator(table)) {
        if (field.GetName() == name)
            return &field;
    }
    return nullptr;
}

}  // namespace meta
