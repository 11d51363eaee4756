/*
 * Runs level scripts and steps the game while they wait. The constructor installs the level
 * functions, seeds the random generators and only then makes the runner current, so the script
 * machine must exist before it. RunFile and RunText load a chunk, and RunLoaded either throws the
 * load error or calls it. A script that waits comes back in through GetCurrent and Wait, which run
 * frames inside its call.
 */
#include "headless/level/level_runner.h"

#include <cmath>
#include <filesystem>
#include <lua.hpp>

#include "binding/math/random.h"
#include "engine/kernel/managers.h"
#include "headless/level/functions.h"
#include "headless/script/machine.h"

namespace headless {
namespace {

// Holds one runner at a time: a second would take the first one's place, and the end of either
// sets it to null.
LevelRunner* s_pRunner = nullptr;

/// After an attempt to load a script, which left either that or an error text.
void RunLoaded(lua_State* state, int loadStatus, int resultCount) {
    if (loadStatus != LUA_OK) {
        // Pops the error text while the throw unwinds, after the exception has been made from it.
        const lua::ScopedPop pop(state, 1);
        throw LuaError(lua_tostring(state, -1));
    }
    CallLevelScript(state, resultCount);
}

void SetArguments(lua_State* state, const std::string& path, const std::vector<std::string>& arguments) {
    const StackGuard guard(state);
    PushGlobalTable(state, "arg");
    lua_pushstring(state, path.c_str());
    // The script's path goes to arg[0] and the arguments follow from arg[1], as in the standalone
    // Lua interpreter.
    lua_rawseti(state, -2, 0);
    lua_Integer position = 0;
    for (const std::string& argument : arguments) {
        lua_pushlstring(state, argument.data(), argument.size());
        lua_rawseti(state, -2, ++position);
    }
}

void RequireFromFolderOf(lua_State* state, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // For `levels/a.lua` this gives `levels/?.lua;levels/?/init.lua`. It replaces the former
    // search path instead of adding to it.
    const std::string patterns = (folder / "?.lua").string() + ";" + (folder / "?" / "init.lua").string();
    const StackGuard guard(state);
    PushGlobalTable(state, "package");
    lua_pushliteral(state, "path");
    lua_pushstring(state, patterns.c_str());
    lua_rawset(state, -3);
}

}  // namespace

LevelRunner::LevelRunner(eg::GameModule& game, u32 seed) : m_game(game) {
    LevelFunctions::InstallAll();
    mt::g_Rnd.Seed(seed);
    // Lua's generator is separate from mt::g_Rnd, so it is seeded by a script of its own.
    RunText("math.randomseed(" + std::to_string(seed) + ")", "seed");
    s_pRunner = this;
}

LevelRunner::~LevelRunner() { s_pRunner = nullptr; }

LevelRunner* LevelRunner::GetCurrent() { return s_pRunner; }

void LevelRunner::RunFile(const std::string& path, const std::vector<std::string>& arguments) {
    lua_State* state = lua::GetSeniorVM();
    SetArguments(state, path, arguments);
    RequireFromFolderOf(state, path);
    // The mode "t" accepts source text only and refuses precompiled chunks.
    RunLoaded(state, luaL_loadfilex(state, path.c_str(), "t"), 0);
}

void LevelRunner::RunText(std::string_view text, const std::string& name, int resultCount) {
    lua_State* state = lua::GetSeniorVM();
    // The leading "=" makes Lua show the name as it stands in error texts, not as a quoted piece
    // of source.
    RunLoaded(state, luaL_loadbufferx(state, text.data(), text.size(), ("=" + name).c_str(), "t"), resultCount);
}

void LevelRunner::RunFrame() {
    m_game.Tick();
    m_game.Visualize();
    m_game.PostTick();
}

void LevelRunner::Wait(double seconds) {
    constexpr double MS_PER_SECOND = 1000;
    // A negative time counts as zero, and 0.0166 seconds become 17 ms.
    auto millisecondsLeft = mt::ToInteger<std::int64_t>(std::round(std::max(seconds, 0.0) * MS_PER_SECOND));
    do {
        RunFrame();
        // The length of the frame just run is taken off. At 16 ms a frame, a wait of 40 ms goes
        // 24, 8, -8 and ends after three frames.
        millisecondsLeft -= eg::g_pTimeManager->GetFrameMs();
    } while (millisecondsLeft > 0);
}

}  // namespace headless
