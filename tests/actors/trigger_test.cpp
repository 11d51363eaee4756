/*
 * Tests sensors, bare trigger volumes, teleporters and the script queries for spawn positions in a
 * small running level. The Triggers fixture builds a floor and script helpers and records signals
 * in the Lua table heard; Hear runs a script, lets some time pass and returns what was recorded.
 * The Volume fixture works below the actors and handles entries and exits itself, so that its
 * tests can change or drop the volume from inside an exit. Script globals such as s, a and t
 * outlive a single Hear, so later steps of a test build on earlier ones.
 */
#include "actors/sensor_actor.h"
#include "engine/geometry.h"
#include "engine/kernel/base_creature.h"
#include "tests/support/game.h"

namespace {

using testing::EndsWith;

/// A floor, ways to make creatures and crates, and a record of the signals.
class Triggers : public Game {
protected:
    // The floor's top is at height 0 and it reaches 50 to each side. The listeners drop their
    // first argument and join the rest to the signal's name, which gives entries such as "entered
    // player a".
    Triggers() {
        Run(R"(level.box{center = {y = -0.5}, size = {x = 100, y = 1, z = 100}}
               level.bot_file("man", {})
               function bot(name, origin)
                 return level.spawn("Bot2", {botFilename = "man", botType = "butcher", uniqueName = name, origin = origin})
               end
               function hero(origin) return level.spawn("Player2", {botFilename = "man", origin = origin}) end
               function crate(center) return level.crate{center = center, size = {x = 1, y = 1, z = 1}} end
               heard = {}
               for _, signal in ipairs{"entered", "left", "teleported", "turn_on", "turn_off", "banned_on",
                                       "banned_off", "dangerous_on", "dangerous_off"} do
                 level.on("evt_" .. signal, function(_, ...) heard[#heard + 1] = table.concat({signal, ...}, " ") end)
               end)");
    }

    /// The signals of the script and of the frames that follow it.
    std::string Hear(const std::string& script) {
        // Clearing the record first means that a result holds no signals of earlier steps. The
        // wait gives the level time to notice who moved, since signals may come after the script's
        // own lines.
        Run("heard = {} " + script + " level.wait(0.05)");
        return Eval<std::string>("table.concat(heard, ', ')");
    }
};

using Sensor = Triggers;

// Two sensors share one place, and only the one with UBoxReaction may report the crate; a second
// pair of signals would mean that the other one did too. The crate is 1 high, so at rest its
// centre is at 0.5.
TEST_F(Sensor, ACrateFallsThroughItAndRestsOnTheFloor) {
    EXPECT_EQ(Hear(R"(level.spawn("sensor", {origin = {y = 4}, UBoxReaction = true})
                      level.spawn("sensor", {origin = {y = 4}})
                      box = crate{y = 8}
                      level.set(box, {uniqueName = "box"})
                      level.wait(3))"),
              "entered Crate box, left");
    EXPECT_NEAR(Eval<float>("box.origin.y"), 0.5f, 0.02f);
}

// Moving a away is silent, because b is still inside. The exit is signalled once, without a name,
// when the last creature goes, here by being deleted.
TEST_F(Sensor, SignalsEachEntryAndTheLastExit) {
    EXPECT_EQ(
        Hear("s = level.spawn('sensor', {scale = {x = 3, y = 3, z = 3}}) a = bot('a', {x = -2}) b = bot('b', {x = 2})"),
        "entered player a, entered player b");
    EXPECT_EQ(Hear("level.set(a, {origin = {x = 20}})"), "");
    EXPECT_FALSE(Eval<bool>("level.get(s, 'IsEmpty')"));
    EXPECT_EQ(Hear("level.delete(b)"), "left");
    EXPECT_TRUE(Eval<bool>("level.get(s, 'IsEmpty')"));
}

// The bots mirror each other in x, so bounds around the turned box would hold either both or
// neither. The long axis runs towards {4, 4} in x and z, and misses {-4, 4}.
TEST_F(Sensor, IsATurnedBoxAndNotItsBounds) {
    Run("level.spawn('sensor', {scale = {x = 0.2, y = 1, z = 8}, angles = {yaw = 45}})");
    EXPECT_EQ(Hear("bot('beside', {x = -4, z = 4}) bot('within', {x = 4, z = 4})"), "entered player within");
}

// A command to switch off signals the exit once, and repeating it is silent. Setting isOn
// directly, or deleting the occupied sensor, empties it without a signal. Switching on again
// reports the creatures that are still inside.
TEST_F(Sensor, EmptiesHoweverItIsSwitchedOff) {
    Hear("s = level.spawn('sensor', {scale = {x = 3, y = 3, z = 3}}) bot('a', {x = -2}) bot('b', {x = 2})");
    EXPECT_EQ(Hear("level.send(s, 'cmd_turn_off') level.send(s, 'cmd_turn_off')"), "left");
    EXPECT_EQ(Hear("level.send(s, 'cmd_turn_on')"), "entered player a, entered player b");
    EXPECT_EQ(Hear("level.set(s, {isOn = false})"), "");
    EXPECT_TRUE(Eval<bool>("level.get(s, 'IsEmpty')"));
    Hear("level.set(s, {isOn = true})");
    EXPECT_EQ(Hear("level.delete(s)"), "");
}

// The listener acts in the middle of the first entry: it switches the sensor off, then deletes
// both bots and the sensor itself. The entry of b must no longer be reported, and the exit must
// come just once.
TEST_F(Sensor, AListenerMaySwitchItOffAndDeleteWhatItLikes) {
    EXPECT_EQ(Hear(R"(s = level.spawn('sensor', {scale = {x = 3, y = 3, z = 3}})
                      a, b = bot('a', {x = -2}), bot('b', {x = 2})
                      level.on('evt_entered', function()
                        level.send(s, 'cmd_turn_off')
                        for _, actor in ipairs{a, b, s} do level.delete(actor) end
                      end))"),
              "entered player a, left");
}

// The sensor's origin counts from its parent: 10 + 3 puts it at 13, away from the bot at 3. Moving
// the crate to 0 brings it to 3, and the bot is entered without having moved.
TEST_F(Sensor, RidesOnItsParent) {
    Run("box = crate{x = 10, y = 0.5} level.spawn('sensor', {origin = {x = 3}}, box)");
    EXPECT_EQ(Hear("bot('a', {x = 3})"), "");
    EXPECT_EQ(Hear("box.origin = {y = 0.5}"), "entered player a");
}

TEST_F(Sensor, KeepsItsContentBitsAndComplainsOfBadSettings) {
    EXPECT_EQ(
        Hear("s = level.spawn('sensor', {uniqueName = 'gate', content = 'banned'}) level.send(s, 'cmd_dangerous_on')"),
        "dangerous_on");
    // Both bits are set here, the one from the content setting and the one from the command.
    // Switching banned off must clear its own bit, 0x1000, and leave 0x2000.
    EXPECT_EQ(Actor("s").GetContent(), 0x3000u);
    EXPECT_EQ(Hear("level.send(s, 'cmd_banned_off')"), "banned_off");
    EXPECT_EQ(Actor("s").GetContent(), 0x2000u);

    // One call makes both mistakes: the unknown content is an error, and refusing bots as well as
    // players is a warning. Afterwards a bot inside goes unreported.
    Run("level.set(s, {content = 'nonsense', isBotEnter = false, isPlayerEnter = false})");
    EXPECT_THAT(TakeErrors(), EndsWith(" - bad content flags specified\n"));
    EXPECT_THAT(TakeWarnings(), EndsWith("gate will react to no one object\n"));
    EXPECT_EQ(Hear("bot('a', {})"), "");
}

TEST_F(Sensor, IsLoggedAndDrawnByItsState) {
    // The rows build on each other and must keep their order: the first makes the sensor, the
    // second fills it and the third switches it off, which also empties it.
    const struct {
        const char *change, *entries;
        int colour;
    } CASES[] = {{"s = level.spawn('sensor', {origin = {x = 5}})", "status: on\n      empty: true\n", 0},
                 {"bot('a', {x = 5})", "status: on\n      empty: false\n", 2},
                 {"level.send(s, 'cmd_turn_off')", "status: off\n      empty: true\n", 11}};
    rtl::Log log(*rtl::g_pLog);
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.change);
        Hear(row.change);
        Actor("s").LogObjectInfo(log);
        EXPECT_THAT(TakeLog(), EndsWith(row.entries));
        // A fresh context for each row, so that exactly one box is expected.
        dbg::Context context;
        Actor<eg::SensorActor>("s").DrawStateBox(context);
        ASSERT_EQ(context.boxes.size(), 1u);
        EXPECT_EQ(context.boxes[0].shader, row.colour);
        EXPECT_EQ(context.boxes[0].box.GetCenter(), (mt::Vector3{5, 0, 0}));
    }
}

TEST_F(Sensor, ItsDebugBoxStopsNoPick) {
    Run("level.spawn('sensor', {origin = {y = 3}}) console.set('a_debugSensor', '1')");
    // The ray runs from z = -5 to 5 at height 3, straight through the sensor, and must still hit
    // nothing.
    EXPECT_FALSE(wgd::WGEngine::Get().DirRayPickShort({0, 3, -5}, {0, 0, 10}, nullptr, nullptr));
    Run("console.set('a_debugSensor', '0')");
}

/// A bare volume around two crates.
class Volume : public Triggers, public cd2::ICDVolumeEventHandler {
protected:
    // The handler and the mask are set before the volume is switched on, so the two crates count
    // from the start. Wait lets both entries arrive before a test begins.
    Volume() {
        Run("crate{x = -1, y = 0.5} crate{x = 1, y = 0.5}");
        m_pVolume->SetEventHandler(this);
        m_pVolume->SetReactionMask(cd2::REACT_UBOX);
        m_pVolume->SetActive(true);
        Wait();
    }
    // Members are destroyed in reverse order, so m_onLeave goes before m_pVolume. Destroying an
    // occupied volume reports exits, which would then call a dead function; detaching the handler
    // prevents that. Some tests have already emptied the pointer.
    ~Volume() override {
        if (m_pVolume)
            m_pVolume->SetEventHandler(nullptr);
    }

