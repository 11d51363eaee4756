/*
 * Keeps materials under a name and a stable index, handing out the index of a name and the
 * material of an index.
 */
#include "headless/geometry/material_server.h"

namespace headless {

MaterialServer::MaterialServer() {
    for (const char* name : {DEFAULT, physmat::MAT_BASE_MEAT, WEAPON})
        Define({.name = name});
}

void MaterialServer::Define(const WGPhysMaterial& material) {
    // For a known name emplace changes nothing and returns the old index; a new name gets the next
    // one, 3 after three entries.
    const auto [known, isNew] = m_indices.emplace(material.name, static_cast<int>(m_entries.size()));
    Entry& entry = isNew ? m_entries.emplace_back() : m_entries[known->second];
    entry.physical = material;
    entry.shader = {.name = material.name, .physMaterial = &entry.physical};
}

const WGMaterial* MaterialServer::GetMaterial(int index) const {
    return index >= 0 && index < std::ssize(m_entries) ? &m_entries[index].shader : nullptr;
}

int MaterialServer::FindMaterial(const com::qjstring& name) const {
    const auto known = m_indices.find(name);
    return known == m_indices.end() ? -1 : known->second;
}

int MaterialServer::FindMaterialOrDefault(const com::qjstring& name) const {
    const int index = FindMaterial(name);
    // The constructor defines the default and nothing removes it, so this is never -1.
    return index < 0 ? FindMaterial(DEFAULT) : index;
}

}  // namespace headless
