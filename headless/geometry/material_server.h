#pragma once

#include <deque>
#include <map>

#include "engine/geometry/materials.h"

namespace headless {

/// The level's materials. It starts with "default", flesh and a weapon's metal.
class MaterialServer final : public WGMatServer {
public:
    static constexpr int DEFAULT_MATERIAL = 0;

    MaterialServer();

    /// A name that it knows keeps its index, and whatever is made of it changes.
    void Define(const WGPhysMaterial& material);

    const WGMaterial* GetMaterial(int index) const override;
    int FindMaterial(const com::qjstring& name) const override;

private:
    struct Entry {
        WGMaterial shader;
        WGPhysMaterial physical;
    };

    std::deque<Entry> m_entries;  ///< They never move.
    std::map<com::qjstring, int> m_indices;
};

}  // namespace headless
