#pragma once

#include <vector>

#include "engine/kernel/entity.h"

// What scripts have stored in actors, as save data: booleans, numbers, texts, actors, and tables of these.
// Tables may be shared, or hold themselves. Functions and metatables are left out.
namespace headless {

/// Throws an ArchiveSizeError for a text that is longer than the engine's texts can be.
void WriteStoredValues(io::MemArchive& archive, const std::vector<eg::Entity*>& actors);

/// Values that were read back, kept on the script stack for as long as this exists.
class StoredValues {
public:
    StoredValues();
    StoredValues(const StoredValues&) = delete;
    StoredValues& operator=(const StoredValues&) = delete;
    ~StoredValues();

    void Read(io::MemArchive& archive, const std::vector<eg::Entity*>& actors);
    /// Stores them in the actors for which they were read.
    void GiveTo(const std::vector<eg::Entity*>& actors) const;

private:
    lua_State* m_pState;
    int m_iTables;  ///< Where the list of all tables stands on the stack. The actors' own come first.
};

}  // namespace headless
