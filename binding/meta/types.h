#pragma once

#include "binding/math/angles.h"
#include "binding/object_reference.h"

namespace meta {

/// Base of every class and record that has a table; fields reach their object through it.
struct Reflected {};

enum class TYPE_ID_VAL : u32 {
    NONE = 0,
    BOOL = 1,
    INT = 5,
    UNSIGNED = 6,
    FLOAT = 9,
    STRING = 11,
    VECTOR = 13,
    ANGLES = 14,
    REFERENCE = 17,
};

template <class T>
constexpr TYPE_ID_VAL TYPE_ID = TYPE_ID_VAL::NONE;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<bool> = TYPE_ID_VAL::BOOL;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<int> = TYPE_ID_VAL::INT;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<u32> = TYPE_ID_VAL::UNSIGNED;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<float> = TYPE_ID_VAL::FLOAT;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<com::qjstring> = TYPE_ID_VAL::STRING;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<mt::Vector3> = TYPE_ID_VAL::VECTOR;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<mt::Angles> = TYPE_ID_VAL::ANGLES;
template <>
inline constexpr TYPE_ID_VAL TYPE_ID<eg::EntityRef> = TYPE_ID_VAL::REFERENCE;

/// A type that a property can have.
template <class T>
concept PropertyType = TYPE_ID<T>
!= TYPE_ID_VAL::NONE;

struct TypeParams {
    com::qjstring name;
    com::qjstring tag;  ///< Opens the key of such a field in a script table: the "f" of "f_amount".
};

const TypeParams& GetTypeParams(TYPE_ID_VAL typeId);

/// Takes named values, or supplies them. One that reads leaves a value alone when it has no such name.
class Serializator {
public:
    explicit Serializator(bool writing) : m_bWriting(writing) {}
    virtual ~Serializator() = default;

    bool IsWriting() const { return m_bWriting; }

    virtual void Serialize(mt::Angles& value, const com::qjstring& name) = 0;
    virtual void Serialize(mt::Vector3& value, const com::qjstring& name) = 0;
    virtual void Serialize(com::qjstring& value, const com::qjstring& name) = 0;
    virtual void Serialize(float& value, const com::qjstring& name) = 0;
    virtual void Serialize(u32& value, const com::qjstring& name) = 0;
    virtual void Serialize(int& value, const com::qjstring& name) = 0;
    virtual void Serialize(bool& value, const com::qjstring& name) = 0;
    virtual void Serialize(eg::EntityRef& value, const com::qjstring& name) = 0;

private:
    bool m_bWriting;
};

}  // namespace meta
