/*
 * Drives a level through Lua snippets and checks when the handlers of actors run, how frames and
 * the clock advance, and what a saved level gives back. Handlers add notes to a Lua list, and the
 * tests compare the joined notes with an expected text, so the order of calls is itself under
 * test. The tests on saves start from the same two actors, then change or damage something and
 * load. Restart() is followed by DefineHelpers() before a load, because the saved actors use the
 * script class that is defined there.
 */
#include "headless/kernel/entities.h"

#include "binding/archive.h"
#include "binding/math/random.h"
#include "engine/runtime/system.h"
#include "headless/kernel/clock.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/save_game.h"
#include "tests/support/game.h"
#include "tests/support/probe.h"
#include "tests/support/regex.h"

namespace {

using testing::HasSubstr;

/// `spawn(name, parent)` makes a probe that notes the calls it gets; `told()` answers those since it was last asked.
class Entities : public Game {
protected:
    Entities() { DefineHelpers(); }

    // Separate from the constructor so that a test can run it again after Restart(), when the
    // script class Noted has to exist before actors of that class are loaded.
    void DefineHelpers() {
        Run(R"(
            local notes = {}
            function note(text) notes[#notes + 1] = text end
            function told()
                local text = table.concat(notes, " ")
                notes = {}
                return text
            end
            ActorClasses.Noted = {}
            for _, call in ipairs{"Heavy", "Light", "Create", "Loaded", "Delete"} do
                ActorClasses.Noted["On" .. call] = function(self) note(self.uniqueName .. "." .. call) end
            end
            function spawn(name, parent)
                return level.spawn("Probe", {uniqueName = name, luaSubclassName = "Noted"}, parent)
            end
        )");
    }
    // Asks told() once beforehand to throw away older notes, such as those from spawning actors in
    // an earlier Run(), so the answer holds just what this script caused.
    std::string Told(const std::string& script) {
        Run("told(); " + script);
        return Eval<std::string>("told()");
    }
};

// The 'next' noted after each change proves the timing: a handler that was put off would show up
// behind it. A changed count causes only a light update, a changed model a heavy one followed by a
// light one, and level.set() with both still causes just one of each.
TEST_F(Entities, FromTheLevelScriptAChangeTakesEffectAtOnce) {
    EXPECT_EQ(Told("a = spawn('a')"), "a.Heavy a.Light a.Create");
    EXPECT_EQ(Told("a.count = 1; note('next')"), "a.Light next");
    EXPECT_EQ(Told("a.model = 'cube'; note('next')"), "a.Heavy a.Light next");
    EXPECT_EQ(Told("level.set(a, {count = 2, model = 'ball'}); note('next')"), "a.Heavy a.Light next");
    EXPECT_EQ(Told("level.delete(a); note('next')"), "a.Delete next");
}

TEST_F(Entities, FromAHandlerWhatCouldHarmRunningCodeIsPutOff) {
    // Notes before "end" came while the handler was still running, later ones after it had
    // returned. An actor's own light update waits, and two changes merge into one; another actor's
    // light update runs at once, but its heavy one waits. A deletion is visible to level.exists()
    // immediately, though OnDelete comes later, and it cancels the heavy update that was still
    // waiting.
    const std::pair<std::string, const char*> cases[] = {
        {"a.count = 1; a.count = 2", "end a.Light"},
        {"b.count = 1", "b.Light end"},
        {"b.model = 'cube'", "end b.Heavy b.Light"},
        {"spawn('c')", "c.Heavy c.Light c.Create end"},
        {"b.model = 'cube'; level.delete(b); assert(not level.exists(b))", "end b.Delete"},
        {"level.delete(a)", "end a.Delete"},
    };
    for (const auto& [body, expected] : cases) {
        // The handler removes itself first, so it acts in one frame only and cannot disturb the
        // following cases, whose actors are spawned anew under the same names.
        Run("a, b = spawn('a'), spawn('b'); function a:OnTick() self.OnTick = nil; " + body + "; note('end') end");
        EXPECT_EQ(Told("level.wait(0)"), expected) << body;
    }
}

TEST_F(Entities, NeitherTheDoomedNorTheNewAreTickedInThatFrame) {
    Run(R"(
        local function tick(self) note(self.uniqueName .. ".Tick") end
        local a, b = spawn("a"), spawn("b")
        b.OnTick = tick
        function a:OnTick()
            self.OnTick = nil
            level.delete(b)
            assert(level.find("b") == nil)
            for i = 1, 100 do level.spawn("Probe") end
            level.spawn("Probe", {uniqueName = "c"}).OnTick = tick
        end
    )");
    EXPECT_EQ(Told("level.wait(0)"), "b.Delete");
    EXPECT_EQ(Told("level.wait(0)"), "c.Tick");
}

TEST_F(Entities, ChildrenGoWithTheirParentAndBeforeIt) {
    // The handler set on `c` replaces the noting one, so "a.whole" stands where "c.Delete" would.
    // It can still read the name of `a`, which shows that the parent outlives its children's
    // handlers.
    Run(R"(
        a = spawn("a"); b = spawn("b", a); c = spawn("c", b)
        function c:OnDelete() note(a.uniqueName .. ".whole"); late = level.spawn("Probe", {}, a) end
    )");
    EXPECT_EQ(Told("level.delete(a)"), "a.whole b.Delete a.Delete");
    // A field of a deleted actor reads as nil. `late`, which was spawned under `a` in the middle
    // of the deletion, must be gone as well.
    Run("assert(c.count == nil and late.count == nil)");
}

TEST_F(Entities, AHelperIsItsOwnersToDestroyAndTakesItsChildrenAlong) {
    // The test owns this probe, not the level. Scripts can find it by name and give it children,
    // but level.delete() refuses it; only the reset() below ends it, and `rider` with it.
    auto helper = std::make_unique<Probe>();
    helper->SetName("part");
    EXPECT_THAT(ErrorOf("part = level.find('part'); level.delete(part)"), HasSubstr("part of something else"));
    Run("rider = spawn('rider', part)");
    helper.reset();
    EXPECT_EQ(Told("assert(not level.exists(part))"), "rider.Delete");
}

TEST_F(Entities, WorkThatFeedsItselfDoesNotStopTheFrames) {
    // OnLight changes the count, which asks for another light update, and so on without end. Since
    // that work is spread over frames, the waits still return: two frames of 10 ms and one more
    // make 30.
    Run(R"(
        local a = spawn("a")
        function a:OnLight() self.count = self.count + 1 end
        a.count = 0
        level.wait(0.02)
        local reached = a.count
        level.wait(0)
        assert(level.time() == 30 and a.count > reached)
    )");
}

TEST_F(Entities, AWaitRunsWholeFramesAndAtLeastOne) {
    // The times add up in frames of 10 ms. Zero and negative waits still take one frame (10, 20),
    // 0.07 takes seven (90), and 0.011 is rounded up to two (110).
    for (const auto& [seconds, time] : {std::pair{"0", 10u}, {"-5", 20u}, {"0.07", 90u}, {"0.011", 110u}}) {
        Run(std::string("level.wait(") + seconds + ")");
        EXPECT_EQ(Eval<u32>("level.time()"), time) << seconds;
    }
    // Five milliseconds before the 32-bit clock wraps: two frames later it reads 20 - 5 = 15, and
    // the wait must end despite the smaller number.
    headless::SetClock(0xFFFFFFFB);
    Wait(0.02);
    EXPECT_EQ(Sys_GetTime(), 15u);
}

TEST_F(Entities, WritingACreaturesOriginOrAnglesMovesIt) {
    // The wait after the writes matters: the body is simulated for ten frames, and would pull the
    // hero back if only the actor had been moved.
    Run(R"(
        level.box{center = {y = -0.5}, size = {x = 60, y = 1, z = 60}}
        level.bot_file("hero", {})
        local hero = level.spawn("Player2", {botFilename = "hero"})
        hero.origin = {x = 10}
        hero.angles = {yaw = 90}
        level.wait(0.1)
        assert(math.abs(hero.origin.x - 10) < 0.01 and math.abs(hero.angles.yaw - 90) < 0.01)
    )");
}

// An unknown word fails the whole text and leaves the output as it was, even though "banned" came
// first. On success the output is replaced rather than added to, so the initial 1 is gone, and
// surplus spaces do not count.
TEST(Content, WordsNameBits) {
    u32 content = 1;
    EXPECT_FALSE(eg::StringToContent("banned tasty", content));
    EXPECT_EQ(content, 1u);
    EXPECT_TRUE(eg::StringToContent(" banned  dangerous", content));
    EXPECT_EQ(content, 0x3000u);
}

class Saving : public Entities {
protected:
    Saving() {
        // The bag mixes key and value types that a save must tell apart: integer, float, boolean
        // and actor. It also contains itself and is shared by both actors, so a load has to
        // rebuild references, not copies. The function in `skipped` is left out of a save. The
        // wait of five frames gives the 50 ms and 5 ticks expected later.
        Run(R"(
            a = spawn("a")
            b = spawn("b", a)
            level.set(a, {flag = true, count = -3, ratio = 0.5, model = "cube", origin = {y = 2}, target = b})
            level.set(a, {charge = 40})
            a.bag = {1, 2.5, "three", [true] = false, [b] = "friend", owner = a, skipped = print}
            a.bag.itself, b.bag = a.bag, a.bag
            level.wait(0.05)
        )");
    }
};

TEST_F(Saving, ALoadBringsBackActorsClockAndChance) {
    Actor("a").SetContent(eg::EF_BANNED);
    const u32 id = Actor("a").GetId();
    Run("save = level.save()");
    // Drawn after the save, so a load that restores the generator must make the next draw give
    // this number again.
    const u32 nextDraw = mt::g_Rnd.rand();
    Run("level.wait(1); level.delete(b); a.count = 9; spawn('c')");

    // Both actors are complete before the first OnLoaded, which may therefore rely on the other
    // one. OnCreate is not called again, and the replaced actors, `c` included, get no OnDelete.
    EXPECT_EQ(Told("assert(level.load(save))"), "a.Heavy a.Light b.Heavy b.Light a.Loaded b.Loaded");
    EXPECT_EQ(mt::g_Rnd.rand(), nextDraw);
    // A load makes new actors, so the old `a` no longer exists and both variables have to be
    // looked up afresh.
    Run(R"(
        assert(not level.exists(a) and level.find("c") == nil and level.time() == 50)
        a, b = level.find("a"), level.find("b")
        assert(a.flag and a.count == -3 and a.ratio == 0.5 and a.model == "cube" and a.origin.y == 2 and a.target == b)
        assert(level.get(a, "charge") == 40, "the heavy update does not undo the saved state")
        local bag = a.bag
        assert(math.type(bag[1]) == "integer" and bag[2] == 2.5 and bag[3] == "three" and bag[true] == false)
        assert(bag[b] == "friend" and bag.owner == a and bag.itself == bag and b.bag == bag and bag.skipped == nil)
    )");
    const Probe& loaded = Actor<Probe>("a");
    EXPECT_EQ(loaded.GetId(), id);
    EXPECT_EQ(loaded.ticks, 5u);
    EXPECT_EQ(loaded.GetContent(), eg::EF_BANNED);
    EXPECT_EQ(Actor("b").GetParent(), &loaded);
}

TEST_F(Saving, ASaveHoldsInAnotherRunOfTheLevelAndIsTheSameThere) {
    // The target of `a` is the second wall. After the restart it must resolve to the new second
    // wall, a different object, so the walls are built again in the same order before the load.
    const auto buildWall = [] { headless::CreateFixture<eg::Entity>(); };
    buildWall();
    Actor<Probe>("a").target = &headless::CreateFixture<eg::Entity>();
    const std::string save = headless::SaveLevel();

    Restart();
    DefineHelpers();
    buildWall();
    const eg::Entity& secondWall = headless::CreateFixture<eg::Entity>();
    headless::LoadLevel(save);
    EXPECT_EQ(Actor<Probe>("level.find('a')").target.Get(), &secondWall);
    EXPECT_EQ(headless::SaveLevel(), save);
    EXPECT_GT(Actor("spawn('c')").GetId(), Actor("level.find('b')").GetId());
}

TEST_F(Saving, OneThatHoldsTheLastIdLeavesLaterSavesLoadable) {
    // `last` is to get the highest id below the limit for saves, so `later` is spawned when
    // nothing above it is left. Its level must still save and load.
    headless::ExpectEntityId(headless::SAVED_ID_LIMIT - 1);
    Run(R"(
        spawn("last")
        assert(level.load(level.save()))
        spawn("later")
        assert(level.load(level.save()))
        assert(level.find("last") and level.find("later"))
    )");
}

TEST_F(Saving, DeepTablesNeedNoStack) {
    // Each round wraps the previous chain in a new table, and the innermost link has no next,
    // which gives exactly 20000 links. Code that recursed once per table would go that deep.
    Run(R"(
        for i = 1, 20000 do a.chain = {next = a.chain} end
        assert(level.load(level.save()))
        local length, link = 0, level.find("a").chain
        while link do length, link = length + 1, link.next end
        assert(length == 20000)
    )");
}

TEST_F(Saving, OneLongerThanTheEngineCanHoldSaysWhatAndLeavesTheLevelAsItWas) {
    if constexpr (sizeof(void*) < 8)
        GTEST_SKIP() << "texts of this size do not fit beside each other in a 32-bit process";
    // Each row passes the limits that the rows before it break. The first has one text of
    // 500000001 characters; the second has two permitted texts whose sum, with overhead, is too
    // large; the third moves 300 million characters into the name, outside the script values, so
    // only the total is exceeded.
    const struct {
        const char* script;
        const char* error;
    } CASES[] = {
        {"a.big = megabytes(500, 'x') .. 'x'",
         "test:1: level.save: a text in the script values has more than the 500000000 characters that a save holds"},
        {"a.big, b.big = megabytes(250, 'x'), megabytes(250, 'y')",
         "test:1: level.save: the script values of the actors take 500000[0-9]{3} bytes, and a save holds at most "
         "500000000"},
        {"a.big, a.uniqueName = megabytes(300, 'x'), megabytes(300, 'y')",
         "test:1: level.save: the actors with their script values take 600000[0-9]{3} bytes, and a save holds at most "
         "500000000"},
    };
    // Whole megabytes at a time, as copying characters one by one takes long under the sanitizers.
    Run("function megabytes(count, character) return string.rep(string.rep(character, 1000000), count) end");
    const std::string before = headless::SaveLevel();
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.script);
        // The third row overwrites the name of `a`, so it is kept in `name` and put back before
        // the level is compared with its earlier save.
        Run(std::string("name = a.uniqueName ") + row.script);
        EXPECT_THAT(ErrorOf("level.save()"), MatchesRegex(std::string(row.error)));
        Run("a.big, b.big, a.uniqueName = nil, nil, name");
        EXPECT_EQ(headless::SaveLevel(), before);
    }
}