    void OnEnter(eg::EntityRef /*entity*/) override { ++m_iEntries; }
    void OnLeave(eg::EntityRef /*entity*/) override { m_onLeave(); }

    fpp<cd2::TriggerVolume> m_pVolume = cd2::CreateTriggerVolume(mt::Obb(), {});
    // Bound to the object and not to the pointer, so it must stay below m_pVolume, and must not be
    // used once the volume is gone.
    cd2::TriggerVolume& m_volume = *m_pVolume;
    std::function<void()> m_onLeave = [] {};
    int m_iEntries = 0;
};

// Switching off reports two exits, and each handler switches three more times. Both calls still
// see 2 phantoms, and the nested switching adds no further exits. The last request was on, so the
// crates enter again: 2 + 2 = 4 entries.
TEST_F(Volume, AnExitHandlerMaySwitchIt) {
    std::vector<u32> counts;
    m_onLeave = [&] {
        counts.push_back(m_volume.GetPhantomCount());
        for (const bool on : {true, false, true})
            m_volume.SetActive(on);
    };
    m_volume.SetActive(false);
    EXPECT_THAT(counts, testing::ElementsAre(2, 2));
    Wait();
    EXPECT_EQ(m_iEntries, 4);
    EXPECT_EQ(cd2::CDEngine::GetCDEngine()->GetStaticVolumes().size(), 1u);
}

// The first exit gives up the fixture's pointer while Deactivate is still running. The second
// crate's exit must arrive all the same, so the volume has to outlast its own loop.
TEST_F(Volume, AnExitHandlerMayDropIt) {
    int exits = 0;
    m_onLeave = [&] {
        ++exits;
        m_pVolume = nullptr;
    };
    m_volume.Deactivate();
    EXPECT_EQ(exits, 2);
}

// Dropping the pointer destroys the volume, whose exits call SetMover on it halfway through. That
// must end in an error message. The owner's name is far too long on purpose: the message keeps 741
// of its 2000 letters and still ends with a line break.
TEST_F(Volume, RefusesAMoverWhileItIsDestroyed) {
    Run("owner = level.spawn('sensor', {uniqueName = string.rep('n', 2000)})");
    m_volume.SetOwner(&Actor("owner"));
    m_onLeave = [&] { m_volume.SetMover(MakeCounted<cd2::ObjMover>()); };
    m_pVolume = nullptr;
    EXPECT_THAT(TakeErrors(), EndsWith("Calling methods of sensor " + std::string(741, 'n') + "\n"));
}

// The three pictures show the volume with crates inside, switched off, and just switched on again.
// No Wait follows the last switch, so it is drawn before the crates are found anew. Only one of
// the three drawings adds a text.
TEST_F(Volume, IsDrawnInTheColourOfItsState) {
    dbg::Context context;
    m_volume.Draw3D(context, true);
    for (const bool on : {false, true}) {
        m_volume.SetActive(on);
        m_volume.Draw3D(context, true);
    }
    ASSERT_EQ(context.boxes.size(), 3u);
    EXPECT_EQ(context.boxes[0].shader, 13);
    EXPECT_EQ(context.boxes[1].shader, 24);
    EXPECT_EQ(context.boxes[2].shader, 15);
    EXPECT_EQ(context.texts.size(), 1u);
}

class Teleport : public Triggers {
protected:
    Teleport() { Run("t = level.spawn('teleporter', {posTransPoint = {x = 20, y = 0.6}})"); }

