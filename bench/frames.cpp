// What a frame costs, and how that grows with the level.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/allocations.h"
#include "headless/kernel/save_game.h"
#include "headless/kernel/scene.h"
#include "tests/support/running_game.h"

namespace {

// Fixed, so that the totals of different crowds cover the same number of frames.
constexpr int FRAMES = 200;
constexpr int SAVES = 10;

// The defaults describe the full level. A shorter list in braces keeps the defaults for the rest,
// so Crowd{0, 200} still has one field to a side.
struct Crowd {
    int bots = 49;
    int bullets = 200;
    int fieldsToASide = 1;
    const char* onlyBotType = nullptr;
};

// The script gets its numbers as text and in this order: Crowd{49, 200, 10} passes "49", "200" and
// "10". The bot type is a fourth argument, left out when it is null.
void Populate(const RunningGame& game, const Crowd& crowd) {
    std::vector arguments{std::to_string(crowd.bots), std::to_string(crowd.bullets),
                          std::to_string(crowd.fieldsToASide)};
    if (crowd.onlyBotType)
        arguments.emplace_back(crowd.onlyBotType);
    game->RunFile(BENCH_DIR "/crowd.lua", arguments);
}

double GetPeakMegabytes() {
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so 204800 gives 200. It is a peak, and doesn't fall when
    // memory is freed.
    return static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
}

std::size_t CountScenePropertyWrites() {
    std::size_t writes = 0;
    for (const headless::SceneItem* item : headless::GetSceneItems())
        writes += item->writes;
    return writes;
}

void Frame(benchmark::State& state, const Crowd& crowd) {
    const RunningGame game;
    Populate(game, crowd);
    std::size_t allocations = 0;
    std::size_t writes = 0;
    for (auto _ : state) {
        const std::size_t before = CountAllocations();
        const std::size_t writesBefore = CountScenePropertyWrites();
        game->RunFrame();
        // Takes the difference around one frame, so what Populate allocated is not counted.
        allocations += CountAllocations() - before;
        writes += CountScenePropertyWrites() - writesBefore;
    }
    // These are totals for the run, not for a frame: 400 allocations over 200 frames are 2 a
    // frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["scene writes"] = static_cast<double>(writes);
    state.counters["megabytes"] = GetPeakMegabytes();
}

// Each round loads what it has just saved, so the next round saves a restored level.
void SaveAndLoad(benchmark::State& state) {
    const RunningGame game;
    Populate(game, {});
    for (auto _ : state)
        headless::LoadLevel(headless::SaveLevel());
}

// The peak of memory is the process's, so the full level comes first and the large one last.
BENCHMARK_CAPTURE(Frame, full, Crowd{})->Iterations(FRAMES);
BENCHMARK_CAPTURE(Frame, empty, (Crowd{0, 0}))->Iterations(FRAMES);
// One bot type for both this run and the next, so that they differ just in the number of bots.
BENCHMARK_CAPTURE(Frame, 10_bots, (Crowd{10, 0, 1, "butcher"}))->Iterations(FRAMES);
BENCHMARK_CAPTURE(Frame, 49_bots, (Crowd{49, 0, 1, "butcher"}))->Iterations(FRAMES);
BENCHMARK_CAPTURE(Frame, 200_bullets, (Crowd{0, 200}))->Iterations(FRAMES);
BENCHMARK_CAPTURE(Frame, 2000_bullets, (Crowd{0, 2000}))->Iterations(FRAMES);
// The same numbers as the full level, but with a single bot type.
BENCHMARK_CAPTURE(Frame, quiet, (Crowd{49, 200, 1, "butcher"}))->Iterations(FRAMES);
BENCHMARK(SaveAndLoad)->Iterations(SAVES);
// Differs from the full level in fieldsToASide alone.
BENCHMARK_CAPTURE(Frame, large, (Crowd{49, 200, 10}))->Iterations(FRAMES);

}  // namespace