TEST_F(Saving, ACutOrAlteredSaveIsRefusedUntouched) {
    // Tries a surplus byte, every shorter prefix down to the empty text, and one flipped bit in
    // each byte. level.load() returns false and a message instead of raising an error. The empty
    // notes at the end show that no handler ran, so nothing was touched.
    EXPECT_EQ(Told(R"(
        local save = level.save()
        local function refuse(bytes)
            local loaded, message = level.load(bytes)
            assert(loaded == false and type(message) == "string")
        end
        refuse(save .. "x")
        for i = 1, #save do
            refuse(save:sub(1, i - 1))
            refuse(save:sub(1, i - 1) .. string.char(save:byte(i) ~ 0x10) .. save:sub(i + 1))
        end
    )"),
              "");
}

TEST_F(Saving, ARefusedOneSaysWhatWasWrong) {
    Run(R"(level.waypoint("start", {x = 20})
           level.waypoint("end", {x = 26})
           level.bot_file("walker", {})
           level.spawn("Bot2", {botType = "chancellor", botFilename = "walker"}):SetBotParamStr("CyclePath", "start end")
           level.spawn("Player2", {botFilename = "walker", origin = {x = -20}}):GiveItem(77, 3)
           level.wait(0.1))");
    // Gives the raw bytes of a four-byte value as they lie in the save, for instance the count 2
    // of waypoints followed by the first one's x of 20.
    const auto word = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(u32)); };
    const struct {
        std::string found;
        std::string alteration;
        const char* error;
    } CASES[] = {
        {word(5u) + "Probe", word(0xFFFFFFFFu) + "Probe",
         R"(an impossible length: save \(current position = 0x[0-9a-f]+\))"},
        {word(4u) + "cube", word(500000001u) + "cube",
         R"(an impossible length: Probe \(current position = 0x[0-9a-f]+\))"},
        {word(4u) + "cube", word(500000000u) + "cube",
         R"(Probe - amount of read bytes not equal to requested \(current position = 0x[0-9a-f]+\))"},
        {word(2u) + word(20.0f), word(0xFFFFFFFFu) + word(20.0f),
         R"(an impossible count: Bot2 \(current position = 0x[0-9a-f]+\))"},
        {word(1u) + word(77) + word(3.0f), word(0xFFFFFFFFu),
         R"(an impossible count: Player2 \(current position = 0x[0-9a-f]+\))"},
        {word(5u) + "Probe", word(5u) + "Proof", R"(save - unknown class 'Proof' \(current position = 0x[0-9a-f]+\))"},
    };
    const std::string contents(headless::UnsealSave(headless::SaveLevel()));
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.error);
        std::string altered = contents;
        const std::size_t at = altered.find(row.found);
        ASSERT_NE(at, std::string::npos);
        // Removes as many bytes as it inserts, so the save keeps its length even where the
        // alteration is shorter than the text searched for, as for the item count of the player.
        altered.replace(at, row.alteration.size(), row.alteration);
        // Sealing again after the change lets the damage get past the checksum to the code that
        // reads the actors.
        EXPECT_THAT([&] { headless::LoadLevel(headless::SealSave(altered)); },
                    testing::ThrowsMessage<QJException>(MatchesRegex(std::string(row.error))));
    }
}

