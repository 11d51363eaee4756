/*
 * Checks the monsters that the part factory builds: that the lists naming them are complete, what
 * they save, which AI flags they switch, and how they move and attack in small scripted scenes.
 * The helpers at the top treat a kind as one factory function together with the names that lead to
 * it. The Kinds fixture then sets up a level through Lua, and its tests spawn a monster, let
 * frames pass and read the outcome back, either from Lua or from the C++ objects. The two sides
 * share the Lua globals bot, hero and heard, so a scene has to spawn its bot before either side
 * can ask about it. A bot without a yaw faces +z, and one with a yaw of 90 faces +x, which the
 * expected positions rely on.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "binding/archive.h"
#include "creatures/bot2.h"
#include "engine/runtime/debug_draw.h"
#include "headless/animation/model.h"
#include "monsters/part_factory.h"
#include "monsters/rail_path.h"
#include "tests/support/game.h"

namespace {

/// What the part of each kind saves, in bytes.
const std::pair<std::string, u32> SAVED_SIZES[] = {
    {"butcher", 0},      {"swampyman", 0}, {"florius", 0},        {"nestling", 0}, {"devil", 20},
    {"spider", 52},      {"head", 97},     {"bone", 57},          {"worm", 49},    {"bomb", 26},
    {"hellsandman", 12}, {"neoshark", 61}, {"fireball", 53},      {"bat", 96},     {"flying_ass", 34},
    {"chancellor", 87},  {"shadow", 12},   {"reddevilshadow", 32}};

/// The flags of the AI that each switches: "+" one that starts off, "-" one that starts on.
const std::pair<std::string, const char*> FLAGS_OF_THE_AI[] = {
    {"butcher", ""},
    {"swampyman", ""},
    {"florius", ""},
    {"head", ""},
    {"hellsandman", ""},
    {"reddevilshadow", ""},
    {"summoned_slave", "+Encirclement"},
    {"nestling", "+Encirclement"},
    {"bone", "+Encirclement"},
    {"devil", "+Encirclement"},
    {"spider", "-Think"},
    {"bomb", "-Think"},
    {"worm", "-Think-FreezeByRedZone"},
    {"neoshark", "-Move"},
    {"fireball", "-Move"},
    {"chancellor", "-Move"},
    {"shadow", "-Move"},
    {"bat", "-Move-Enemy"},
    {"flying_ass", "-Move-FreezeByRedZone"},
};

/// As the README, docs/scripting.md and the arena's tests count them.
constexpr std::size_t KINDS = 18;

/// A kind's class, and the names that build it.
using Kind = std::pair<decltype(mvx::MonsterRecipe::createKind), std::string>;

/// Each kind, in the order of the part factory's table, given as all of its names.
std::vector<Kind> GetKinds() {
    // Collects the kinds in a vector rather than a map, because the order of first appearance in
    // the recipes has to survive. The linear search is cheap for so short a table.
    std::vector<Kind> kinds;
    for (const mvx::MonsterRecipe& recipe : mvx::GetMonsterRecipes()) {
        // Names belong to the same kind when their recipes hold the same createKind, so that field
        // is the key and not the name. The rows of one kind need not be neighbours.
        const auto kind = std::ranges::find(kinds, recipe.createKind, &Kind::first);
        if (kind == kinds.end())
            kinds.emplace_back(recipe.createKind, recipe.botType);
        else
            kind->second.append(" or ").append(recipe.botType);
    }
    return kinds;
}

/// The first name of each kind.
std::vector<std::string> GetOneNameOfEachKind() {
    std::vector<std::string> names;
    // GetKinds joins names with " or ", so the first space ends the first name. With a single
    // name, find returns npos and substr takes the whole string. A name that held a space itself
    // would be cut short.
    for (const Kind& kind : GetKinds())
        names.push_back(kind.second.substr(0, kind.second.find(' ')));
    return names;
}

/// The kinds that none of `types` builds, each given as all of its names.
std::vector<std::string> GetKindsLeftOut(const std::vector<std::string_view>& types) {
    const std::span<const mvx::MonsterRecipe> recipes = mvx::GetMonsterRecipes();
    // Starts from all kinds and strikes out those that a type builds, so what remains is what is
    // missing. One name is enough to strike out a kind that has several.
    std::vector<Kind> kinds = GetKinds();
    for (const std::string_view type : types) {
        const auto recipe = std::ranges::find(recipes, type, &mvx::MonsterRecipe::botType);
        // A type without a recipe strikes out nothing. A misspelt row in a list therefore shows up
        // as its kind being left out.
        if (recipe != recipes.end())
            std::erase_if(kinds, [&recipe](const Kind& kind) { return kind.first == recipe->createKind; });
    }
    std::vector<std::string> left;
    for (const Kind& kind : kinds)
        left.push_back(kind.second);
    return left;
}

/// The types that a file names between `before` and `after`: by default, in double quotes.
std::vector<std::string_view> GetTypesQuotedIn(const std::string& file, const std::string& before = "\"",
                                               const std::string& after = "\"") {
    std::ifstream stream(SOURCE_DIR "/" + file);
    // Without this, a missing file would read as an empty text, and the test would report every
    // kind as left out instead of naming the cause.
    if (!stream)
        throw std::runtime_error("cannot read " + file);
    std::ostringstream text;
    text << stream.rdbuf();
    std::vector<std::string_view> types;
    for (const mvx::MonsterRecipe& recipe : mvx::GetMonsterRecipes()) {
        // The delimiters belong to the search, so that a name is not found inside a longer one:
        // "shadow" with its quotes does not match within "reddevilshadow". The views that are
        // collected refer to the recipes' names and not to the local text, so they outlive this
        // function.
        if (text.str().find(before + std::string(recipe.botType) + after) != std::string::npos)
            types.push_back(recipe.botType);
    }
    return types;
}

// Takes the first member of each row, whatever the second one is, so it serves both the table of
// sizes and the table of flags. The result refers to the table's own strings, so the table must
// outlive it.
template <class Table>
std::vector<std::string_view> GetTypesOf(const Table& table) {
    std::vector<std::string_view> types;
    // The reference matters: a copy of the row would be gone after each turn and leave the view
    // dangling.
    for (const auto& row : table)
        types.push_back(row.first);
    return types;
}

// A kind is tested, fuzzed, churned, benched, played in the arena and told of only where these lists name it.
TEST(KindLists, EachHoldsEveryKind) {
    // Each entry pairs a name for the failure message with the types found there. In
    // docs/monsters.md a type counts when it opens a table row in backquotes, so a mention in
    // running text is not enough.
    std::vector<std::pair<std::string, std::vector<std::string_view>>> lists = {
        {"SAVED_SIZES of tests/monsters/kinds_test.cpp", GetTypesOf(SAVED_SIZES)},
        {"FLAGS_OF_THE_AI of tests/monsters/kinds_test.cpp", GetTypesOf(FLAGS_OF_THE_AI)},
        {"the kinds table of docs/monsters.md", GetTypesQuotedIn("docs/monsters.md", "\n| `", "` |")},
    };
    // In these Lua files a type in double quotes anywhere counts as named, in a comment too.
    for (const char* file :
         {"fuzz/stage.lua", "tests/levels/churn.lua", "bench/crowd.lua", "levels/arena/monsters.lua"})
        lists.emplace_back(file, GetTypesQuotedIn(file));
    for (const auto& [list, types] : lists)
        EXPECT_THAT(GetKindsLeftOut(types), testing::IsEmpty()) << list << " leaves out these kinds";
    // With no types given, nothing is struck out, so the size is the number of kinds in the
    // factory. A new kind fails here until KINDS is raised, which is the cue to correct the counts
    // in the documents as well.
    EXPECT_EQ(GetKindsLeftOut({}).size(), KINDS);
}

/// A floor, and bots that note what their scripts hear.
class Kinds : public Game {
protected:
    Kinds() {
        // The floor's box is centred at y = -0.5 and 1 high, so its top is at y = 0. The bot's
        // script appends to heard, and events() joins that with spaces, so tests can compare the
        // whole history as one string. reload must look the bot up again, as the load replaces the
        // level's actors. wait_for lets at least one frame pass before it asks its condition, and
        // fails with the history once the time is up. wait_to_hear looks for a part of the text,
        // so "OnFace" also finds "HeadCrackerOnFace".
        Run(R"(
            function wall(center, size) level.box{center = center, size = size} end
            wall({y = -0.5}, {x = 200, y = 1, z = 200})
            level.bot_file("hero", {})
            level.bot_file("walker", {})
            level.model("small", {animations = {down = 0.5}})
            level.bot_file("small", {radius = 0.2, height = 0.4, model = "small"})

            heard = {}
            local function note(event) heard[#heard + 1] = event end
            function events() return table.concat(heard, " ") end
            CreatureClasses.Noter = {
                OnSpecial = function(self, text) note(text) end,
                OnObstacle = function(self) note("Obstacle") end,
                OnAttack = function(self, position, angles, direction) note("Attack"); aim = direction end,
            }

            function spawn_hero(origin) hero = level.spawn("Player2", {botFilename = "hero", origin = origin}) end
            function spawn(type, file, origin, yaw)
                bot = level.spawn("Bot2", {botType = type, botFilename = file, origin = origin, angles = {yaw = yaw},
                                           luaSubclassName = "Noter", uniqueName = "bot"})
            end
            function reload()
                assert(level.load(level.save()))
                bot = level.find("bot")
            end
            function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end
            function wait_for(seconds, condition)
                local deadline = level.time() + seconds * 1000
                repeat
                    assert(level.time() < deadline, "waited in vain; heard: " .. events())
                    level.wait(0)
                until condition()
            end
            function wait_to_hear(seconds, event) wait_for(seconds, function() return events():find(event) end) end
        )");
    }

    // Asks for the actor by name at each call instead of keeping a reference, which a reload or a
    // new spawn would leave behind.
    mvx::Bot2& Bot() { return Actor<mvx::Bot2>("bot"); }
    mt::Vector3 Origin() { return Bot().GetOrigin(); }
    /// Lets the kind answer one record, and returns what it has made of it.
    BotControlRecord Think(BotControlRecord record = {}) {
        // Think answers by changing the record in place. As the parameter is a copy, a test can
        // pass just the fields it cares about and read the answer from the result.
        Bot().GetMonster()->Think(record);
        return record;
    }
    std::string Events() { return Eval<std::string>("events()"); }
};

TEST_F(Kinds, EachSavesItsOwnNumberOfBytes) {
    for (const auto& [type, size] : SAVED_SIZES) {
        Run("spawn('" + type + "', 'walker')");
        mvx::MvxBotTree* kind = Bot().GetMonster()->GetFirstChild();
        // The kind's own part is the last child of the monster's brain, behind the parts that come
        // before it. Should something be added after it, this loop would measure that instead.
        while (kind->GetNext())
            kind = kind->GetNext();
        io::MemRawBuffer buffer;
        io::MemArchive archive("kind", io::MemArchive::Mode::WRITING, &buffer);
        // Serializes this one part and not the whole monster, so the size stands for what the kind
        // itself adds: 0 for a butcher, 20 for a devil.
        kind->BinarySerialize(archive);
        EXPECT_EQ(buffer.GetSize(), size) << type;
    }
    // No value is compared here. The run fails if the script raises an error or if the level does
    // not load, with 0.2 s of play before and after.
    Run("level.wait(0.2); reload(); level.wait(0.2)");
}

TEST_F(Kinds, EachSwitchesItsOwnFlagsOfTheAI) {
    for (const auto& [type, expected] : FLAGS_OF_THE_AI) {
        Run("spawn('" + type + "', 'walker')");
        // Encirclement starts off, so it is written down when it is on. The other flags start on
        // and are written down when they are off.
        std::string switched = Bot().GetToAI()->TestBehaviorFlag("Encirclement") ? "+Encirclement" : "";
        // The order of this list is the order in which a row must spell its flags. A worm, with
        // Think and FreezeByRedZone off, gives "-Think-FreezeByRedZone"; the same two flags the
        // other way round would not match.
        for (const std::string flag : {"Think", "Move", "Enemy", "FreezeByRedZone"})
            switched += Bot().GetToAI()->TestBehaviorFlag(flag) ? "" : "-" + flag;
        EXPECT_EQ(switched, expected) << type;
    }
}

// Lua's try makes the scene twice, once for a save at moment 0 and once for three later ones. A
// check leaves the level one second further on, so the waits add up: 0.01 s, then 0.01 + 1 + 0.3 =
// 1.31 s, then 1.31 + 1 + 2.5 = 4.81 s after the start. A failure names the wait and not that sum.
// Actors have to be made through place, or try would not delete them before the next round. An
// empty string means that both comparisons held at each moment.
TEST_F(Kinds, EachGoesOnAfterLoadingAsItWouldHave) {
    // A save after the play that follows a load must be the save after the same play without one, byte for
    // byte; and a save taken at once after a load must be the save that was loaded. Each scene is tried at a
    // few moments after it is made: before its first frame, after it, on the way to the hero and once there.
    Run(R"(
        console.set("Bat_InitiallyInactive", 0)
        -- These are not saved: a loaded nestling pauses again, and a body's watch for being stuck starts anew.
        console.set("nestling_pause", 0)
        console.set("bot2_body_stuck_time", 100000)
        for name, file in pairs{brute = {armed = true, height = 1.8}, climber = {height = 0.4, radius = 0.3, climbs = true},
                                crawler = {armed = true, height = 0.5, radius = 0.3, model = "small"},
                                flyer = {armed = true, height = 0.6, flies = true}} do
            level.bot_file(name, file)
        end
        files = {spider = "climber", head = "crawler", worm = "crawler", bomb = "crawler", neoshark = "flyer",
                 fireball = "flyer", bat = "flyer", flying_ass = "flyer"}
        names = {}
        function place(class, name, properties)
            properties.uniqueName, names[#names + 1] = name, name
            return level.spawn(class, properties)
        end
        function release(type, name, x)
            local monster = place("Bot2", name, {botType = type, botFilename = files[type] or "brute",
                                                 origin = {x = x, y = files[type] == "flyer" and 2 or 0, z = 4},
                                                 angles = {yaw = 30}})
            monster:SetBotParamF("FlyRadius", 8)
        end
        local function first_difference(a, b)
            local SEAL = 12  -- its checksum differs wherever the rest does
            for i = SEAL + 1, math.max(#a, #b) do
                if a:byte(i) ~= b:byte(i) then return ("byte %d of %d"):format(i, #a) end
            end
        end
        function check(seconds)
            local saved = level.save()
            level.wait(seconds)
            local expected = level.save()
            assert(level.load(saved))
            local again = level.save()
            if again ~= saved then return "a save at once after a load differs at " .. first_difference(saved, again) end
            level.wait(seconds)
            local played = level.save()
            if played ~= expected then return "the play after a load differs at " .. first_difference(expected, played) end
            return ""
        end
        function try(scene)
            local failures = {}
            for _, moments in ipairs{{0}, {0.01, 0.3, 2.5}} do
                place("Player2", "hero", {botFilename = "hero", origin = {x = 3, z = 16}})
                scene()
                for _, moment in ipairs(moments) do
                    if moment > 0 then level.wait(moment) end
                    local failure = check(1)
                    if failure ~= "" then
                        failures[#failures + 1] = ("%.2f s in: %s"):format(moment, failure)
                    end
                end
                for _, name in ipairs(names) do level.delete(level.find(name)) end
                names = {}
                level.wait(0)
            end
            return table.concat(failures, "; ")
        end
    )");
    // A chancellor has no rail path here: the smoother by which it rides one is not saved.
    for (const std::string& type : GetOneNameOfEachKind())
        EXPECT_EQ(Eval<std::string>("try(function() release('" + type + "', 'bot', 3) end)"), "") << type;

    // A bat stays out of the crowd: its timer for looking ahead is not saved either, and a crowd is in its way.
    EXPECT_EQ(Eval<std::string>(R"(try(function()
        for i, type in ipairs{"butcher", "head", "flying_ass", "hellsandman", "fireball", "bone"} do
            release(type, type, i * 2 - 4)
        end
        place("sensor", "sensor", {origin = {x = 3, z = 5}, scale = {x = 4, y = 2, z = 1}})
        place("Crate", "crate", {origin = {x = 5, y = 3, z = 6}})
        for i = 1, 5 do
            level.spawn("Bullet", {origin = {x = 3, y = 1, z = 7}, angles = {yaw = 170 + 5 * i}, speed = 20,
                                   startTime = level.time() / 1000, liveTime = 2, mass = 0.1, damage = 1,
                                   issuer = level.find("hero")})
        end
    end))"),
              "")
        << "a crowd";

    // A worm whose script table keeps what it hears, and whose bury (from 1.1 s to 1.6 s) is under way at the save
    // 1.31 s in.
    EXPECT_EQ(Eval<std::string>(R"(try(function()
        CreatureClasses.Teller = {OnSpecial = function(self, text) self.heard = (self.heard or "") .. text end}
        place("Bot2", "bot", {botType = "worm", botFilename = "crawler", luaSubclassName = "Teller", origin = {x = 3}})
            :SetBotParamF("MaxWalkDistance", 2.2)
    end))"),
              "")
        << "a worm that buries itself";
}

// The four walls have their inner faces at 1.5 from the origin and leave a shaft 3 wide, so the
// spider soon meets one whichever way it goes.
TEST_F(Kinds, TheSpiderGoesFromFloorToWall) {
    Run(R"(
        for side = -1, 1, 2 do
            wall({x = side * 2, y = 5}, {x = 1, y = 10, z = 5})
            wall({z = side * 2, y = 5}, {x = 5, y = 10, z = 1})
        end
        level.bot_file("spider", {radius = 0.2, height = 0.3, climbs = true})
        console.set("spider_visualize", 1)
        spawn("spider", "spider")
        wait_for(10, function() return bot.origin.y > 1 end)
    )");
    // On the floor the body's up vector has a y of 1. On an upright wall it lies flat, so y is 0:
    // the body has turned with the surface and has not merely been lifted.
    EXPECT_NEAR(Bot().GetMonster()->GetBody()->GetUpVector().y, 0, 0.01);
    // With spider_visualize on, the spider is expected to add two lines to the newest debug
    // context.
    EXPECT_EQ(dbg::GetDebugDevice().GetContexts().back()->lines.size(), 2u);
}

TEST_F(Kinds, TheSpiderRunsFromAnEnemyNearBy) {
    Run(R"(
        level.bot_file("spider", {radius = 0.2, height = 0.3, climbs = true})
        spawn_hero({z = 1})
        spawn("spider", "spider")
        level.wait(0.9)
    )");
    // The hero stands at z = 1, so running away leads towards negative z, here between 0.75 and
    // 1.05 in 0.9 s.
    EXPECT_NEAR(Origin().z, -0.9, 0.15);
}

// The ceiling's underside is at y = 4 and the body is 0.4 high, so an origin above 3.4 means that
// it hangs there, and one below that it has let go. The hero at z = 20 is far enough off that it
// must travel along the ceiling first.
TEST_F(Kinds, TheHeadCrackerReachesTheCeilingDropsAndGetsOntoTheFace) {
    Run(R"(
        wall({y = 4.5}, {x = 200, y = 1, z = 200})
        spawn_hero({z = 20})
        spawn("head", "small")
        bot:SetBotParamF("HeadCrackerCeilingJumpDelay", 1)
        wait_for(5, function() return bot.origin.y > 3.4 end)
        wait_for(10, function() return bot.origin.y < 3.4 end)
        assert(math.abs(bot.origin.z - 19.5) < 0.1, "it holds on until it is over its enemy, not " .. bot.origin.z)
        wait_to_hear(15, "OnFace")
        reload()
        level.wait(0.1)
    )");
    // heard is a plain Lua global that a load does not reset, so this covers the time before and
    // after the reload. A second HeadCrackerOnFace here would mean that loading had started the
    // grip anew.
    EXPECT_EQ(Events(), "HeadCrackerJumpOnCeil HeadCrackerJumpOnHead HeadCrackerOnHead HeadCrackerOnFace");
    EXPECT_NEAR(Eval<float>("distance(bot.origin, level.camera().position)"), 0.5, 0.01);

    // The box reaches from 0.35 to 0.55 above the origin and so cuts into the top of the 0.4 high
    // body. Something solid in its place makes the head cracker ask for its own end.
    Run(R"(wall({x = bot.origin.x, y = bot.origin.y + 0.45, z = bot.origin.z}, {x = 0.2, y = 0.2, z = 0.2})
           wait_to_hear(0.1, "HeadCrackerNeedToDie"))");
}

// The beam hangs from the ceiling down to y = 3 and reaches from z = 10 to z = 11. The hero is at
// z = 30, so a drop near z = 10 cannot be the one onto its head.
TEST_F(Kinds, TheHeadCrackerDropsOffTheCeilingAtABeam) {
    Run(R"(
        wall({y = 4.5}, {x = 200, y = 1, z = 200})
        wall({y = 3.5, z = 10.5}, {x = 200, y = 1, z = 1})
        spawn_hero({z = 30})
        spawn("head", "small")
        bot:SetBotParamF("HeadCrackerCeilingJumpDelay", 1)
        bot:SetBotParamF("HeadCrackerCeilingHeight", 3.7)
        wait_for(5, function() return bot.origin.y > 3.4 end)
        wait_for(5, function() return bot.origin.y < 3.2 end)
    )");
    // The beam's near face is at z = 10 and the body's radius is 0.2, so it stops and drops at
    // 9.8, where it touches the beam.
    EXPECT_NEAR(Origin().z, 9.8, 0.1);
}

TEST_F(Kinds, ByDefaultTheHeadCrackerKeepsToTheFloor) {
    Run(R"(
        wall({y = 4.5}, {x = 200, y = 1, z = 200})
        spawn_hero({z = 20})
        spawn("head", "small")
        wait_to_hear(10, "JumpOnHead")
    )");
    // The ceiling is as low as in the tests above, but HeadCrackerCeilingJumpDelay is not set. The
    // exact comparison shows that no HeadCrackerJumpOnCeil came before the jump.
    EXPECT_EQ(Events(), "HeadCrackerJumpOnHead");
}

// The bone lies down for 1.5 s while a butcher is put on the same spot. The reload comes 0.5 s
// into that time, so the rest of it must be carried over by the save.
TEST_F(Kinds, TheBoneFallsAndRisesOnceThereIsRoom) {
    Run(R"(
        spawn("bone", "walker", {x = 3})
        level.wait(0.1)
        assert(bot:SetBotParamF("RagMode", 1.5))
        level.spawn("Bot2", {botType = "butcher", botFilename = "walker", origin = {x = 3}, uniqueName = "blocker"})
        level.wait(0.5)
        reload()
        level.wait(0.95)
    )");
    // This is 0.5 + 0.95 = 1.45 s after RagMode was set, just before its 1.5 s are over. A timer
    // that started again on loading would be seen at the next step, where the first attempt would
    // be late.
    EXPECT_TRUE(Bot().HasContent(eg::EF_RAG_DOLL));
    EXPECT_EQ(Events(), "");
    // At 1.6 s the first attempt has failed on the blocker, which then goes. At 3.4 s there is
    // still no second attempt, although there is room by now.
    Run("level.wait(0.15); level.delete(level.find('blocker')); level.wait(1.8)");
    EXPECT_EQ(Events(), "RaiseFailed");
    // The next attempt falls between 3.4 and 3.9 s after RagMode was set, so a failed rise is
    // tried again after a pause and not in the next frame.
    Wait(0.5);
    EXPECT_EQ(Events(), "RaiseFailed Raise");
    EXPECT_FALSE(Bot().HasContent(eg::EF_RAG_DOLL));
    EXPECT_LT(mt::Distance(Origin(), {3, 0, 0}), 0.2);
}

// RagMode is given 0.1 s, which is long over while the hero walks from z = -5 to z = 1 through the
// bone at the origin. With bot2_DisableRagRaise on, even the request to rise at once is refused by
// returning false.
TEST_F(Kinds, ALyingBoneIsPassedThroughAndStaysDownWhileRisingIsDisabled) {
    Run(R"(
        spawn("bone", "walker")
        bot:SetBotParamF("RagMode", 0.1)
        console.set("bot2_DisableRagRaise", 1)
        assert(not bot:SetBotParamF("RagMode", 0))
        reload()
        spawn_hero({z = -5})
        input.set{forward = 1}
        wait_for(5, function() return hero.origin.z > 1 end)
    )");
    // Neither Raise nor RaiseFailed may be heard: while rising is disabled, no attempt is made at
    // all.
    EXPECT_EQ(Events(), "");
    EXPECT_LT(Origin().Length(), 0.01);
}

TEST_F(Kinds, ABoneThatGetsANewBrainIsNoLongerARagDoll) {
    // Setting botType builds a new brain even when the type stays "bone", so that case must end
    // the rag doll just as the change to another kind does. The 5 s of RagMode are far from over
    // at that point.
    for (const std::string type : {"bone", "butcher"}) {
        Run("spawn('bone', 'walker'); bot:SetBotParamF('RagMode', 5); level.set(bot, {botType = '" + type + "'})");
        EXPECT_FALSE(Bot().HasContent(eg::EF_RAG_DOLL)) << type;
    }
}

// A yaw of 90 sends the worm along +x, so with a MaxWalkDistance of 3 it ends near x = 3. The
// reload comes after Obstacle, the last event of a bury, and the second that follows must not
// bring another.
TEST_F(Kinds, TheWormBuriesAfterItsWalkAndLoadsBuried) {
    Run(R"(
        spawn("worm", "small", {}, 90)
        bot:SetBotParamF("MaxWalkDistance", 3)
        wait_to_hear(3, "Obstacle")
        reload()
        level.wait(1)
    )");
    EXPECT_EQ(Events(), "WormStartBury WormBuried Obstacle");
    EXPECT_NEAR(Origin().x, 3, 0.1);
    EXPECT_EQ(Eval<std::string>("level.get(bot, 'bodyType')"), "easy");
}

// bury plays the same 2.5 s each time and returns the events with their times, the place and the
// body type as one string. Called without an argument it has no moment to reload at and gives the
// plain run, from which started and buried are read. The equality test for reload_at needs a time
// at which a frame ends, or the run would go by without any reload.
TEST_F(Kinds, AWormSavedAtAnyMomentOfItsBuryEndsItAsItWouldHave) {
    Run(R"(
        local born
        CreatureClasses.Noter.OnSpecial = function(self, text) heard[#heard + 1] = text .. "@" .. level.time() - born end
        CreatureClasses.Noter.OnObstacle = function(self) heard[#heard + 1] = "Obstacle@" .. level.time() - born end
        -- What it has heard, with the times since it was made, and where and as what it lies at the end.
        function bury(reload_at)
            heard = {}
            spawn("worm", "small", {}, 90)
            bot:SetBotParamF("MaxWalkDistance", 3)
            born = level.time()
            repeat
                level.wait(0)
                if level.time() - born == reload_at then reload() end
            until level.time() - born >= 2500
            local told = table.concat({events(), bot.origin.x, bot.origin.z, level.get(bot, "bodyType")}, " ")
            level.delete(bot)
            return told
        end
        plain = bury()
        started, buried = plain:match("WormStartBury@(%d+) WormBuried@(%d+) Obstacle@%d+ ")
        assert(started and plain:find(" easy$"), "a plain bury: " .. plain)
        started, buried = tonumber(started), tonumber(buried)
    )");
    // Makes sure that the bury is long enough for the moments below to be different ones.
    ASSERT_GT(Eval<int>("buried - started"), 400);
    // Frames are 10 ms long, so 10 is one frame, and the middle is rounded down to a whole frame.
    // With started = 1500 and buried = 2000, 3500 // 20 is 175, and times 10 that is 1750.
    const std::pair<const char*, const char*> moments[] = {{"before it starts", "started - 10"},
                                                           {"at its first frame", "started"},
                                                           {"in the middle", "(started + buried) // 20 * 10"},
                                                           {"at its last frame", "buried - 10"},
                                                           {"after it", "buried"}};
    for (const auto& [moment, time] : moments)
        EXPECT_EQ(Eval<std::string>("bury(" + std::string(time) + ")"), Eval<std::string>("plain")) << moment;
}

TEST_F(Kinds, TheWormBuriesForAsLongAsTheAnimationThatItIsGiven) {
    Run(R"(
        level.model("digger", {animations = {down = 0.5, dig = 2}})
        level.bot_file("digger", {radius = 0.2, height = 0.4, model = "digger"})
        spawn("worm", "digger")
        assert(bot:SetBotParamStr("WormBuryAnimation", "dig"))
        bot:SetBotParamF("MaxWalkDistance", 1)
        wait_to_hear(2, "WormStartBury")
        started = level.time()
        wait_to_hear(3, "WormBuried")
    )");
    // The 2 s of "dig" count and not the 0.5 s of "down", which the model also has. The tolerance
    // is two frames.
    EXPECT_NEAR(Eval<int>("level.time() - started"), 2000, 20);
}

TEST_F(Kinds, TheBombGoesOffOnce) {
    // The wall has to come last: each turn deletes the bot, but the wall stays in the level and
    // would stand in the way of a later case.
    const std::pair<const char*, const char*> cases[] = {{"", "Attack Obstacle"},
                                                         {"bot:SetBehaviorRestriction('Move', false)", ""},
                                                         {"wall({z = 2, y = 1}, {x = 9, y = 2, z = 0.2})", "Obstacle"}};
    Run("spawn_hero({z = 4})");
    // The hero is shared by the cases, while heard is emptied for each, so an event that came
    // twice would make the text longer and fail.
    for (const auto& [arrangement, events] : cases) {
        Run("heard = {}; spawn('bomb', 'small');" + std::string(arrangement) + "; level.wait(3); level.delete(bot)");
        EXPECT_EQ(Events(), events) << arrangement;
    }
}

TEST_F(Kinds, ABombExactlyAtItsEnemyHasNoDirection) {
    Run("spawn_hero({}); spawn('bomb', 'small'); level.wait(0)");
    EXPECT_EQ(Events(), "Attack Obstacle");
    // There is no direction between two equal points. A division by the zero distance would give
    // NaN, which compares unequal to everything and would fail here.
    EXPECT_EQ(Eval<mt::Vector3>("aim"), mt::Vector3{});
}

// The devil has 6 s in which it could leap and must still be on the floor on its own side, z > 0.
// After JumpOverPlayer is set it has to rise above 1.8 and come down behind the hero, at z < -0.8.
TEST_F(Kinds, TheDevilLeapsOverItsEnemyOnlyIfToldTo) {
    Run(R"(
        level.bot_file("devil", {jumps = true, ranges = {3, 4, 10}})
        spawn_hero({})
        spawn("devil", "devil", {z = 2.5})
        level.wait(6)
        assert(bot.origin.z > 0 and bot.origin.y < 0.1)
        bot:SetBotParamF("JumpOverPlayer", 3)
        wait_for(2, function() return bot.origin.y > 1.8 end)
        wait_for(3, function() return bot.origin.z < -0.8 end)
    )");
}

// The record asks for an attack with and without a speed. While moving, the devil clears the
// attack request, and with Brave on it leaves it alone.
TEST_F(Kinds, OnlyABraveDevilAttacksOnTheRun) {
    Run("spawn('devil', 'walker')");
    EXPECT_EQ(Think({.attackRequest = 1}).attackRequest, 1);
    EXPECT_EQ(Think({.speedRequest = 1, .attackRequest = 1}).attackRequest, 0);
    Run("bot:SetBehaviorRestriction('Brave', true)");
    EXPECT_EQ(Think({.speedRequest = 1, .attackRequest = 1}).attackRequest, 1);
}

TEST_F(Kinds, ADevilWhoseModelDoesNotBlendStandsWhileItAttacks) {
    // Revision 28 has to stop for the attack and 29 can go on, so the two rows lie on either side
    // of the boundary.
    for (const auto& [revision, speed] : {std::pair{"28", 0}, {"29", 1}}) {
        Run("level.model('devil', {revision = " + std::string(revision) + R"(})
            level.bot_file("devil", {model = "devil"})
            spawn("devil", "devil"))");
        // The modifier stands in for an attack under way. A frame passes before the question, so
        // that the mesh has taken it in.
        Bot().GetMeshModel()->AddAnimModifier(smd::MODIFIER_ATTACK);
        Wait();
        EXPECT_EQ(Think({.speedRequest = 1}).speedRequest, speed) << revision;
    }
}

TEST_F(Kinds, TheSharkHomesInAndStopsToBite) {
    Run(R"(
        spawn_hero({x = 8})
        spawn("neoshark", "small")
        bot:EnterWater(level.spawn("sensor", {scale = {x = 50, y = 5, z = 50}}))
        level.wait(4)
    )");
    EXPECT_NEAR(Eval<float>("distance(bot.origin, hero.origin)"), 2.8, 0.25);
    // The velocity is compared exactly: at biting distance the shark must stand still and not just
    // be slow.
    EXPECT_EQ(Bot().GetVelocity(), mt::Vector3{});
    EXPECT_EQ(Think().attackRequest, 1);
}

// The water's surface is at y = 4. The hero stands on a pillar with its top at y = 6, so the chase
// draws the shark towards an enemy outside the water, and for 400 frames its back may not rise
// more than 0.1 above the surface.
TEST_F(Kinds, TheSharkKeepsToItsWaterAndFloatsWhenDead) {
    Run(R"(
        level.bot_file("shark", {height = 0.6, armed = true})
        local water = level.spawn("sensor", {origin = {y = 2}, scale = {x = 50, y = 2, z = 50}})
        wall({z = 9, y = 3}, {x = 2, y = 6, z = 2})
        spawn_hero({z = 8.2, y = 6})
        spawn("neoshark", "shark", {y = 2, z = 1})
        bot:EnterWater(water)
        for i = 1, 400 do
            level.wait(0)
            assert(bot.origin.y + 0.6 < 4.1, "it left the water")
        end
        assert(distance(bot.origin, {x = 0, y = 2, z = 1}) > 2, "it swims")
        bot.origin = {y = 3}
        bot:SetHealth(0)
        level.wait(3)
    )");
    // The body is 0.6 high and the surface is at 4, so the dead shark comes to rest at 4 - 0.6 =
    // 3.4, with its back level with the water.
    EXPECT_NEAR(Origin().y, 3.4, 0.02);
}

TEST_F(Kinds, TheFireballChasesAndAttacksFromCloseBy) {
    Run("spawn_hero({x = 12}); spawn('fireball', 'small', {y = 2}); wait_to_hear(5, 'Attack')");
    EXPECT_NEAR(Eval<float>("distance(bot.origin, hero.origin)"), 3, 0.1);
}

TEST_F(Kinds, TheFireballFliesOnPastAnEnemyWithoutAModel) {
    Run("spawn_hero({x = 2}); spawn('fireball', 'small', {y = 1})");
    // Leaves the hero in the level but without a mesh, so there is an enemy and yet nothing to aim
    // at.
    Actor<mvx::Creature2>("hero").GetAnimatedMesh().Clear();
    Wait(1);
    // Without this check the test would also pass if the fireball had simply not found an enemy.
    ASSERT_TRUE(Bot().GetToAI()->GetEnemy());
    EXPECT_EQ(Events(), "");
    // It has kept its first course along +z at 4 m/s for one second, and has not turned towards
    // the hero at x = 2.
    EXPECT_LT(mt::Distance(Origin(), {0, 1, 4}), 0.2);
}

TEST_F(Kinds, AStrafeHoldsTheFireballsCourseUntilItIsCancelled) {
    Run(R"(
        spawn_hero({z = 30})
        spawn("fireball", "small", {y = 1})
        level.wait(0.5)
        bot:SetBotParamF("Strafe", 2)
        level.wait(1.9)
    )");
    // At 1.9 s the strafe of 2 s is still on, so the fireball goes sideways at its full speed of
    // 4, though its enemy is straight ahead along z.
    EXPECT_NEAR(Bot().GetVelocity().x, 4, 0.1);
    Run("bot:SetBotParamF('Strafe', 0); level.wait(0.7)");
    EXPECT_GT(Bot().GetVelocity().z, 3.5);
}

TEST_F(Kinds, TheBatSleepsUntilWokenAndDodgesAfterItsShot) {
    Run(R"(
        level.bot_file("bat", {radius = 0.2, height = 0.3, armed = true})
        spawn_hero({z = 9})
        spawn("bat", "bat", {y = 2})
        bot:SetBotParamF("maxAttackRange", 8)
        level.wait(3)
    )");
    // Exact equality: asleep, the bat must not even drift in 3 s, although the hero is near.
    EXPECT_EQ(Origin(), (mt::Vector3{0, 2, 0}));

    Run("bot:SetBehaviorRestriction('Enemy', true); wait_to_hear(20, 'Attack'); level.wait(0.45)");
    const mt::Vector3 toHero = helpers::GetSafeNormal(Origin(), {0, 0, 9});
    EXPECT_NEAR(Bot().GetVelocity().Length(), 4, 0.5);
    // The cosine between its course and the way to the hero is below 0.5, so it flies more than 60
    // degrees off the straight line.
    EXPECT_LT(mt::Dot(Bot().GetVelocity().Normalized(), toHero), 0.5);
}

// The wall starts at x = 0.75 on one side, so the free side is -x. Later the hero stands on a
// block with its top at y = 10, and the bat must first go straight up although the hero is also
// far off to the side.
TEST_F(Kinds, TheBatStrafesToTheFirstFreeSideAndClimbsToAnEnemyAbove) {
    Run(R"(
        console.set("Bat_InitiallyInactive", 0)
        wall({x = 1, y = 1}, {x = 0.5, y = 2, z = 9})
        spawn("bat", "small", {y = 1})
        bot:SetBotParamF("Strafe", 2)
        level.wait(0.5)
    )");
    EXPECT_LT(mt::Distance(Bot().GetVelocity(), {-4, 0, 0}), 0.1);
    Run("wall({x = -20, y = 9.5}, {x = 1, y = 1, z = 1}); spawn_hero({x = -20, y = 10}); level.wait(0.6)");
    EXPECT_LT(mt::Distance(Bot().GetVelocity(), {0, 4, 0}), 0.1);
}

TEST_F(Kinds, WaterKillsTheBat) {
    // Replacing OnApplyDamage catches the blow itself, so the test can look at its amount and type
    // instead of at a dead bat. The bat has not been woken, so sleep does not keep the water from
    // hurting it.
    Run(R"(
        spawn("bat", "small", {y = 2})
        function bot:OnApplyDamage(damage) blow = damage end
        bot:EnterWater(level.spawn("sensor", {}))
        level.wait(0)
        assert(blow.f_amount == 1000000 and blow.u_type == 1)
    )");
}

// A pass ends when the bot leaves the circle of radius 2 around the hero, measured on the ground:
// 2 squared is 4. If the 3000 frames end inside the circle, the bot is let out to beyond 4.5 and
// that last pass is counted too, since its attack has been heard already.
TEST_F(Kinds, TheFlyingAssAttacksOnceInEachPass) {
    Run(R"(
        spawn_hero({})
        spawn("flying_ass", "small", {y = 3, x = 8})
        bot:SetBotParamF("FlyRadius", 8)
        passes, near = 0, false
        for i = 1, 3000 do
            level.wait(0)
            local was = near
            near = bot.origin.x ^ 2 + bot.origin.z ^ 2 < 4
            if was and not near then passes = passes + 1 end
        end
        wait_for(5, function() return bot.origin.x ^ 2 + bot.origin.z ^ 2 > 4.5 end)
        if near then passes = passes + 1 end
    )");
    EXPECT_GE(Eval<int>("passes"), 2);
    // Counts everything that was heard, so a second attack in a pass fails, and so does a pass
    // without one.
    EXPECT_EQ(Eval<int>("#heard"), Eval<int>("passes"));
}

TEST_F(Kinds, TheFlyingAssWandersWithinItsBandOfAltitudes) {
    Run(R"(
        spawn_hero({z = 90})
        spawn("flying_ass", "small", {y = 10})
        for name, value in pairs{FlyAltitudeBase = 10, FlyAltitudeRange = 4, FlyRadius = 5} do
            assert(bot:SetBotParamF(name, value))
        end
        farthest = 0
        while level.time() < 30000 do
            level.wait(0.1)
            farthest = math.max(farthest, math.abs(bot.origin.y - 10))
        end
    )");
    // The base is 10 and the range 4, so it may stray by 4 from y = 10, with 0.1 to spare. The
    // lower bound shows that it does change its altitude.
    EXPECT_THAT(Eval<float>("farthest"), testing::AllOf(testing::Gt(0.5f), testing::Lt(4.1f)));
}

// A FlyRadius of 0 is the case in which a turn has no radius to divide by. The bot must still move
// at its usual pace, about 0.4 in 0.2 s, and at a hundredfold speed its position must hold no
// infinity or NaN.
TEST_F(Kinds, TheFlyingAssSurvivesNumbersThatRunAway) {
    Run(R"(
        spawn_hero({})
        spawn("flying_ass", "small", {y = 3, x = 8})
        bot:SetBotParamF("FlyRadius", 0)
        level.wait(0.2)
    )");
    EXPECT_NEAR(Eval<float>("distance(bot.origin, {x = 8, y = 3, z = 0})"), 0.4, 0.05);
    Run("console.set('bot2_freezezone', -1); console.set('bot2_speed', 100); level.wait(1)");
    EXPECT_TRUE(Origin().IsFinite());
}

// The order is the point: the body is at rest when the radius is set and gets its velocity
// afterwards. Were a turn worked out from the resting body, the course would bend away from {0, 0,
// 2}.
TEST_F(Kinds, AFlyRadiusGivenAtRestMakesNoTurn) {
    Run(R"(
        spawn_hero({})
        spawn("flying_ass", "small", {y = 3, x = 8})
    )");
    for (const char* radius : {"0", "8"}) {
        Bot().GetMonster()->MoveBody({});
        Run("bot:SetBotParamF('FlyRadius', " + std::string(radius) + ")");
        Bot().GetMonster()->MoveBody({0, 0, 2});
        Wait(0.2);
        EXPECT_LT(mt::Distance(Bot().GetVelocity(), {0, 0, 2}), 0.001) << radius;
    }
}

// The loop is a rectangle from x = 20 to 26 and z = 0 to 6, and "nowhere" must be reported and
// skipped without breaking it. After the reload no frame may move the bot by 0.04 or more, so it
// goes on from its place on the rail and does not leap to catch up. reload renews just the bot, so
// the hero is then found by its name.
TEST_F(Kinds, TheChancellorRidesItsLoopAlsoAfterLoadingAndHaltsNearItsEnemy) {
    Run(R"(
        local corners = {a = {x = 20}, b = {x = 26}, c = {x = 26, z = 6}, d = {x = 20, z = 6}}
        for name, corner in pairs(corners) do level.waypoint(name, corner) end
        spawn_hero({})
        spawn("chancellor", "walker", {x = 20})
        bot:SetBotParamStr("CyclePath", "a b nowhere c d")
        function reach(x, z) wait_for(5, function() return distance(bot.origin, {x = x, y = 0, z = z}) < 0.8 end) end
        reach(26, 0)
        reach(26, 6)
        reload()
        for i = 1, 50 do
            local before = bot.origin
            level.wait(0)
            assert(distance(before, bot.origin) < 0.04, "it bolts")
        end
        reach(20, 6)
        reach(20, 0)
        level.find("Player2_1").origin = {x = 15}
        level.wait(0.1)
    )");
    EXPECT_EQ(TakeErrors(), "MvxMonster: WayPoint [nowhere] not found.\n");
    EXPECT_EQ(Bot().GetVelocity(), mt::Vector3{});
}

// From the hero at x = 0 the far side at x = 100 is out of range, and from x = 30 it is 70 away
// and within it. One round is 2 * (40 + 6) = 92 long, and the 50 s of the second ride must take
// the bot to both ends.
TEST_F(Kinds, AFrozenChancellorStaysByItsLoopAndRidesOnWhenItsEnemyComesBack) {
    Run(R"(
        -- The far side of the loop lies beyond 80 m, where the AI freezes bots.
        local corners = {a = {x = 60}, b = {x = 100}, c = {x = 100, z = 6}, d = {x = 60, z = 6}}
        for name, corner in pairs(corners) do level.waypoint(name, corner) end
        spawn_hero({})
        spawn("chancellor", "walker", {x = 60})
        bot:SetBotParamStr("CyclePath", "a b c d")
        wait_for(15, function() return bot.origin.x > 80 end)
        function ride(seconds)
            local least, most = bot.origin.x, bot.origin.x
            for i = 1, seconds * 10 do
                level.wait(0.1)
                local at = bot.origin
                assert(at.x > 55 and at.x < 105 and at.z > -3 and at.z < 9, "it left its loop")
                least, most = math.min(least, at.x), math.max(most, at.x)
            end
            return least, most
        end
        frozen_least, frozen_most = ride(20)
        hero.origin = {x = 30}
        ride_least, ride_most = ride(50)
    )");
    // Frozen for 20 s it stays within 1 of one place, so it does not go on along the path while
    // the AI holds it.
    EXPECT_LT(Eval<float>("frozen_most - frozen_least"), 1);
    EXPECT_GT(Eval<float>("ride_most"), 98);
    EXPECT_LT(Eval<float>("ride_least"), 62);
}

TEST_F(Kinds, AFarWormThatItsScriptLetsFreezeHaltsToo) {
    // A worm starts with FreezeByRedZone off, so at 100 from the hero it goes on where others
    // halt. Once the script switches the flag on, it has to stand for the whole 10 s.
    Run(R"(
        spawn_hero({})
        bot = level.spawn("Bot2", {botType = "worm", bodyType = "easy", botFilename = "walker", origin = {x = 100}})
        level.wait(0.5)
        bot:SetBehaviorRestriction("FreezeByRedZone", true)
        start = bot.origin
        level.wait(10)
    )");
    EXPECT_LT(Eval<float>("distance(start, bot.origin)"), 0.1);
}

TEST_F(Kinds, ARailPathWrapsBothWaysAndChecksWhatItLoads) {
    Run("level.waypoint('a', {x = 1}); level.waypoint('b', {x = 11}); spawn('chancellor', 'walker')");
    mvx::CRailPath path;
    path.LoadWayPoints("a", *Bot().GetToAI());
    // A single waypoint makes no path. The error is reported, and the position is then the zero
    // vector and not the place of "a".
    EXPECT_EQ(TakeErrors(), "MvxMonster: Path must contain more then 1 point.\n");
    EXPECT_EQ(path.GetPosition(1, 0), mt::Vector3{});

    path.LoadWayPoints("a, b", *Bot().GetToAI());
    EXPECT_NEAR(path.GetPosition(1, 0).x, 1, 0.1);
    // The round from x = 1 to x = 11 and back is 20 long. 24 s at speed 1 lead 24 along it, which
    // wraps to 4 and so to x = 5.
    EXPECT_NEAR(path.GetPosition(1, 24000).x, 5, 0.1);
    // The path goes on from the last call, so just the 6 s since 24000 count. Going back 6 from 4
    // gives -2, which wraps to 18, and that is x = 11 - 8 = 3 on the way back.
    EXPECT_NEAR(path.GetPosition(-1, 30000).x, 3, 0.1);

    io::MemRawBuffer saved, damaged;
    io::MemArchive writer("path", io::MemArchive::Mode::WRITING, &saved);
    path.BinarySerialize(writer);
    // Replaces the last 5 bytes with 5 others, the literal's closing zero being the fifth. The
    // length stays the same, so the reader must refuse the content and cannot just run out of
    // data.
    damaged.Append(saved.GetData(), saved.GetSize() - 5);
    damaged.Append("\2\0\0\0", 5);
    io::MemArchive reader("path", io::MemArchive::Mode::READING, &damaged);
    EXPECT_THROW(path.BinarySerialize(reader), readError);
}

// The pen is 5 wide, so at its speed of 2 the shadow meets several walls in 1000 frames, or 10 s.
// Adding up the steps frame by frame gives 20 only if it loses no time at the walls.
TEST_F(Kinds, TheShadowBouncesOffWallsAtItsSpeed) {
    Run(R"(
        for side = -1, 1, 2 do
            wall({x = side * 3, y = 1}, {x = 1, y = 2, z = 7})
            wall({z = side * 3, y = 1}, {x = 7, y = 2, z = 1})
        end
        spawn("shadow", "small")
        travelled = 0
        for i = 1, 1000 do
            local before = bot.origin
            level.wait(0)
            travelled = travelled + distance(before, bot.origin)
        end
    )");
    EXPECT_NEAR(Eval<float>("travelled"), 20, 1.5);
    EXPECT_LT(Origin().y, 0.1);
}

TEST_F(Kinds, TheShadowClosesInOnAnEnemyNearByAndStandsToAttack) {
    Run("spawn('shadow', 'small'); level.wait(0)");
    // There is no enemy yet, so it asks for no attack. The same question after the hero has come
    // must be answered with 1.
    EXPECT_EQ(Think().attackRequest, 0);
    Run("spawn_hero({x = 6}); level.wait(3)");
    EXPECT_NEAR(Eval<float>("distance(bot.origin, hero.origin)"), 1.45, 0.1);
    EXPECT_EQ(Think().attackRequest, 1);
}

TEST_F(Kinds, TheRedDevilsShadowFadesWithEachChangeAndStopsWhenStuck) {
    Run(R"(
        spawn_hero({x = -30})
        spawn("reddevilshadow", "walker")
        level.wait(0.05)
        bot:SetBotParamF("ToShadow", -1)
        level.wait(0.25)
    )");
    // The reference follows the model's look, so the checks below read the present state without
    // fetching it again. That holds as long as the bot and its mesh are not replaced.
    const auto& shadow = headless::Model::Of(Bot().GetAnimatedMesh())->GetLook().shadow;
    EXPECT_TRUE(shadow.enabled);
    // Changing into a shadow takes fade from 1 to 0 within the 1 s that was given, so 0.75 is left
    // after 0.25 s. The tolerance is one frame's share.
    EXPECT_NEAR(shadow.fade, 0.75, 0.011);
    // The hero is at x = -30, and as +x is a yaw of 90, -x is 270.
    EXPECT_NEAR(shadow.yaw, 270, 0.01);

    // The barrier's near face is at x = -2.5. Four seconds against it make the shadow stop for
    // good, so it stays on this side even when the way is free for another 0.5 s.
    Run("local barrier = level.box{center = {x = -3, y = 1}, size = {x = 1, y = 2, z = 9}}"
        "level.wait(4); level.delete(barrier); level.wait(0.5)");
    EXPECT_GT(Origin().x, -2.5);

    Run("bot:SetBotParamF('ToShadow', 1); level.wait(0.25)");
    // The way back runs from 0 up to 1, so the same 0.25 s now give 0.25. After 1.05 s it is
    // complete and the shadow is switched off.
    EXPECT_NEAR(shadow.fade, 0.25, 0.011);
    Wait(0.8);
    EXPECT_FALSE(shadow.enabled);
}

TEST_F(Kinds, TheRedDevilSlidesAsAShadowAndComesBack) {
    Run(R"(
        spawn_hero({z = 30})
        spawn("reddevilshadow", "walker")
        level.wait(0.05)
        bot:SetBotParamF("ToShadow", -1)
        level.wait(0.5)
        start = bot.origin.z
        level.wait(0.45)
        assert(math.abs(bot.origin.z - start) < 0.01, "it stands while it changes")
        level.wait(1.05)
    )");
    // The change takes the first second, in which it stands. Of the 2 s in all, one is left for
    // sliding, and at a speed of 4 that makes 4.
    EXPECT_NEAR(Origin().z - Eval<float>("start"), 4, 0.2);
    EXPECT_FALSE(Bot().GetToAI()->TestBehaviorFlag("Move"));
    Run("bot:SetBotParamF('ToShadow', 0); level.wait(0)");
    EXPECT_TRUE(Bot().GetToAI()->TestBehaviorFlag("Move"));
}

TEST_F(Kinds, TheRedDevilsSlideIsNotJudgedForTwoSecondsHoweverLongItWalked) {
    // The change is given 2 s here, and the slide is measured over the 2 s after it: 8 at a speed
    // of 4 on an open floor, and at most 1 before the wall, whose near face is 1 ahead. The 4300
    // ms are 2000 for the change, 2000 in which the slide is not judged, and 300 more until it
    // counts as stuck.
    const struct {
        const char* what;
        const char* ahead;  ///< Lua, with `at` where the devil changes.
        float leastSlid;    ///< In the first two seconds as a shadow.
        float mostSlid;
        int stuckAfter;  ///< Milliseconds after "ToShadow"; -1: not in the first three seconds of its slide.
    } cases[] = {
        {"an open floor", "", 7.8f, 8.2f, -1},
        {"a wall", "wall({x = at.x, y = 1, z = at.z + 1.5}, {x = 4, y = 2, z = 1})", 0, 1, 4300},
    };
    // The wall is not removed between the turns, so its row must stay the last.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Makes a new pair for each row, as the last devil is still a shadow. The second of
        // walking comes first on purpose: its progress must not count when the slide is judged.
        Run(R"(
            if bot then level.delete(bot); level.delete(hero) end
            spawn_hero({z = 30})
            spawn("reddevilshadow", "walker")
            level.wait(1)
            at = bot.origin
            assert(at.z > 1, "it walks")
        )");
        Run(row.ahead);
        // Keeps the time of the first OnStuck and ignores later calls. It stays nil if there is
        // none, which is then read as -1.
        Run(R"(
            stuck, asked = nil, level.time()
            function bot:OnStuck() stuck = stuck or level.time() - asked end
            bot:SetBotParamF("ToShadow", -2)
            level.wait(2)
            start = bot.origin.z
            level.wait(2)
            slid = bot.origin.z - start
            level.wait(1)
        )");
        const float slid = Eval<float>("slid");
        EXPECT_GE(slid, row.leastSlid);
        EXPECT_LE(slid, row.mostSlid);
        EXPECT_NEAR(Eval<int>("stuck or -1"), row.stuckAfter, 10);
    }
}

TEST_F(Kinds, TheNestlingWaitsBeforeItWalks) {
    Run("spawn_hero({z = 20}); spawn('nestling', 'walker', {}, 90); level.wait(0.95)");
    EXPECT_LT(Origin().Length(), 0.01);
    // The hero is along +z, but the nestling still faces +x as it was made, so during the pause it
    // does not turn either.
    EXPECT_NEAR(Bot().GetMeshModel()->GetModelMatrix().GetForward().x, 1, 0.01);
    Wait(1);
    EXPECT_GT(Origin().z, 1);
}

TEST_F(Kinds, TheHellSandManWalksOnAndAttacksInPassing) {
    Run(R"(
        level.bot_file("sand", {braking = 0, armed = true})
        spawn_hero({x = 8, z = 3})
        spawn("hellsandman", "sand", {}, 90)
        bot:SetAttackPause(0)
        level.wait(5)
    )");
    // At a speed of 2 it covers 10 in 5 s along its first course, past the hero at x = 8, z = 3,
    // without slowing down or turning for the attack.
    EXPECT_LT(mt::Distance(Origin(), {10, 0, 0}), 0.1);
    EXPECT_THAT(Events(), testing::StartsWith("Attack"));
}

}  // namespace
