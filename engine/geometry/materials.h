#pragma once

#include "binding/qjstring.h"

/// How a surface behaves. It lives as long as the level.
struct WGPhysMaterial {
    com::qjstring name;
    float penetrationChance = 0;
    float hitChance = 1;
    float absorption = 1;  ///< How much of a bullet's power it takes.
    bool climbable = false;
};

/// How a surface is drawn.
struct WGMaterial {
    static constexpr u32 FLAG_NOT_SOLID = 0x20;

    com::qjstring name;
    u32 flags = 0;
    const WGPhysMaterial* physMaterial = nullptr;
};

class WGMatServer {
public:
    virtual ~WGMatServer() = default;

    /// Null for an index that names none.
    virtual const WGMaterial* GetMaterial(int index) const = 0;
    /// -1 for a name that it does not know.
    virtual int FindMaterial(const com::qjstring& name) const = 0;
};

namespace physmat {
inline constexpr const char* MAT_BASE_MEAT = "basephmtrl/meat";
}
