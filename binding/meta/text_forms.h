#pragma once

#include <cstdlib>

#include "binding/meta/types.h"

// Each property type as text. `precision` is the number of digits after the point, where there is one.
// A text without a number leaves a number as it was.
namespace rtl {

inline com::qjstring ToString(int value, u32 /*precision*/) { return com::va("%d", value); }
inline com::qjstring ToString(u32 value, u32 /*precision*/) { return UIntToString(value); }
inline com::qjstring ToString(float value, u32 precision) {
    return com::va("%.*f", static_cast<int>(precision), static_cast<double>(value));
}
inline com::qjstring ToString(const com::qjstring& value, u32 /*precision*/) { return value; }
com::qjstring ToString(const mt::Vector3& value, u32 precision);
com::qjstring ToString(const mt::Angles& value, u32 precision);
com::qjstring ToString(const eg::EntityRef& value, u32 precision);

template <std::integral T>
void FromString(const com::qjstring& text, T& value) {
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() || std::same_as<T, bool>)
        value = static_cast<T>(number);
}
inline void FromString(const com::qjstring& text, float& value) {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    if (end != text.c_str())
        value = number;
}
inline void FromString(const com::qjstring& text, com::qjstring& value) { value = text; }
void FromString(const com::qjstring& text, mt::Vector3& value);
void FromString(const com::qjstring& text, mt::Angles& value);
void FromString(const com::qjstring& text, eg::EntityRef& value);

}  // namespace rtl
