#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/game_module.h"

namespace headless {

/// Runs level scripts on a game that has been initialised, and runs its frames while they wait.
class LevelRunner {
public:
    /// Seeds the game's chance and the scripts'.
    LevelRunner(eg::GameModule& game, u32 seed);
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;
    ~LevelRunner();

    /// The one that exists, or null.
    static LevelRunner* GetCurrent();

    // Each throws a LuaError, with a traceback, if the script fails.
    /// The script finds `arguments` in `arg`, and can `require` the files beside it.
    void RunFile(const std::string& path, const std::vector<std::string>& arguments = {});
    /// Leaves `resultCount` values on the script stack. Error texts call the script `name`.
    void RunText(std::string_view text, const std::string& name, int resultCount = 0);

    void RunFrame();
    /// Runs frames until that much time has passed; at least one.
    void Wait(double seconds);

private:
    eg::GameModule& m_game;
};

}  // namespace headless
