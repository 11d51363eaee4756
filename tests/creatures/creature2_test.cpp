/*
 * Checks a creature from both sides, through C++ calls on the actor and through Lua run in the
 * same level. The fixture prepares a bot file and a script class that turns the creature's
 * callbacks into notes. Spawning stores the creature in the Lua global `it`, so script lines and
 * the returned C++ reference speak of the same actor. Damage is queued until a tick, so a test has
 * to let time pass before it reads the notes. Reading them also empties them, so a check covers
 * just what happened since the last one.
 */
#include "engine/ai.h"
#include "headless/animation/model.h"
#include "tests/support/game.h"
#include "tests/support/plain_creature.h"

namespace {

using testing::HasSubstr;

/// `spawn` makes a creature whose script notes what it hears, and `heard` takes those notes.
class Creature : public Game {
protected:
    // The damage factors are listed by body region. The first three and the last differ from 1,
    // and the last serves blows that name no hit box, so a lookup of the wrong region shows in the
    // noted weight. The teleport handlers also note the creature's own x, which tells whether they
    // ran before or after the move.
    void SetUp() override {
        // In `spawn`, `or` fills in "man" only when a test gives no bot file. A string that is
        // passed is kept, since every string is true in Lua.
        Run(R"(
            level.bot_file("man", {damage_factors = {1.5, 3, 0.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.25}})
            local notes = {}
            function note(...) notes[#notes + 1] = string.format(...) end
            function heard() local text = table.concat(notes, "; ") notes = {} return text end

            Noting = {}
            CreatureClasses.Noting = Noting
            function Noting:OnApplyDamage(d) note("%s %g x%g", d.s_bodyPart, d.f_amount, d.f_factor) end
            for _, name in ipairs{"BeginTeleportPlayer", "EndTeleportPlayer",
                                  "BeginTeleportCharacter", "EndTeleportCharacter"} do
                Noting["On" .. name] = function(self, from, to)
                    note("%s %g>%g at %g", name, from.x, to.x, self.origin.x)
                end
            end
            function spawn(properties)
                properties = properties or {}
                properties.botFilename = properties.botFilename or "man"
                properties.luaSubclassName = "Noting"
                return level.spawn("PlainCreature", properties)
            end)");
    }

    // `properties` is the inside of a Lua table, such as `origin = {x = 7}`. Each call overwrites
    // `it`, so script lines after a second call mean the newer creature.
    PlainCreature& Spawn(const std::string& properties = "") {
        Run("it = spawn{" + properties + "}");
        return Actor<PlainCreature>("it");
    }
    std::string Heard() { return Eval<std::string>("heard()"); }
};

// Both sets of angles are left zero, so entry and exit differ in x alone.
TeleportDescription AlongX(float from, float to) { return {{from, 0, 0}, {}, {to, 0, 0}, {}}; }

TEST_F(Creature, StartsWholeAndNamedAfterItsId) {
    PlainCreature& creature = Spawn("botFilename = ''");
    EXPECT_EQ(creature.GetName().view(), "Creature2_" + std::to_string(creature.GetId()));
    EXPECT_EQ(creature.GetContent(), 0x108040u);
    EXPECT_EQ(creature.GetMeshModel(), nullptr);
    EXPECT_EQ(creature.GetToAI(), nullptr);
    // `health` and `botScale` read as nil from a script; the health is reached through GetHealth
    // and SetHealth instead.
    Run(R"(assert(it.team == 1 and it.maxHealth == 100 and it.nickName == "unnamed_bot" and it:GetHealth() == 100)
           assert(it.health == nil and it.botScale == nil))");
}

// Death is a matter of the value being below 1, not of reaching 0: 0.5 is kept as it is and still
// counts as dead, while -5 is raised to 0.
TEST_F(Creature, HealthIsNeverNegativeAndBelowOneIsDead) {
    Spawn();
    Run(R"(for _, row in ipairs{{-5, 0, true}, {0.5, 0.5, true}, {1, 1, false}} do
               it:SetHealth(row[1])
               assert(it:GetHealth() == row[2] and it:IsDead() == row[3], tostring(row[1]))
           end)");
}

// The three ranges fill constants 0 to 2, so constant 2 is 80. An index below zero yields 0
// instead of reading out of bounds. Constant 43 is 0 when a bot file leaves it out but 1 when the
// creature has no bot file.
TEST_F(Creature, ConstantsComeFromTheBotFile) {
    Run("level.bot_file('sniper', {ranges = {2, 20, 80}})");
    const PlainCreature& sniper = Spawn("botFilename = 'sniper'");
    EXPECT_EQ(sniper.GetCreatureConst(2), 80);
    EXPECT_EQ(sniper.GetCreatureConst(43), 0);
    EXPECT_EQ(sniper.GetCreatureConst(-1), 0);
    EXPECT_EQ(Spawn("botFilename = ''").GetCreatureConst(43), 1);
}

// At scale 1 the box is 1.8 high. The console value wins only above 0.01: with 0.01 the creature
// keeps its own 2 and is 2 * 1.8 = 3.6 high, while 0.02 replaces that 2 and gives 0.02 * 1.8 =
// 0.036.
TEST_F(Creature, TheConsoleScaleOverridesItsOwn) {
    const struct {
        const char *console, *own;
        float height;
    } rows[] = {{"0", "1", 1.8f}, {"0", "2", 3.6f}, {"0.01", "2", 3.6f}, {"0.02", "2", 0.036f}, {"3", "1", 5.4f}};
    for (const auto& row : rows) {
        Run(com::va("console.set('bot2_scale', '%s')", row.console));
        EXPECT_NEAR(Spawn(com::va("botScale = %s", row.own)).VO_GetBox().max.y, row.height, 1e-4) << row.console;
    }
}

TEST_F(Creature, TheFiftyFirstGetsNoBotAndHarmsNothing) {
    // The loop keeps its creatures in `last`, not in `it`, so `it` is the fifty-first below.
    Run("for i = 1, 50 do last = spawn() end");
    PlainCreature& late = Spawn("uniqueName = 'late'");
    EXPECT_EQ(TakeErrors(), "Maximum many bots already exist (50), fialed to create bot -  'late'\n");
    EXPECT_EQ(late.GetMeshModel(), nullptr);

    // The pool is still full here, so the renamed creature can only keep its bot if the refresh
    // uses the place it already holds.
    Run("level.wait(0.1) last.nickName = 'renamed' level.wait(0)");
    EXPECT_NE(Actor<PlainCreature>("last").GetToAI(), nullptr) << "a refresh needs no free place in the pool";

    // Deleting one creature frees a place, and the next refresh of the one that was turned away
    // takes it and brings the model too.
    Run("level.delete(last) level.set(it, {nickName = 'lucky'})");
    EXPECT_NE(late.GetMeshModel(), nullptr);
}

// Sixty refreshes are more than the 50 places, so a refresh that kept its old place would run the
// pool dry. One creature holds one place, which leaves 49, and the release gives it back and
// clears all that came with the bot.
TEST_F(Creature, RefreshingDoesNotDrainThePool) {
    PlainCreature& creature = Spawn();
    Run("for i = 1, 60 do level.set(it, {nickName = 'n' .. i}) end");
    EXPECT_EQ(ai::GetUnAllocatedBots(), 49u);

    creature.ReleaseBot();
    EXPECT_EQ(ai::GetUnAllocatedBots(), 50u);
    EXPECT_EQ(creature.GetToAI(), nullptr);
    EXPECT_EQ(creature.GetBotItemOwner(), nullptr);
    EXPECT_FALSE(creature.GetCreatureConstData());
}

// An unknown bot file costs the creature both model and AI. A known file that names an unknown
// model costs only the model, and the AI is made all the same.
TEST_F(Creature, AnUnknownBotFileIsReportedAndAnUnknownModelIsNot) {
    PlainCreature& creature = Spawn();
    Run("level.set(it, {botFilename = 'nobody'})");
    EXPECT_THAT(TakeErrors(), HasSubstr("'nobody'"));
    EXPECT_EQ(creature.GetMeshModel(), nullptr);
    EXPECT_EQ(creature.GetToAI(), nullptr);

    Run("level.bot_file('ghost', {model = 'nothing'}) level.set(it, {botFilename = 'ghost'})");
    EXPECT_EQ(creature.GetMeshModel(), nullptr);
    EXPECT_NE(creature.GetToAI(), nullptr);
}

TEST_F(Creature, StandsTheLackOfAnAIManager) {
    // Spawn, teleport and release all run while the global manager is null. It is put back before
    // the test ends, so the fixture is torn down with the manager it was set up with.
    ai::QJAIManagerAbst* manager = std::exchange(eg::g_pAIManager, nullptr);
    PlainCreature& creature = Spawn("uniqueName = 'dull'");
    creature.Teleport(AlongX(0, 5));
    creature.ReleaseBot();
    eg::g_pAIManager = manager;
    EXPECT_EQ(TakeErrors(), "Failed to create AI bot object for 'dull'");
    EXPECT_EQ(creature.GetOrigin().x, 5);
}

TEST_F(Creature, AModelWithoutAnAIBotIsStillPlaced) {
    PlainCreature& creature = Spawn("botFilename = '', origin = {x = 7}");
    // The model is started directly on the animated mesh, past the bot file, so there is a mesh
    // but no AI bot. One tick has to pass before it is placed at the creature's origin.
    creature.GetAnimatedMesh().Restart(headless::PLAIN_MODEL, {}, true, false);
    Wait();
    EXPECT_FLOAT_EQ(creature.VO_GetBox().GetCenter().x, 7);
    // The probe is centred 1 away from the creature in x. A radius of 0.7 reaches in to x = 7.3
    // and touches it, while 0.5 ends at 7.5 and does not.
    EXPECT_TRUE(creature.HitTest({{8, 1, 0}, 0.7f}));
    EXPECT_FALSE(creature.HitTest({{8, 1, 0}, 0.5f}));
}

// With no model there are no hit boxes to check the number against, so the blow raises no error;
// it is dropped without reaching the script, and the hit material stays at its default.
TEST_F(Creature, WithoutAModelItDropsDamageAndIgnoresModifiers) {
    PlainCreature& creature = Spawn("botFilename = ''");
    creature.SetAnimModifier(smd::MODIFIER_JUMP);
    Run("level.damage(it, {amount = 5, hit_box = 1}) level.wait(0) assert(it:GetBodyPartByBoneIndex(0) == nil)");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(creature.GetLastHitMaterial(), "basephmtrl/meat");
}

// Blows are queued in order and handed over at the next tick. Box -1 stands for no box and takes
// the last factor, 0.25; boxes 0 to 2 take the factors of their regions. The amount is passed on
// unweighed beside the factor, and the health stays at 100, since the script's handler only makes
// a note.
TEST_F(Creature, DamageWaitsForTheTickAndIsWeighedByRegion) {
    Spawn();
    Run("for box = -1, 2 do level.damage(it, {amount = 10 + box, hit_box = box}) end");
    EXPECT_EQ(Heard(), "");
    Wait(0.05);
    EXPECT_EQ(Heard(), "PH_EXPLODE 9 x0.25; PH_TORSO 10 x1.5; PH_HEAD 11 x3; PH_LLEG 12 x0.5");
    EXPECT_EQ(Eval<float>("it:GetHealth()"), 100);
}

// Boxes with a bone are noted by its name, and the one without falls back to the name of its
// region. A factor of 0 does not cancel the blow: it arrives with a weight of 1.
TEST_F(Creature, AHitBoxWithAFactorOfItsOwnNamesItsBone) {
    Run(R"(level.material("shell", {})
           local size = {x = 1, y = 1, z = 1}
           level.model("crab", {material = "shell", hit_boxes = {{size = size, bone = "back", factor = 0},
                                                                 {size = size, bone = "belly", factor = 0.5},
                                                                 {size = size, region = 13}}})
           level.bot_file("crab", {model = "crab"}))");
    PlainCreature& crab = Spawn("botFilename = 'crab'");
    Run("level.damage(it, {amount = 1, hit_box = 0})");
    EXPECT_EQ(crab.GetLastHitMaterial(), "basephmtrl/meat");
    Run("for box = 1, 2 do level.damage(it, {amount = 1, hit_box = box}) end");
    // The hit material changes when the blow is dealt, before the tick that tells the script.
    EXPECT_EQ(crab.GetLastHitMaterial(), "shell");
    Wait();
    EXPECT_EQ(Heard(), "back 1 x1; belly 1 x0.5; PH_ARMOR 1 x1");

    // Without the controller the bone's name comes out empty, hence the leading space in the note,
    // but the box keeps its factor of 0.5.
    headless::Model::Of(crab.GetAnimatedMesh())->WithholdController();
    Run("level.damage(it, {amount = 2, hit_box = 1}) level.wait(0)");
    EXPECT_EQ(Heard(), " 2 x0.5");
}

// A queued blow keeps its hit box number, which is looked up only at the tick. If the model has
// been exchanged by then, the number may no longer exist; that blow is skipped with a warning and
// those behind it are still delivered.
TEST_F(Creature, AnUnknownHitBoxIsAWarningAndTheQueueGoesOn) {
    Spawn("uniqueName = 'joe'");
    // The blow is dealt to the legs of the first model. The tick finds one with only a torso, and factors of 1.
    Run(R"(level.model("stump", {hit_boxes = {{size = {x = 1, y = 1, z = 1}}}}) level.bot_file("stump", {model = "stump"})
           level.damage(it, {amount = 1, hit_box = 2}) level.damage(it, {amount = 2})
           level.set(it, {botFilename = "stump"}) level.wait(0))");
    EXPECT_EQ(TakeWarnings(), "Unknown phantom index '15' on bot joe with bot name '' when hit\n");
    EXPECT_EQ(Heard(), "PH_EXPLODE 2 x1");
}

// The two lookups refuse negative numbers, but for damage a negative box is valid and means no
// particular one, so -2 arrives as PH_EXPLODE. Boxes count from 0, so a model with three accepts
// up to 2, and the message is worded differently for several, one and none.
TEST_F(Creature, AScriptIsToldOfAHitBoxOrBoneThatCannotBe) {
    Run(R"(level.model("stump", {hit_boxes = {{size = {x = 1, y = 1, z = 1}}}}) level.bot_file("stump", {model = "stump"})
           level.model("wisp", {hit_boxes = {}}) level.bot_file("wisp", {model = "wisp"}))");
    const std::pair<const char*, const char*> cases[] = {
        {"it:GetBodyPartByHitBoxNumber(-1)",
         "test:1: GetBodyPartByHitBoxNumber: bad argument #1 (must not be negative)"},
        {"it:GetBodyPartByBoneIndex(-1)", "test:1: GetBodyPartByBoneIndex: bad argument #1 (must not be negative)"},
        {"level.damage(it, {amount = 1, hit_box = 3})",
         "test:1: level.damage: 'hit_box': the model has only hit boxes 0 to 2"},
        {"level.damage(spawn{botFilename = 'stump'}, {amount = 1, hit_box = 1})",
         "test:1: level.damage: 'hit_box': the model has only hit box 0"},
        {"level.damage(spawn{botFilename = 'wisp'}, {amount = 1, hit_box = 0})",
         "test:1: level.damage: 'hit_box': the model has no hit boxes"},
    };
    Spawn();
    for (const auto& [script, message] : cases)
        EXPECT_EQ(ErrorOf(script), message) << script;
    Run("level.damage(it, {amount = 1, hit_box = -2}) level.damage(it, {amount = 2, hit_box = 2}) level.wait(0)");
    EXPECT_EQ(Heard(), "PH_EXPLODE 1 x0.25; PH_LLEG 2 x0.5");
}

TEST_F(Creature, AnImpactIsDamageOfTypeThree) {
    // Replacing the method on the class table is enough, as the creature is spawned afterwards.
    Run("function Noting:OnApplyDamage(d) note('%d %g %d %s', d.u_type, d.f_amount, d.u_material, d.b_crushing) end");
    Spawn().OnHit({.amount = 12, .material = 4, .crushing = true});
    Wait();
    EXPECT_EQ(Heard(), "3 12 4 true");
}

// Blows dealt inside the handler join the queue being worked off. With a limit of 4, calls 1 to 3
// add two blows each and later calls add none, so 1 + 3 * 2 = 7 calls are made.
TEST_F(Creature, DamageFromItsOwnHandlerFollowsInTheSameTickButNotForEver) {
    Run(R"(function Noting:OnApplyDamage(d)
               count = count + 1
               if count < limit then level.damage(self, {amount = 1}) level.damage(self, {amount = 1}) end
           end)");
    Spawn();
    Run("count, limit = 0, 4 level.damage(it, {amount = 1}) level.wait(0)");
    EXPECT_EQ(Eval<int>("count"), 7);

    // Without a limit the queue would never empty, so the tick stops with a warning. What is left
    // is thrown away: the next tick calls the handler no more.
    Run("limit = math.huge level.damage(it, {amount = 1}) level.wait(0)");
    EXPECT_THAT(TakeWarnings(), HasSubstr("Too much damage"));
    Run("count = 0 level.wait(0) assert(count == 0)");
}

// The `at` value shows the order: the old x in the first note, the new one in the second. The
// `from` and `to` are those of the description, so the second teleport still says 1>9 though the
// creature already stands at 9.
TEST_F(Creature, ATeleportIsAnnouncedBeforeAndAfterTheMove) {
    PlainCreature& creature = Spawn("origin = {x = 1}");
    creature.Teleport(AlongX(1, 9));
    EXPECT_EQ(Heard(), "BeginTeleportCharacter 1>9 at 1; EndTeleportCharacter 1>9 at 9");
    creature.PassForHero();
    creature.Teleport(AlongX(1, 9));
    EXPECT_EQ(Heard(), "BeginTeleportPlayer 1>9 at 9; EndTeleportPlayer 1>9 at 9");
}

// After going from 1 to 9, one teleport from 9 to 1 is swallowed without a move or a call to the
// script. That uses up the exception, so the same request works the second time.
TEST_F(Creature, TheWayBackOfATeleportIsIgnoredOnce) {
    PlainCreature& creature = Spawn();
    creature.Teleport(AlongX(1, 9));
    Heard();
    creature.Teleport(AlongX(9, 1));
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(creature.GetOrigin().x, 9);
    creature.Teleport(AlongX(9, 1));
    EXPECT_EQ(creature.GetOrigin().x, 1);
}

TEST_F(Creature, ATeleportTurnsItOrGivesItTheAnglesOfTheExit) {
    PlainCreature& creature = Spawn("angles = {roll = 5, yaw = 90}");
    // Without the flag the creature turns by the difference between exit and entry: pitch 0 + (12
    // - 2) = 10 and yaw 90 + (190 - 10) = 270. The roll stays 5 in spite of a difference of 6.
    creature.Teleport({{}, {1, 2, 10}, {5, 0, 0}, {7, 12, 190}, false});
    EXPECT_EQ(creature.GetAngles(), (mt::Angles{5, 10, 270}));
    // With the flag it takes the exit's pitch and yaw as they are, and its roll becomes 0, not the
    // exit's 10.
    creature.Teleport({{}, {1, 2, 10}, {6, 0, 0}, {10, 20, 30}, true});
    EXPECT_EQ(creature.GetAngles(), (mt::Angles{0, 20, 30}));
}

// The top of the mud lies at y = 0. The probe finds it from 0.3 above and no longer from 0.5.
TEST_F(Creature, ProbesTheGroundThroughItsOwnHitBoxes) {
    Run("level.material('mud', {}) level.box{center = {y = -0.5}, size = {x = 9, y = 1, z = 9}, material = 'mud'}");
    const PlainCreature& creature = Spawn("origin = {y = 0.3}");
    // This must be an ASSERT: the next line reads through the material pointer.
    ASSERT_TRUE(creature.GetGroundPoint().HasMaterial());
    EXPECT_EQ(creature.GetGroundPoint().physMaterial->name, "mud");
    Run("it.origin = {y = 0.5}");
    EXPECT_FALSE(creature.GetGroundPoint().HasMaterial());
}

TEST_F(Creature, PassesSoundsAndVisibilityOnToItsScript) {
    Run(R"(function Noting:OnSoundEvent(code, at, hero) note("sound %d %g %s", code, at.x, hero) end
           function Noting:OnVisualStateChanged(on) note("seen %s", on) end
           function Noting:OnVisualDistanceChanged(a, b) note("far %d %d", a, b) end
           function Noting:OnVisualActiveDistanceChanged(a, b) note("active %d %d", a, b) end)");
    PlainCreature& creature = Spawn("origin = {x = 4}");
    creature.OnSoundEvent(6);
    creature.OnVisualStateChanged(true);
    creature.OnVisualDistanceChanged(1, 2);
    creature.OnVisualActiveDistanceChanged(3, 4);
    EXPECT_EQ(Heard(), "sound 6 4 false; seen true; far 1 2; active 3 4");
    // The visual state goes to the model as well as to the script.
    EXPECT_TRUE(headless::Model::Of(creature.GetAnimatedMesh())->GetLook().inView);
}

TEST_F(Creature, ItsModelLearnsThatItIsSpectatedAndSoDoesTheNext) {
    PlainCreature& creature = Spawn();
    // The model is looked up anew at each call, because a refresh replaces it and a kept pointer
    // would go stale.
    const auto isSpectated = [&] { return headless::Model::Of(creature.GetAnimatedMesh())->GetLook().spectated; };
    creature.SetSpectated(true);
    EXPECT_TRUE(isSpectated());
    Run("level.set(it, {nickName = 'reborn'})");
    EXPECT_TRUE(isSpectated());
    creature.SetSpectated(false);
    EXPECT_FALSE(isSpectated());
}

// The console values are set after the hero exists, so they can only show in its camera if a later
// frame reads them again.
TEST_F(Creature, TheCameraTakesItsLensFromTheConsoleInEachFrame) {
    Run(R"(hero = level.spawn("Player2", {botFilename = "man"}) level.wait(0)
           console.set("cl_fov", 50) console.set("cl_fZNear", 0.5) console.set("cl_fZFar", 300) level.wait(0))");
    const CameraRecord& camera = Actor<mvx::Creature2>("hero").GetCameraRecord();
    EXPECT_EQ(camera.fov, 50);
    EXPECT_EQ(camera.zNear, 0.5f);
    EXPECT_EQ(camera.zFar, 300);
}

// A creature without a model ends its entry with the type line, while one with a model has a
// further line for it. Passing for the hero changes the type that is logged.
TEST_F(Creature, LogsItsKindAndItsModel) {
    rtl::Log log(*rtl::g_pLog);
    Spawn("botFilename = ''").LogObjectInfo(log);
    EXPECT_THAT(TakeLog(), testing::EndsWith("\n  type: ^6bot\n"));
    Spawn().PassForHero();
    Actor("it").LogObjectInfo(log);
    EXPECT_THAT(TakeLog(), HasSubstr("\n  type: ^6hero\n    model: "));
}

// A yaw of 90 turns the box's offset of z = 2 into x = 2, so the nose is at 12 when the creature
// is at 10. Asking twice gives the same part, and numbers beyond the model give nil.
TEST_F(Creature, BodyPartsFollowItAndGoWithItsModel) {
    Run(R"(level.model("dog", {hit_boxes = {{center = {y = 1, z = 2}, size = {x = 1, y = 1, z = 1}, bone = "nose"}}})
           level.bot_file("dog", {model = "dog"}))");
    Spawn("botFilename = 'dog', angles = {yaw = 90}");
    Run(R"(local nose = it:GetBodyPartByHitBoxNumber(0)
           assert(nose.boneName == "nose" and nose == it:GetBodyPartByHitBoxNumber(0))
           assert(it:GetBodyPartByHitBoxNumber(1) == nil and it:GetBodyPartByBoneIndex(99) == nil)
           it.origin = {x = 10}
           assert(math.abs(nose.origin.x - 12) < 0.001 and math.abs(nose.angles.yaw - 90) < 0.001)
           flea = level.spawn("PlainCreature", {}, nose))");

    eg::aRider ring;
    ring.SetRiderParent(&Actor("it:GetBodyPartByHitBoxNumber(0)"));
    // The part has to pull its riders along when the creature moves: 20 + 2 = 22.
    Run("it.origin = {x = 20} level.wait(0)");
    EXPECT_NEAR(ring.GetTransform().GetTranslation().x, 22, 0.001);

    // The save is taken while the nose and the flea riding on it exist. The refresh then deletes
    // both, `ring` included among the riders that lose their parent, and the save must still load.
    Run(R"(local nose, save = it:GetBodyPartByHitBoxNumber(0), level.save()
           level.set(it, {nickName = "reborn"})
           assert(not level.exists(nose) and not level.exists(flea))
           assert(level.load(save)))");
}

}  // namespace