TEST_F(Saving, AnActorMustReadItsBytesToTheLast) {
    // Writes the Entity part twice, so its record is longer than what a plain Probe reads back.
    struct Lopsided : Probe {
        void BinarySerialize(io::MemArchive& archive) override {
            Probe::BinarySerialize(archive);
            Entity::BinarySerialize(archive);
        }
    };
    headless::AddToLevel(std::make_unique<Lopsided>());
    const std::string save = headless::SaveLevel();
    Restart();
    DefineHelpers();
    EXPECT_THAT([&] { headless::LoadLevel(save); }, testing::ThrowsMessage<readError>(HasSubstr("bytes left over")));
}

TEST_F(Saving, OneThatFailsBehindTheChecksumIsRolledBack) {
    const std::string running = headless::SaveLevel();
    const std::string contents(headless::UnsealSave(running));
    int refusals = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        std::string damaged = contents;
        damaged[i] = static_cast<char>(~damaged[i]);
        // Looked up again for each byte, because a load that succeeds replaces the actors. Saves
        // leave functions out, so OnSpecial can only survive a refusal if the original actor was
        // kept rather than rebuilt.
        Run("a = level.find('a'); bag = a.bag; a.OnSpecial = print");
        try {
            // Not every damaged byte is noticed. If the load succeeds, the level must at least
            // survive a frame, and the intact save is then loaded for the next round.
            headless::LoadLevel(headless::SealSave(damaged));
            Wait();
            headless::LoadLevel(running);
        } catch (const QJException&) {
            ++refusals;
            ASSERT_EQ(headless::SaveLevel(), running) << "byte " << i;
            Run("assert(level.find('a') == a and a.bag == bag and a.OnSpecial == print)");
        }
    }
    // Guards against a loop in which nothing was refused and the checks in the handler never ran.
    EXPECT_GT(refusals, 0);
    TakeErrors();  // Some saves named script classes that do not exist.
}

}  // namespace
