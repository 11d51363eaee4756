/*
 * Owns the game behind each test: `Restart` builds a module and a runner over it, scripts go
 * through that runner, and `Stop` takes both down.
 */
#include "tests/support/game.h"

#include "headless/runtime/console.h"

Game::Game() { Restart(); }

Game::~Game() {
    // Stopping first lets the checks below catch what the shutdown writes.
    Stop();
    rtl::ResetConsoleVariables();
    EXPECT_EQ(TakeWarnings(), "") << "the test left warnings";
    EXPECT_EQ(TakeErrors(), "") << "the test left errors";
}

void Game::Restart(u32 seed) {
    Stop();
    m_pModule.reset(QJMakeGameModule());
    m_pModule->Initialize(0, false);
    m_pRunner = std::make_unique<headless::LevelRunner>(*m_pModule, seed);
}

void Game::Stop() {
    // The runner was given a reference to the module, so it goes first.
    m_pRunner.reset();
    m_pModule.reset();
}

void Game::Run(const std::string& script) { m_pRunner->RunText(script, "test"); }

std::string Game::ErrorOf(const std::string& script) {
    try {
        Run(script);
    } catch (const LuaError& error) {
        const std::string text = error.what();
        // Without a traceback `find` gives npos, and the whole text is kept.
        return text.substr(0, text.find("\nstack traceback:"));
    }
    return {};
}
