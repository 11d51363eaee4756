/*
 * Plays the scripted level arena.lua to its end and judges each game by the text it logs. Play
 * takes that log away with it, and a Restart goes between two games in one test. The tests vary
 * the seed, the frame length, saving and loading in mid-play, and where the clock starts. The last
 * test, built only where the sanitizer's header exists, runs another script and counts memory
 * instead.
 */
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#endif

#include "headless/kernel/clock.h"
#include "tests/support/game.h"
#include "tests/support/regex.h"

namespace {

class Arena : public Game {
protected:
    std::string Play() {
        GetRunner().RunFile(SOURCE_DIR "/levels/arena.lua");
        return TakeLog();
    }
};

TEST_F(Arena, OneSeedGivesOneGame) {
    const std::string game = Play();
    EXPECT_THAT(game, ContainsRegex("stairs, 1.[23] m.*ladder, 4.0 m.*pool.*gate.*teleport sends.*kinds met +18\n"));
    Restart();
    EXPECT_EQ(Play(), game);
    Restart(2);
    EXPECT_NE(Play(), game);
}

TEST_F(Arena, PlaysToTheEndAtAnyStep) {
    for (const u32 step : {5, 33, 100}) {
        Restart();
        headless::SetFrameLength(step);
        EXPECT_THAT(Play(), ContainsRegex("kinds met +18\n")) << step;
    }
}

TEST_F(Arena, GoesOnAfterEverySaveAndLoad) {
    // The local wait keeps the original function, so the replacement can call it without calling
    // itself. On each 47th wait the game is saved and loaded at once, and time, places and health
    // must read the same afterwards.
    Run(R"(
        local wait, frames = level.wait, 0
        local function describe()
            local text = "at " .. level.time()
            for _, creature in ipairs{level.find("hero"), level.find("monster")} do
                local at = creature.origin
                text = text .. string.format(", %.3f %.3f %.3f with %g", at.x, at.y, at.z, creature:GetHealth())
            end
            return text
        end
        function level.wait(seconds)
            wait(seconds)
            frames = frames + 1
            if frames % 47 ~= 0 then return end
            local before = describe()
            assert(level.load(level.save()))
            assert(describe() == before, before .. " became " .. describe())
        end
    )");
    EXPECT_THAT(Play(), ContainsRegex("kinds met +18\nmonsters killed +1[0-8]\n"));
}

TEST_F(Arena, PlaysAcrossTheWrapOfTheClock) {
    for (const u32 millisecondsBefore : {3000, 40000}) {
        Restart();
        // Negating a u32 wraps, so 3000 sets the clock 3000 ms short of its return to zero, which
        // then falls within the game.
        headless::SetClock(-millisecondsBefore);
        EXPECT_THAT(Play(), ContainsRegex("kinds met +18\n")) << millisecondsBefore;
    }
}

// Memory is counted by the sanitizer's allocator, which the Windows build has not.
#if __has_include(<sanitizer/allocator_interface.h>)
TEST_F(Arena, ComingAndGoingLeavesNoMemoryBehind) {
    GetRunner().RunFile(SOURCE_DIR "/tests/levels/churn.lua", {"0"});
    const auto memoryAfterARound = [this] {
        Run("churn(20); collectgarbage()");
        return __sanitizer_get_current_allocated_bytes();
    };
    // The baseline is taken after a first round, so what is allocated just once does not count.
    // Two more rounds may then add less than 16 KiB together.
    const std::size_t before = memoryAfterARound();
    memoryAfterARound();
    EXPECT_LT(memoryAfterARound(), before + 16 * 1024);
}
#endif

}  // namespace
