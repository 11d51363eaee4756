/*
 * Gives C++ tests one scripted bot whose brain and body they can command directly. Lua run through
 * `Run` builds the stage and the `spawn` function; `Spawn` then puts a bot in the global `bot`,
 * and the accessors reach from it to its parts. Script events come back through the global
 * `heard`, which starts empty with each new bot.
 */
#pragma once

#include "binding/archive.h"
#include "creatures/bot2.h"
#include "tests/support/game.h"

/// A floor, and bots that note in `heard` what their script hears, as "text@time". The kind that `spawn` makes by
/// default never moves by itself, so a test has its parts to itself.
class PartBench : public Game {
public:
    PartBench() { SetStage(); }

    // The floor is 1 thick around y = -0.5, so its top lies at y = 0. `note` looks up the global
    // `heard` at each call, which is why `Spawn` can swap in a fresh table.
    void SetStage() {
        Run(R"(
            floor = level.box{center = {y = -0.5}, size = {x = 200, y = 1, z = 200}}
            level.bot_file("plain", {})
            level.bot_file("armed", {armed = true})
            level.bot_file("jumper", {jumps = true})
            level.bot_file("fixed", {moves = false, radius = 0.5, height = 2})
            level.bot_file("flyer", {flies = true, climbs = true})
            level.bot_file("climber", {climbs = true})

            heard = {}
            local function note(text) heard[#heard + 1] = text .. "@" .. level.time() end
            CreatureClasses.Noter = {
                OnStuck = function() note("stuck") end,
                OnSpecial = function(_, text) note(text) end,
                OnAttack = function(self, _, _, direction) note("attack"); self.direction = direction end,
            }
            function spawn(properties)
                local all = {botFilename = "plain", botType = "florius", luaSubclassName = "Noter", uniqueName = "bot"}
                for name, value in pairs(properties or {}) do all[name] = value end
                return level.spawn("Bot2", all)
            end
            function spawn_hero(origin) hero = level.spawn("Player2", {botFilename = "plain", origin = origin}) end
        )");
    }

    /// Replaces the global `bot`.
    void Spawn(const std::string& properties = "") {
        // The wait gives the deletion a frame before another bot takes the same unique name.
        // Clearing `heard` after it drops the old bot's last notes, while those made during the
        // new spawn stay. The properties are bare Lua fields, such as `botFilename = 'flyer'`.
        Run("if bot then level.delete(bot); level.wait(0) end; heard = {}; bot = spawn{" + properties + "}");
    }
    // A failed assertion leaves only this function, so the calling test runs on.
    void SpawnOn(const char* body, const std::string& properties = "") {
        Spawn(properties);
        ASSERT_TRUE(Brain().SwitchBody(body));
    }

    mvx::Bot2& Bot() { return Actor<mvx::Bot2>("bot"); }
    mvx::MvxBaseMonster2& Brain() { return *Bot().GetMonster(); }
    mvx::IMvxBaseMonsterBody& Body() { return *Brain().GetBody(); }
    std::string Heard() { return Eval<std::string>("table.concat(heard, ' ')"); }
    int CountHeard() { return Eval<int>("#heard"); }

    /// Gives the command before each frame.
    void Drive(const mt::Vector3& velocity, double seconds) {
        // Rounds to frames of 10 ms: 0.29 * 100 falls just short of 29 in binary, and truncation
        // would lose a frame.
        for (long frame = std::lround(seconds * 100); frame > 0; --frame) {
            Body().MoveBody(velocity);
            Wait();
        }
    }

    static u32 SavedSize(mvx::MvxBotTree& part) {
        io::MemRawBuffer buffer;
        io::MemArchive archive("part", io::MemArchive::Mode::WRITING, &buffer);
        part.BinarySerialize(archive);
        return buffer.GetSize();
    }
};

/// Matches a vector within `tolerance` of the point.
inline auto IsAbout(const mt::Vector3& point, float tolerance = 0.03f) {
    using testing::Field, testing::FloatNear;
    // Each axis is checked alone, so the tolerance spans a cube: a point 0.03 off on all three
    // axes matches, though it is about 0.052 away.
    return testing::AllOf(Field("x", &mt::Vector3::x, FloatNear(point.x, tolerance)),
                          Field("y", &mt::Vector3::y, FloatNear(point.y, tolerance)),
                          Field("z", &mt::Vector3::z, FloatNear(point.z, tolerance)));
}