    float GetX(const char* creature) { return Actor<eg::BaseCreature>(creature).GetOrigin().x; }
};

// The bot arrives at 20 and stays there, so the hero finds the receiver taken and remains at 0
// without a signal.
TEST_F(Teleport, MovesACreatureUnlessTheReceiverIsTaken) {
    EXPECT_EQ(Hear("a = bot('a', {})"), "teleported");
    EXPECT_NEAR(GetX("a"), 20, 0.1);
    EXPECT_EQ(Hear("h = hero{}"), "");
    EXPECT_NEAR(GetX("h"), 0, 0.1);
}

// The solid spans 15.5 to 24.5 in x and reaches up to 4.5, so the receiver at {20, 0.6} lies
// inside it.
TEST_F(Teleport, DoesNotBuryACreatureInASolid) {
    EXPECT_EQ(Hear("level.box{center = {x = 20}, size = {x = 9, y = 9, z = 9}} hero{}"), "");
}

// The two stand on opposite sides, so the bot that was left behind is not in the hero's way.
TEST_F(Teleport, OutsideTheAIMovesOnlyTheHero) {
    EXPECT_EQ(Hear("level.set(t, {IsInAI = false}) bot('a', {x = -0.9})"), "");
    EXPECT_EQ(Hear("h = hero{x = 0.9}"), "teleported");
    EXPECT_NEAR(GetX("h"), 20, 0.1);
}

TEST_F(Teleport, IsKnownToTheAIWhileItIsOn) {
    // The wall is as wide as the floor, so a path from -5 to 25 exists only through the
    // teleporter, and leads tells whether the link is there. Setting isOn when it is already on
    // must not lose the link.
    Run(R"(level.box{center = {x = 10}, size = {x = 1, y = 20, z = 100}}
           function leads() return actors.A_NavCheckPath({x = -5}, {x = 25}, 0) end
           level.set(t, {isOn = true})
           assert(leads()))");
    EXPECT_EQ(Hear("level.send(t, 'cmd_turn_on') level.send(t, 'cmd_turn_off') level.send(t, 'cmd_turn_off')"),
              "turn_off");
    EXPECT_FALSE(Eval<bool>("leads()"));
    EXPECT_EQ(Hear("level.send(t, 'cmd_turn_on')"), "turn_on");
    EXPECT_TRUE(Eval<bool>("leads()"));
    // A listener switches it on again from inside its own turn-off, and the link must survive
    // that. Deleting the teleporter removes it.
    Run(R"(level.on('evt_turn_off', function() level.send(t, 'cmd_turn_on') end)
           level.send(t, 'cmd_turn_off')
           assert(leads())
           level.delete(t)
           assert(not leads()))");
}

using SpawnQueries = Triggers;

TEST_F(SpawnQueries, ASpawnSphereNeedsFloorAndFreeSpace) {
    Run("crate{x = 5, y = 0.5}");
    EXPECT_TRUE(Eval<bool>("actors.A_CheckSpawnSphere({x = 3.9, y = 0.5}, 0.4, 0)"));
    EXPECT_FALSE(Eval<bool>("actors.A_CheckSpawnSphere({x = 4.2, y = 0.5}, 0.4, 0)"));
    EXPECT_FALSE(Eval<bool>("actors.A_CheckSpawnSphere({y = 0.5}, 0.6, 0)"));
    EXPECT_FALSE(Eval<bool>("actors.A_CheckSpawnSphere({x = 80, y = 0.5}, 0.4, 0)"));
}

// The floor is at 0, so it may lie 0.9 below the given height but not 1.1, and 0.2 above it but
// not 0.4. A found place is 0.1 above the floor whatever height was given. On failure the table
// stays empty, which reads as -1.
TEST_F(SpawnQueries, SummoningNeedsGroundAtAboutTheSameHeight) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true}, {"0.9", true}, {"1.1", false}, {"-0.2", true}, {"-0.4", false}};
    for (const auto& [height, found] : cases) {
        Run(std::string("at = {} found = actors.A_GetSummonPosition(at, {Range = 3, Position = {y = ") + height +
            "}})");
        EXPECT_EQ(Eval<bool>("found"), found) << height;
        EXPECT_NEAR(Eval<float>("at.y or -1"), found ? 0.1 : -1, 1e-4) << height;
    }
}

