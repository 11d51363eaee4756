// A program of its own: unlike the other tests it holds nothing of the game until it loads the module.

#include <gtest/gtest.h>

#include "headless/level/level_runner.h"
#include "headless/runtime/console.h"
#include "headless/runtime/reflection.h"
#include "host/game_library.h"

namespace {

void PlayBriefly(const host::GameLibrary& library) {
    const std::unique_ptr<eg::GameModule> game = library.MakeGameModule();
    game->Initialize(0, false);
    headless::LevelRunner runner(*game, 1);
    runner.RunFile(SOURCE_DIR "/tests/levels/churn.lua", {"0.2"});
}

TEST(Reloading, LeavesNothingBehindInTheEngine) {
    constexpr int ROUNDS = 100;
    constexpr std::size_t VARIABLES_OF_THE_MODULE = 158;  // A binding to one of the engine's does not count.
    const std::vector tables = meta::GetTables();
    const std::vector variables = rtl::GetConsoleVariables();
    for (int round = 0; round < ROUNDS; ++round) {
        {
            const host::GameLibrary library(host::GameLibrary::GetDefaultPath());
            ASSERT_EQ(rtl::GetConsoleVariables().size() - variables.size(), VARIABLES_OF_THE_MODULE)
                << "VARIABLES_OF_THE_MODULE counts the console variables that the module defines, and loading it "
                   "must register each of them. After adding one or taking one out, change VARIABLES_OF_THE_MODULE "
                   "by as many (docs/architecture.md, \"Adding a console variable\")";
            PlayBriefly(library);
        }
        ASSERT_EQ(meta::GetTables(), tables);
        ASSERT_EQ(rtl::GetConsoleVariables(), variables);
    }
}

}  // namespace
