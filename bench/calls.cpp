// The binding's smallest jobs, each beside the same job done by hand.

#include <benchmark/benchmark.h>

#include <cstring>
#include <lua.hpp>

#include "binding/archive.h"
#include "engine/kernel/entity.h"
#include "tests/support/running_game.h"

namespace {

// Also the number of calls that one pass makes, so the reported time is for a single call or word.
constexpr int BATCH = 10000;

// OnHeard is empty, so the handler benchmarks measure the call and not its work. The loop in
// SetHealthOften runs inside Lua, which spreads the cost of entering it from C++ over 10000 calls.
constexpr const char* LEVEL = R"(
    level.bot_file("plain", {})
    CreatureClasses.Listener = {OnHeard = function(self, first, second) end}
    bot = level.spawn("Bot2", {botType = "butcher", botFilename = "plain", luaSubclassName = "Listener"})
    function SetHealthOften(target, count)
        for health = 1, count do target:SetHealth(health) end
    end)";

// Checks the object's type and the number, as a careful hand-written binding would, and then
// stores one float.
int SetHealthByHand(lua_State* lua) {
    auto* health = static_cast<float*>(luaL_checkudata(lua, 1, "ByHand"));
    *health = static_cast<float>(luaL_checknumber(lua, 2));
    return 0;
}

void DefineObjectByHand(lua_State* lua) {
    lua_newuserdata(lua, sizeof(float));
    luaL_newmetatable(lua, "ByHand");
    lua_pushcfunction(lua, SetHealthByHand);
    lua_setfield(lua, -2, "SetHealth");
    // The metatable becomes its own __index, so object:SetHealth finds the function in it. The
    // calls after this pop all that was pushed, and leave the stack as it was.
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "object");
}

// The target is the name of a Lua global: "bot" goes through the binding and "object" through the
// functions above. Both run the same Lua loop, so the difference in time comes from the target.
void Method(benchmark::State& state, const char* target) {
    const RunningGame game;
    game->RunText(LEVEL, "bench");
    lua_State* lua = lua::GetSeniorVM();
    DefineObjectByHand(lua);
    while (state.KeepRunningBatch(BATCH)) {
        lua_getglobal(lua, "SetHealthOften");
        lua_getglobal(lua, target);
        lua_pushinteger(lua, BATCH);
        lua_call(lua, 2, 0);
    }
}

void Handler(benchmark::State& state) {
    const RunningGame game;
    game->RunText(LEVEL, "bench");
    game->RunText("return bot", "bench", 1);
    // Declared after the game, so the bot is popped before the game ends.
    const lua::ScopedPop pop(lua::GetSeniorVM(), 1);
    eg::Entity& bot = *lua::lua_values<eg::EntityRef>::get(lua::GetSeniorVM(), -1).Get();
    for (auto _ : state)
        bot.FireScriptEvent("OnHeard", 1, 2);
}

void HandlerByHand(benchmark::State& state) {
    const RunningGame game;
    game->RunText(LEVEL, "bench");
    game->RunText("return CreatureClasses.Listener", "bench", 1);
    lua_State* lua = lua::GetSeniorVM();
    const lua::ScopedPop pop(lua, 1);
    for (auto _ : state) {
        lua_getfield(lua, -1, "OnHeard");
        // The function now lies on top of the class table, which is therefore at -2 and goes in as
        // self. With 1 and 2 that makes the three arguments. The call removes them and the
        // function, so each round starts with the table on top.
        lua_pushvalue(lua, -2);
        lua_pushinteger(lua, 1);
        lua_pushinteger(lua, 2);
        lua_pcall(lua, 3, 0, 0);
    }
}

// Both write a batch of words and read it back.

void Archive(benchmark::State& state) {
    std::vector<u32> words(BATCH);
    while (state.KeepRunningBatch(BATCH)) {
        io::MemRawBuffer buffer;
        // Room for the whole batch is reserved up front, as the version by hand does with its
        // vector.
        buffer.Reserve(BATCH * sizeof(u32));
        for (const auto mode : {io::MemArchive::Mode::WRITING, io::MemArchive::Mode::READING}) {
            io::MemArchive archive({}, mode, &buffer);
            for (u32& word : words) {
                archive.Transfer(word);
                // Makes the compiler treat memory as read and changed after each word, so it can't
                // merge or drop the copies.
                benchmark::ClobberMemory();
            }
            // The words just written are read from the start in the second pass.
            buffer.StartReading();
        }
    }
}

void ArchiveByHand(benchmark::State& state) {
    std::vector<u32> words(BATCH);
    while (state.KeepRunningBatch(BATCH)) {
        std::vector<u8> bytes(BATCH * sizeof(u32));
        benchmark::DoNotOptimize(bytes.data());
        for (const bool writing : {true, false}) {
            std::size_t position = 0;
            for (u32& word : words) {
                // The position never passes the size, so the subtraction can't wrap. Of 40000
                // bytes, the last word starts at 39996 and finds exactly 4 left.
                if (sizeof word > bytes.size() - position)
                    return state.SkipWithError("out of bounds");
                if (writing)
                    std::memcpy(&bytes[position], &word, sizeof word);
                else
                    std::memcpy(&word, &bytes[position], sizeof word);
                position += sizeof word;
                benchmark::ClobberMemory();
            }
        }
    }
}

BENCHMARK_CAPTURE(Method, actor, "bot");
BENCHMARK_CAPTURE(Method, by_hand, "object");
BENCHMARK(Handler);
BENCHMARK(HandlerByHand);
BENCHMARK(Archive);
BENCHMARK(ArchiveByHand);

}  // namespace
