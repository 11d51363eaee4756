#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/kernel/game_module.h"

namespace host {

/// A fault in what the host was asked to do, rather than in the level.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A game module's library, loaded for as long as this exists.
class GameLibrary {
public:
    /// The module beside the running program.
    static std::filesystem::path GetDefaultPath();

    /// Throws UsageError if the file does not load, or is no game module.
    explicit GameLibrary(const std::filesystem::path& path);

    /// The game must be gone before the library is.
    std::unique_ptr<eg::GameModule> MakeGameModule() const {
        return std::unique_ptr<eg::GameModule>(m_makeGameModule());
    }
    bool ExportActors(const com::qjstring& fileName) const { return m_exportActors(fileName); }

private:
    std::unique_ptr<void, void (*)(void*)> m_handle;
    decltype(&QJMakeGameModule) m_makeGameModule;
    decltype(&QJExportActors) m_exportActors;
};

}  // namespace host
