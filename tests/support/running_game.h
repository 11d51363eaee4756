#pragma once

#include <memory>

#include "headless/level/level_runner.h"
#include "headless/runtime/console.h"

/// A started game with an empty level, for the fuzzers and the benchmarks. Only one can exist at a time.
class RunningGame {
public:
    RunningGame() : m_pModule(QJMakeGameModule()) {
        rtl::ResetConsoleVariables();
        m_pModule->Initialize(0, false);
        m_pRunner = std::make_unique<headless::LevelRunner>(*m_pModule, 1);
    }

    headless::LevelRunner* operator->() const { return m_pRunner.get(); }

private:
    std::unique_ptr<eg::GameModule> m_pModule;
    std::unique_ptr<headless::LevelRunner> m_pRunner;
};
