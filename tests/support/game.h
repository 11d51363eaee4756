#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/kernel/entity.h"
#include "headless/level/level_runner.h"
#include "headless/runtime/log_channels.h"

/// A running game with an empty level, seed 1 and frames of 10 ms. Name a suite after its subject with
/// `using Landing = Game;` or by deriving. A test fails if it leaves a warning or an error untaken.
class Game : public testing::Test {
public:
    Game();
    ~Game() override;

    /// Runs Lua as the level script, so it may `level.wait`. Globals last from one call to the next.
    /// A script error, such as a failed `assert`, fails the test and ends it.
    void Run(const std::string& script);
    /// The error that the script raises, without its traceback; empty if there is none.
    std::string ErrorOf(const std::string& script);

    /// The value of a Lua expression: a property type, or std::string.
    template <class T>
    T Eval(const std::string& expression) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(Eval<com::qjstring>(expression).view());
        } else {
            m_pRunner->RunText("return " + expression, "test", 1);
            const lua::ScopedPop pop(lua::GetSeniorVM(), 1);
            return lua::lua_values<T>::get(lua::GetSeniorVM(), -1);
        }
    }
    /// The entity that a Lua expression gives. The test ends unless it is a T.
    template <class T = eg::Entity>
    T& Actor(const std::string& expression) {
        T* actor = Eval<eg::EntityRef>(expression).As<T>();
        if (!actor)
            throw std::runtime_error("no such actor: " + expression);
        return *actor;
    }

    /// Lets frames run, at least one.
    void Wait(double seconds = 0) { m_pRunner->Wait(seconds); }
    /// Stops the game and starts a new one. The console variables stay as they are.
    void Restart(u32 seed = 1);

    // What was written since the last call. `print` goes to the log.
    std::string TakeLog() { return m_log.Take(); }
    std::string TakeWarnings() { return m_warnings.Take(); }
    std::string TakeErrors() { return m_errors.Take(); }

    eg::GameModule& GetModule() { return *m_pModule; }
    headless::LevelRunner& GetRunner() { return *m_pRunner; }

private:
    void Stop();

    rtl::CapturedOutput m_log{rtl::g_pLog};
    rtl::CapturedOutput m_warnings{rtl::g_pWarning};
    rtl::CapturedOutput m_errors{rtl::g_pError};
    std::unique_ptr<eg::GameModule> m_pModule;
    std::unique_ptr<headless::LevelRunner> m_pRunner;
};
