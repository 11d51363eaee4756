// What the script fuzzer has found, each case cut down to a few lines on the fuzzers' stage.

#include "tests/support/game.h"

namespace {

struct Case {
    const char* name;
    const char* script;
};

// Each script finds the globals stage and hero ready, set by the test below. A case fails through
// a Lua error or a failed assert, whose text the test then sees.
constexpr Case CASES[] = {
    {"a failed load goes back to a level whose bot file has changed", R"(
        local bot = stage.bot("butcher", "fighter", {z = -9})
        level.wait(0.1)
        level.bot_file("fighter", {armed = false, model = "beast"})
        assert(not level.load(level.save()))
        assert(level.exists(bot) and hero:HasWeapon(1))
        local before = bot.origin.z
        level.wait(2)
        assert(bot.origin.z > before + 1, "the bot no longer comes for the hero")
    )"},
    {"a handler names a bullet's effect and saves at once", R"(
        local save
        function ActorClasses.Extra:OnTimeOut()
            level.set(self, {shellEffect = "trail"})
            save = level.save()
        end
        level.spawn("Bullet", {origin = {y = 9}, speed = 1, liveTime = 0.05, luaSubclassName = "Extra"})
        level.wait(0.1)
        assert(level.load(save))
    )"},
};

using HostileScript = Game;

TEST_F(HostileScript, LeavesAGameThatGoesOn) {
    for (const Case& row : CASES) {
        SCOPED_TRACE(row.name);
        // Each case gets a fresh game, since a script may redefine bot files or class handlers
        // that would otherwise reach the next one.
        Restart();
        Run("stage = dofile('" SOURCE_DIR "/fuzz/stage.lua') hero = stage.hero()");
        EXPECT_EQ(ErrorOf(row.script), "");
        // Runs the game on after the script has ended, as damage done by a load may show only in a
        // later frame.
        Wait(0.1);
    }
}

}  // namespace
