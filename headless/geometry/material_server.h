#pragma once

#include <deque>
#include <map>

#include "engine/geometry/materials.h"

namespace headless {

/// The level's materials. It starts with "default", flesh and a weapon's metal.
class MaterialServer final : public WGMatServer {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* WEAPON = "basephmtrl/weapon";

    MaterialServer();

    /// A name that it knows keeps its index, and whatever is made of it changes.
    void Define(const WGPhysMaterial& material);

    const WGMaterial* GetMaterial(int index) const override;
    int FindMaterial(const com::qjstring& name) const override;
    /// A name that it does not know stands for the default material.
    int FindMaterialOrDefault(const com::qjstring& name) const;

private:
    struct Entry {
        WGMaterial shader;
        WGPhysMaterial physical;
    };

    std::deque<Entry> m_entries;  ///< They never move.
    std::map<com::qjstring, int> m_indices;
};

}  // namespace headless
