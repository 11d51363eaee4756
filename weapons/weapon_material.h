#pragma once

#include "binding/qjstring.h"

namespace mvx {

inline constexpr const char* BASE_WEAPON_MATERIAL = "basephmtrl/weapon";

/// Bullets pass through such a material.
inline bool IsWeaponMaterial(const com::qjstring& name) { return name.find("weapon") != com::qjstring::npos; }

}  // namespace mvx