// A fractional size class is accepted. For NaN, infinity and 1e300 either answer will do, as long
// as the call returns a boolean.
TEST_F(SpawnQueries, TheSummonQueryTakesItsNumbersAsTheyCome) {
    Run(R"(assert(actors.A_GetSummonPosition({}, {Range = 3, SizeClass = 0.5}))
           for _, wild in ipairs{0/0, 1/0, 1e300} do
             assert(type(actors.A_GetSummonPosition({}, {Range = wild, Width = wild, SizeClass = wild})) == "boolean")
           end)");
}

// The slab ends at x = 4.5 and its underside is at 1.5, too low for a height of 1.8. With half a
// width of 0.5 a place needs x of at least 5, which at range 5.5 leaves only directions close to
// the x axis.
TEST_F(SpawnQueries, SummoningFindsTheOneDirectionWithRoom) {
    Run(R"(level.box{center = {x = -3.5, y = 2}, size = {x = 16, y = 1, z = 30}}
           at = {}
           assert(actors.A_GetSummonPosition(at, {Range = 5.5, Width = 1, Height = 1.8})))");
    EXPECT_NEAR(Eval<float>("at.x"), 5.5, 1e-4);
    EXPECT_NEAR(Eval<float>("at.z"), 0, 1e-4);
    // The place itself still has room, but this thin wall at x = 2 stands between it and the
    // start, and that is enough to refuse it.
    Run(R"(level.box{center = {x = 2, y = 1}, size = {x = 0.1, y = 1, z = 1}}
           assert(not actors.A_GetSummonPosition(at, {Range = 5.5, Width = 1, Height = 1.8})))");
}

}  // namespace
