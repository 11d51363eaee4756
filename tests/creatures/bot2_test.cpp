/*
 * Plays short scenes with a bot and a hero in a running level and checks what scripts, logs and
 * saves get to see of them. Much of each scene is a Lua text given to Run; its globals, such as
 * bot, hero and calls, last from one Run to the next within a test, so later steps build on
 * earlier ones. The C++ side then looks at the bot itself or takes the collected log, errors and
 * events. Later cases save and load in the middle of a scene and expect the bot to go on as if
 * nothing had happened.
 */
#include "creatures/bot2.h"

#include "binding/archive.h"
#include "headless/animation/model.h"
#include "headless/geometry/geometry.h"
#include "tests/support/bot_yard.h"
#include "tests/support/regex.h"

namespace {

using testing::HasSubstr;

class Bots : public BotYard {
public:
    // Looks the bot up by its unique name at each call, so it finds the current one after a test
    // has deleted a bot and added another.
    mvx::Bot2& Bot() { return Actor<mvx::Bot2>("bot"); }
    const headless::ModelLook& Look() { return headless::Model::Of(Bot().GetAnimatedMesh())->GetLook(); }
};

// Runs transfer on an archive that writes to memory and returns a copy of the bytes, as the buffer
// ends with this call. The length comes from the buffer's size, so zero bytes are kept and two
// results can be compared whole.
template <class Transfer>
std::string BytesOf(Transfer transfer) {
    io::MemRawBuffer buffer;
    io::MemArchive archive("test", io::MemArchive::Mode::WRITING, &buffer);
    transfer(archive);
    return {buffer.GetData(), buffer.GetData() + buffer.GetSize()};
}

TEST_F(Bots, AButcherRunsUpStopsAndAttacksAtItsPause) {
    // The hero stands at the origin, so z is the distance: the bot comes from 20 to 12 in two
    // seconds and halts at 2.7. The gaps between its attacks are in milliseconds, and the last
    // checks make sure that it strikes from where it stands and towards the hero.
    Run(R"(add_hero() add_bot(20) record("OnAttack")
           level.wait(2)
           near(bot.origin.z, 12, 0.3)
           level.wait(14)
           near(bot.origin.z, 2.7, 0.3)
           local attacks = calls.OnAttack
           assert(#attacks == 5, #attacks)
           for i = 2, #attacks do near(attacks[i].time - attacks[i - 1].time, 3010, 10) end
           local position, angles, direction = table.unpack(attacks[5])
           near(position.z, bot.origin.z, 0.5) near(angles.yaw, 180, 0.1) near(direction.z, -1, 0.1))");
}

TEST_F(Bots, TheButchersLevelPlays) {
    Restart();
    // SOURCE_DIR is joined to its neighbours by the preprocessor, so it has to be defined as a
    // string literal.
    Run("dofile('" SOURCE_DIR "/levels/butcher.lua')");
    EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("sees the hero"), HasSubstr("left with 40 health")));
}

TEST_F(Bots, TheScriptMayForbidAnAttack) {
    // The handler reads the global allowed at each request, so the script can change its mind
    // midway. A refusal must not start the pause, or the bot would be late once it is allowed: the
    // pause reads 0 until then, and half a second after the attack 0.5 of its 1 second is left.
    Run(R"(add_hero() add_bot(2) record("OnAttack") bot:SetAttackPause(1)
           function Bot:RequestAttack() return allowed end
           allowed = false level.wait(3)
           assert(#calls.OnAttack == 0 and bot:GetAttackPause() == 0)
           allowed = true level.wait(0.5)
           assert(#calls.OnAttack == 1) near(bot:GetAttackPause(), 0.5, 0.03)
           console.set("bot2_fake_attack", 1) level.wait(3)
           assert(#calls.OnAttack == 1))");
}

TEST_F(Bots, OneThatRunsAtAWallIsStuck) {
    // The wall is 1 thick around z = 7, so its near face is at 7.5 and the bot is held at 7.9. The
    // first check falls in the time when it is still running freely, where a report would come too
    // early.
    Run(R"(add_hero() add_bot(14) record("OnStuck")
           level.box{center = {y = 0.4, z = 7}, size = {x = 40, y = 0.8, z = 1}}
           level.wait(1.5)
           assert(#calls.OnStuck == 0)
           level.wait(3)
           assert(#calls.OnStuck > 0) near(bot.origin.z, 7.9, 0.1))");
}

TEST_F(Bots, AFarOneFreezesAndThaws) {
    // At 90 the bot gets zone 2 and stands still; moving the hero to 20 leaves a distance of 70,
    // which is zone 1, and it runs again. OnZoneChanged passes the new zone first but
    // OnVisualActiveDistanceChanged the old one, hence the 2 and the -2 for the same change.
    Run(R"(console.set("bot2_debugzone", 3) record("OnZoneChanged") record("OnVisualActiveDistanceChanged")
           add_hero() add_bot(90) level.wait(0.5)
           local z = bot.origin.z
           level.wait(2)
           near(bot.origin.z, z)
           level.set(hero, {origin = {z = 20}}) level.wait(1)
           assert(bot.origin.z < z - 3)
           assert(#calls.OnZoneChanged == 2 and calls.OnZoneChanged[1][1] == 2)
           assert(#calls.OnVisualActiveDistanceChanged == 2 and calls.OnVisualActiveDistanceChanged[1][1] == -2))");
    EXPECT_EQ(TakeLog(),
              "Zone changed for Bot [Bob] from -2 to 2\nFreezed Bot [Bob]\n"
              "Zone changed for Bot [Bob] from 2 to 1\nUnFreezed Bot [Bob]\n");
}

TEST_F(Bots, AFarOneInPlainSightIsReportedOnRequest) {
    // The bots stand on opposite sides of the hero, and a single line is expected, so no more than
    // one of them is reported, and that once.
    Run("console.set('bot2_checkZonePickError', 2) add_hero() add_bot(50) add_bot(-90) level.wait(0.1)");
    EXPECT_EQ(TakeErrors(), "Bot in zone 2 is still visible\n");
}

TEST_F(Bots, SpeedFactorsMultiply) {
    // Each row starts with a new bot, but console settings outlast it, so the rows that set them
    // come last. The final row puts bot2_speed back to 1, so that only bot2_disableinput can be
    // what stops the bot. A negative speedScale is ignored and leaves the plain speed of 2, while
    // 1.5 gives 2 * 1.5 = 3.
    const struct {
        const char* setting;
        float speed;
    } CASES[] = {
        {"", 2},
        {"bot:SetBotParamF('AlwaysRun', 0.5)", 4},
        {"bot:SetBotParamF('maxAttackRange', 5)", 4},
        {"bot.botType = 'nestling' bot:SetBotParamF('maxAttackRange', 5)", 2},
        {"bot.speedScale = 1.5", 3},
        {"bot.speedScale = -1", 2},
        {"console.set('bot2_speed', 0)", 0},
        {"console.set('bot2_speed', 1) console.set('bot2_disableinput', 1)", 0},
    };
    Run("add_hero() console.set('nestling_pause', 0) console.set('bot2_body_enable_speed_scaling', 1)");
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.setting);
        Run(std::string("add_bot(35) ") + row.setting + " bot:GoTo('Player', false, false, 1) level.wait(0.5)");
        EXPECT_NEAR(Bot().GetVelocity().Horizontal().Length(), row.speed, 0.25);
        // Removes the bot so that Bot() finds the next row's one under the same name.
        Run("level.delete(bot)");
    }
}

TEST_F(Bots, ParametersSetBeforeTheBrainReachEveryNewOne) {
    // Without a brain each call answers false, yet the values are kept and handed over when
    // botFilename brings one. Of two values for one name the later wins, so the range is 30 and
    // not 10, and 2.9 is cut to 2. The brain also brings its own team, which replaces the 3.
    Run(R"(add_bot(0, {botFilename = "", team = 3})
           assert(not bot:SetBotParamF("maxAttackRange", 10) and not bot:SetBotParamF("maxAttackRange", 30))
           assert(not bot:SetBotParamF("sizeClass", 2.9) and not bot:SetBotParamStr("CyclePath", "a"))
           bot.botFilename = "brute" level.wait(0)
           assert(bot.team == 100))");
    EXPECT_EQ(Bot().GetWeapon().GetMaxRange(), 30);
    EXPECT_EQ(Bot().GetSizeClass(), 2);
    // A value set while there is a brain goes to that brain only: the 5 is gone when the new
    // botType makes another one, which gets the kept 30 again.
    Run("assert(bot:SetBotParamF('maxAttackRange', 5)) bot.botType = 'wizard' level.wait(0)");
    EXPECT_EQ(Bot().GetWeapon().GetMaxRange(), 30);
}

TEST_F(Bots, ParametersGoToTheBotOrDownTheTree) {
    // The answer tells whether the name was taken for a number. Names are matched with their case,
    // so alwaysrun isn't AlwaysRun, and Fade isn't taken when it comes with a text.
    Run(R"(add_bot(0)
           for name, taken in pairs{bestAttackRange = true, ModelFog = true, Fade = true, AttackMode = true,
                                    TurnWGD = false, TurnVisibility = false, alwaysrun = false} do
             assert(bot:SetBotParamF(name, 0) == taken, name)
           end
           assert(not bot:SetBotParamStr("Fade", "1")))");
    EXPECT_FALSE(Look().shown);

    const mt::Box3D box = Bot().VO_GetBox();
    // The wait of 0 lets the bot update once before its box is read again; the box measured above
    // must therefore be taken before this call.
    Run("bot:SetBotParamF('ExtraLargeBox', 1) level.wait(0)");
    EXPECT_NEAR(Bot().VO_GetBox().GetSize().x, box.GetSize().x + 4, 0.001);

    Run("bot:SetBotParamF('ShadowIntensity', 1.5) bot:SetBotParamF('ShadowDirection', 30) level.wait(0)");
    EXPECT_TRUE(Look().shadow.enabled);
    EXPECT_EQ(Look().shadow.yaw, 30);
    // An intensity above 1 still gives a fade of 0 and not a negative one.
    EXPECT_EQ(Look().shadow.fade, 0);
    Run("bot:SetBotParamF('ShadowIntensity', 0) level.wait(0)");
    EXPECT_FALSE(Look().shadow.enabled);
}

TEST_F(Bots, DebugLinesNameTheChosenBot) {
    // Bob is the name that the log uses for this bot. The first call is made while the console
    // names Tom, so it must leave no line; only the second one appears, with its time in
    // milliseconds.
    Run(R"(add_bot(0) level.wait(0.1)
           console.set("bot2_debugSetBehavior", "Tom") bot:SetBehaviorRestriction("Move", true)
           console.set("bot2_debugSetBehavior", "Bob") bot:SetBehaviorRestriction("Move", false))");
    EXPECT_EQ(TakeLog(), "Bob::SetBehaviorRestriction(Move , FALSE) at time 100\n");
    Run("console.set('bot2_debugLogSetParam', '+') bot:SetBotParamF('Fade', 1)");
    // One call is expected to write the same line twice.
    EXPECT_THAT(TakeLog(), MatchesRegex("(Bob::SetBotParamF.Fade , 1[.0]*. at time 100\n){2}"));
}

TEST_F(Bots, FootStepsReachTheDispatcherAtTheirInterval) {
    Run(R"(add_bot(30) bot:SetBotParamF("MinFootStepRange", 1) bot:SetBotParamF("MaxFootStepRange", 30)
           level.wait(1))");
    EXPECT_TRUE(headless::GetRecentMaterialContacts().empty());
    // Counts only footsteps that carry the two ranges set above and lie on the default material,
    // so a step with other data shows up as a missing one.
    const auto countSteps = [] {
        const auto contacts = headless::GetRecentMaterialContacts();
        return std::count_if(contacts.begin(), contacts.end(), [](const headless::MaterialContact& contact) {
            return contact.data.action == physmat::ExtObjectHitData::Action::FOOTSTEP && contact.data.minRange == 1 &&
                   contact.data.maxRange == 30 && contact.surface.physMaterial->name == "default";
        });
    };
    // The interval of 60 seconds is longer than the walk, so no step gets through although the bot
    // is moving. With 200 ms the next two seconds have room for 2000 / 200 = 10 steps at most.
    Run("console.set('bot2_footstep_ms', 60000) bot:Retreat(100, true, false) level.wait(2)");
    EXPECT_EQ(countSteps(), 0);
    Run("console.set('bot2_footstep_ms', 200) level.wait(2)");
    EXPECT_GE(countSteps(), 3);
    EXPECT_LE(countSteps(), 10);
}

TEST_F(Bots, AFootStepOnNoMaterialIsReported) {
    Run("add_bot(3) plate = level.spawn('sensor', {uniqueName = 'plate'}) level.wait(0.5)");
    const eg::EntityRef plate = &Actor("plate");
    // The end of the message depends on the owner of the shape underfoot: with one it describes
    // the entity, and with the empty reference it says that there is none.
    const std::pair<eg::EntityRef, std::string> CASES[] = {
        {plate, "0 physmat; entity: " + std::string(plate->GetObjectString().view())}, {{}, "NULL entity"}};
    for (const auto& [owner, ending] : CASES) {
        const fpp<wgd::WGObb> bare = wgd::WGObb::Create(owner);
        // A thin plate just where the bot is put below, so that the downward pick hits this shape,
        // whose material number stands for no material.
        bare->SetTransform(mt::MatrixAf::MatrixDirectTransform({0, 0, 3}, {}, {1, 0.01f, 1}));
        bare->SetMaterial(999);
        bare->Turn(true);
        Wait(0.5);
        Bot().SetOrigin({0, 0.125f, 3});
        Bot().UpdateVisual();
        Bot().FootStep();
        // The waits add up: 0.5 s after the spawn and 0.5 s in each round make 1000 in the first
        // round and 1500 in the second. The pick starts from the origin set above, hence the
        // 0.1250.
        EXPECT_THAT(TakeLog(), MatchesRegex("FootStep error: Bot .Bob. at time .1[05]00.\n"
                                            "       pick from .0[.0]*,0.1250*,3[.0]*. "
                                            "direction .-?0[.0]*,-[0-9.]+,-?0[.0]*. \n"
                                            "       DirRayPickShort succeeded but returned " +
                                            ending + "\n"));
    }
    EXPECT_TRUE(headless::GetRecentMaterialContacts().empty());
}

TEST_F(Bots, JumpsAndLandingsOfItsAnimationsAreSounds) {
    Run("add_bot(0) record('OnSoundEvent')");
    // Both modifiers are raised before the level moves on, and the script must still hear two
    // separate sounds, 0 for the jump and then 1 for the landing.
    Bot().GetController()->TryModifier(smd::MODIFIER_JUMP, smd::MODIFIER_JUMP);
    Bot().GetController()->TryModifier(smd::MODIFIER_LAND, smd::MODIFIER_LAND);
    Run(R"(level.wait(0)
           local sounds = calls.OnSoundEvent
           assert(#sounds == 2 and sounds[1][1] == 0 and sounds[2][1] == 1 and sounds[1][3] == false))");
}

TEST_F(Bots, AModelWithoutBoundsIsReportedAndNeverZoned) {
    // Without hit boxes the model has no bounds to work with. The bot must then answer no to the
    // questions about its zone and about touching the player instead of using an empty box.
    Run(R"(level.model("wisp", {hit_boxes = {}}) level.bot_file("wisp", {model = "wisp"})
           add_hero() add_bot(5, {botFilename = "wisp"}) level.wait(0.2)
           assert(not bot:VO_IsZoned() and not bot:IsIntersectPlayer()))");
    EXPECT_THAT(TakeErrors(), MatchesRegex("(VO_Update not called, for bot wisp\n)+"));

    // A model that stops giving its controller leads to the same report, here with bot in place of
    // wisp as the name.
    headless::Model::Of(Bot().GetAnimatedMesh())->WithholdController();
    Wait(0.1);
    EXPECT_THAT(TakeErrors(), MatchesRegex("(VO_Update not called, for bot bot\n)+"));
}

TEST_F(Bots, OneThatIsUnzonedForTooLongCountsAsFarAway) {
    // A limit of 0 ticks is exceeded at once, which puts the bot in zone 3; with a limit of 10 it
    // returns to zone 0. Recording starts after the first wait, so the zone given at the start
    // isn't among the two changes.
    Run(R"(add_hero() add_bot(20) level.wait(0.1) record("OnZoneChanged")
           console.set("bot2_unzonedticks", 0) level.wait(0.1)
           console.set("bot2_unzonedticks", 10) level.wait(0.1)
           assert(#calls.OnZoneChanged == 2 and calls.OnZoneChanged[1][1] == 3 and calls.OnZoneChanged[2][1] == 0))");
}

TEST_F(Bots, TheVisibilitySystemMayReportTheZoneInItsPlace) {
    // Recording starts once the bot has its zone, so the one change is from 2 to 1, told with the
    // old zone first.
    Run(R"(console.set("bot2_zone_new_notification", 0)
           add_hero() add_bot(90) level.wait(0.1) record("OnVisualActiveDistanceChanged")
           level.set(hero, {origin = {z = 20}}) level.wait(0.1)
           local changes = calls.OnVisualActiveDistanceChanged
           assert(#changes == 1 and changes[1][1] == 2 and changes[1][2] == 1))");
}

TEST_F(Bots, AnEnemyThatDiesDuringTheSwingIsOverKilled) {
    // The hero dies inside the request, and the attack is still granted, so the swing goes on
    // against a dead enemy. That makes the second event follow the first.
    Run(R"(add_hero() add_bot(2)
           function Bot:RequestAttack() hero:SetHealth(0) return true end
           level.wait(4))");
    EXPECT_THAT(TakeEvents(), HasSubstr("EnemyKilled EnemyOverKill"));
    // The handler that kills the hero is still in place, so the new bot starts at 30, too far away
    // to attack within these two seconds. The call of events() drops what came before the death,
    // and with no swing under way only the kill is told.
    Run(R"(level.delete(bot) hero:SetHealth(100) add_bot(30) level.wait(1)
           events() hero:SetHealth(0) level.wait(1))");
    EXPECT_THAT(TakeEvents(), testing::AllOf(HasSubstr("EnemyKilled"), testing::Not(HasSubstr("EnemyOverKill"))));
}

TEST_F(Bots, ItsBodyHearsOfWaterThatItEntersAndLeaves) {
    Run(R"(water = level.spawn("sensor", {scale = {x = 9, y = 9, z = 9}})
           add_bot(0, {botType = "head", bodyType = "swim_body", origin = {y = 2}}))");
    const mt::Vector3 up{0, 0.5f, 0};
    EXPECT_FALSE(Bot().CheckBodyStep(up));
    // Leaving nil must not count as leaving: the body may step upwards until it leaves the water
    // that it entered.
    Run("bot:EnterWater(water) bot:LeaveWater(nil)");
    EXPECT_TRUE(Bot().CheckBodyStep(up));
    Run("bot:LeaveWater(water)");
    EXPECT_FALSE(Bot().CheckBodyStep(up));
}

TEST_F(Bots, BeingSeenIsToldOnceAndBeingAimedAtThroughout) {
    // The bot may not move, so it stays in the hero's line of sight. Being seen is told once,
    // after 2 seconds; being aimed at is told from second 1 to second 5 at each 10 ms frame, which
    // makes about 400 calls. Turning by 180 and then by 170 leaves the hero 10 degrees off: he
    // sees the bot again, which counts anew from the start, but doesn't aim at it.
    Run(R"(add_hero() add_bot(20):SetBehaviorRestriction("Move", false)
           record("OnSeenByEnemy") record("OnAimedByEnemy")
           local function turn(degrees) input.set{yaw = degrees} level.wait(0) input.set{} end
           bot:SubscribeEvent("SeenByEnemy", 2) bot:SubscribeEvent("AimedByEnemy", 1)
           level.wait(5)
           assert(#calls.OnSeenByEnemy == 1) near(calls.OnSeenByEnemy[1].time, 2000, 30)
           near(calls.OnAimedByEnemy[1].time, 1000, 30) near(#calls.OnAimedByEnemy, 400, 3)

           turn(180) record("OnAimedByEnemy") level.wait(3)
           assert(#calls.OnSeenByEnemy == 1 and #calls.OnAimedByEnemy == 0)
           turn(170) level.wait(3)
           assert(#calls.OnSeenByEnemy == 2 and #calls.OnAimedByEnemy == 0)
           bot:SubscribeEvent("seenbyenemy", 1))");
    // Event names are matched with their case, and a wrong one is only warned about.
    EXPECT_EQ(TakeWarnings(), "Bot2::SubscribeEvent() bad event name seenbyenemy\n");
}

TEST_F(Bots, EventsBecomeFlagsAndTheDeadHearOnlyTexts) {
    Run("add_bot(0) record('OnSpecial')");
    // The index is the number of the bit, so the order must follow that of the flags: index 0 is
    // tried as mask 1, index 4 as mask 16. Each single bit must give its own name and no other;
    // the last one, bit 14, gives none.
    const char* const NAMES[] = {"EnemyVisiblyOn",    "EnemyVisiblyOff", "EnemyDetectedOn",
                                 "EnemyDetectedOff",  "CantFire",        "DoneBehavior",
                                 "EnemyOverKill",     "EnemyAssigned",   "EnemyKilled",
                                 "VisibleEnemyMoved", "MoveDone",        "AttackRangeChanged",
                                 "ProblemPosition",   "Other",           ""};
    for (u32 bit = 0; bit < std::size(NAMES); ++bit) {
        EXPECT_FALSE(Bot().BotEvent({.mask = 1u << bit}));
        EXPECT_EQ(TakeEvents(), NAMES[bit]);
    }

    // Once the bot is dead, a mask alone reaches no script. The two calls with a text, Groan and
    // Jump, still arrive, but without their flags, so events() stays empty.
    Bot().Kill();
    Bot().BotEvent({.mask = 5});
    Bot().BotEvent({.mask = 5, .text = "Groan"});
    Bot().OnSpecial("Jump");
    Run(R"(assert(#calls.BotEvent == 2 and calls.BotEvent[2][1].s_Special == "Jump" and events() == "")
           assert(#calls.OnSpecial == 1 and calls.OnSpecial[1][1] == "Jump"))");
}

TEST_F(Bots, AnAnimationsEndIsToldAndMayStartTheNext) {
    Run(R"(add_bot(0) level.wait(0.1)
           local ends = {}
           function Bot:OnAnimDone(name, channel)
             table.insert(ends, name .. channel .. "@" .. level.time())
             if channel < 2 then self:PlayAnimation("roar", channel + 1) end
           end
           assert(not bot:PlayAnimation("sing", 0))
           level.wait(2)
           told = table.concat(ends, " "))");
    // The model has no "sing", so PlayAnimation fails, but its end is told at once, at 100. The
    // handler then starts a roar of 500 ms on the next channel each time, which ends near 600 and
    // near 1100; the channel check stops the chain after 2.
    EXPECT_THAT(Eval<std::string>("told"), MatchesRegex("sing0@100 roar1@6[01]0 roar2@1(09|10|11|12)0"));
}

TEST_F(Bots, AnAnimationsEndIsToldAfterALoadToo) {
    // Both animations are running when the game is saved. Only the end of the one on channel 1 is
    // told, at 500 from its start, so the load must keep the 100 ms already played; the one that
    // aims at a bone makes no call.
    Run(R"(add_hero() add_bot(20):PlayAnimation("roar", 1)
           add_bot(-20):StartAnimationAimAtBone{Bot = hero, Animation = "roar", AnimChannel = 2, Bone = "head"}
           level.wait(0.1) record("OnAnimDone")
           assert(level.load(level.save())) level.wait(1)
           assert(#calls.OnAnimDone == 1 and calls.OnAnimDone[1][2] == 1) near(calls.OnAnimDone[1].time, 500, 10))");
}

TEST_F(Bots, ScriptsReadTheEnemyAndTheModel) {
    // With offsets of 3 and 4 the range is 5. The bot may not think, so it doesn't turn to the
    // hero: it looks along +z, and the angle to him is 180 - 36.87 = 143.13. The two split
    // positions lie 0.2 to each side of x = 3, and only at a scale of 15 does the bot reach the
    // hero.
    Run(R"(add_hero() add_bot(0, {origin = {x = 3, z = 4}}) hero:SetHealth(70)
           bot:SetBehaviorRestriction("Think", false) level.wait(0.1)
           local data, a, b = {}, {}, {}
           assert(bot:GetEnemyData(data) and data.r_enemy == hero and data.b_visible)
           near(data.f_range, 5, 0.01) near(data.f_angle, 143.13, 0.1)
           assert(data.f_heal == 70 and data.i_weapon_range == 0)

           assert(bot:GetSplitedPositions(a, b)) near(a.x, 3.2) near(b.x, 2.8) near(b.z, 4)
           assert(bot:GetBotScreenPos(a) and a.x > 0)
           assert(bot:GetBoneIndex("tail") == -1 and not bot:GetBonePosition(99, a, b))
           bot:SetModelScale(2)
           assert(bot:GetBonePosition(bot:GetBoneIndex("horn"), a, b)) near(a.y, 4, 0.05) near(b.pitch, 0)
           assert(not bot:StartAnimationAimAtBone{Bot = hero, Animation = "roar", Bone = "head"})

           assert(not bot:IsIntersectPlayer())
           bot:SetModelScale(15) level.wait(0.1)
           assert(bot:IsIntersectPlayer()))");
}

TEST_F(Bots, TheConsoleCanOverruleAScriptsMoves) {
    // A positive setting makes each call answer true and a negative one false, in both cases
    // without doing anything. The order of pairs isn't defined, so either value may be in force at
    // the end, and the last Strafe must fail to move the bot under both.
    Run(R"(add_bot(0)
           for value, answer in pairs{[1] = true, [-1] = false} do
             console.set("bot2_disable_lua_going", value)
             assert(bot:Strafe(5, true, false) == answer and bot:Retreat(5, true, false) == answer)
             assert(bot:MoveRelativeEnemy(0, 5) == answer and bot:CancelMove() == answer)
           end
           bot:Strafe(5, true, false) level.wait(1) near(bot.origin.x, 0))");
}

TEST_F(Bots, WithoutABrainEveryMethodIsNeutralAndASaveLoads) {
    const struct {
        const char* file;
        const char* error;
    } CASES[] = {{"unknown", "Unknown bot file"},
                 {"no model", ""},
                 {"no item", "Fatal Error: DAM file [troll] not contain BotType [no item]\n"}};
    // GetBotScreenPos gets a table of its own because it writes to it even when it fails, and t
    // has to stay empty. The expected pause is the largest 32-bit count of milliseconds,
    // 4294967295, in seconds: a float of that size has steps of 0.5, so 4294967.295 becomes
    // 4294967.5. The load replaces the actors, so the hero is looked up again before the next row
    // uses him.
    Run(R"(add_hero()
           level.bot_file("no model", {model = "missing"})
           level.bot_file("no item", {model = "troll", bot_item = false})
           function try_everything()
             local t = {}
             bot:SetAttackPause(1) bot:StopAimAtBone() bot:SetSkin("x") bot:SetModelScale(1) bot:TurnWGD(true)
             bot:TurnVisibility(true) bot:EnterWater(hero) bot:LeaveWater(hero) bot:GoTo("Player", true, true, 1)
             bot:SubscribePlayerRangeChanged(1, 2) bot:Strafe(1, true, true) bot:Retreat(1, true, true)
             bot:GetBotScreenPos({}) level.damage(bot, {amount = 1, hit_box = 0, issuer = hero})
             assert(bot:GetAttackPause() == 4294967.5 and bot:GetBoneIndex("root") == -1)
             assert(not (bot:SetBotParamF("Stay", 1) or bot:SetBotParamStr("a", "b") or bot:GetEnemyData(t) or
                         bot:SetBehaviorRestriction("Move", true) or bot:SetAnimAttribute("RUN", 1) or
                         bot:GetBonePosition(0, t, t) or bot:StartAnimationAimAtBone{Bot = hero} or
                         bot:IsIntersectPlayer() or bot:GetSplitedPositions(t, t) or bot:MoveRelativeEnemy(1, 1) or
                         bot:CancelMove() or bot:PlayAnimation("sing", 0)))
             assert(next(t) == nil)
             level.wait(0.2)
             assert(level.load(level.save()))
             hero = level.find("hero") level.delete(level.find("bot"))
           end)");
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.file);
        // The bot first runs with a working brain and then loses it by the change of file, so the
        // neutral answers are checked on a bot that once had one.
        Run(std::string("add_bot(5) level.wait(0.5) bot.botFilename = '") + row.file + "' level.wait(0)");
        EXPECT_TRUE(Bot().CheckBodyStep({1, 0, 0}));
        EXPECT_EQ(Bot().GetVelocity(), mt::Vector3{});
        Run("try_everything()");
        EXPECT_THAT(TakeErrors(), HasSubstr(row.error));
        EXPECT_EQ(TakeLog(),
                  "SetBehaviorRestrictioncalled before creating bot, call ignored.\n"
                  "SetAnimAttrcalled before creating bot, call ignored.\n");
    }
    // A failed call fills in a place far off the screen, so a script that ignores the answer
    // doesn't draw at a stale position.
    Run(R"(local t = {}
           assert(not add_bot(5, {botFilename = ""}):GetBotScreenPos(t) and t.x == -1000000 and t.y == -1000000))");
}

TEST_F(Bots, WildNumbersBecomeIntegersInADefinedWay) {
    // Fractions are cut towards zero, so -1.5 gives -1, and numbers beyond int stop at its limits.
    // A negative pause counts as none, while a huge one must still be a pause and not wrap round
    // to 0.
    const struct {
        const char* value;
        int sizeClass;
        bool pauses;
    } CASES[] = {{"-1.5", -1, false}, {"-1e30", INT_MIN, false}, {"1e30", INT_MAX, true}};
    Run("add_hero()");
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.value);
        Run(std::string("local n = ") + row.value + R"(
            add_bot(20) bot:SetAttackPause(n) bot:SubscribeEvent("SeenByEnemy", n) bot:SubscribeEvent("AimedByEnemy", n)
            for _, name in ipairs{"sizeClass", "Stay", "AttackMode", "maxAttackRange", "ShadowIntensity"} do
              bot:SetBotParamF(name, n)
            end
            bot:Strafe(n, true, false) bot:MoveRelativeEnemy(n, n) level.wait(0.2)
            bot:GoTo("Player", true, true, n) level.wait(0.2))");
        EXPECT_EQ(Bot().GetSizeClass(), row.sizeClass);
        EXPECT_EQ(Eval<bool>("bot:GetAttackPause() > 0"), row.pauses);
        // Catches a number that reached the movement and left the bot at an infinite or undefined
        // place.
        EXPECT_TRUE(Bot().GetOrigin().IsFinite());
        Run("level.delete(bot)");
    }
}

TEST_F(Bots, AHandlerMayPullTheGroundFromUnderItsRunningBot) {
    Run("add_hero() level.box{center = {y = 0.4, z = 4}, size = {x = 40, y = 0.8, z = 1}}");
    // Each handler is tried with each deed, since the bot is in the middle of a different step
    // when it calls each of them, and its brain or the bot itself may be gone when the call
    // returns.
    for (const char* handler : {"OnAttack", "RequestAttack", "OnStuck", "BotEvent", "OnZoneChanged"}) {
        for (const char* deed :
             {"level.delete(self)", "self.botType = 'wizard'", "self.botFilename = ''", "level.delete(add_bot(-30))"}) {
            SCOPED_TRACE(std::string(handler) + ": " + deed);
            // The scene is one chunk because the handler shares the locals name and done with it.
            // The handler removes itself before its deed, so that whatever the deed sets off can't
            // call it a second time. The victim may have deleted itself, so its existence is
            // checked before the clean-up.
            Run(std::string("local name, done = '") + handler + "', false\n" +
                "Bot[name] = function(self) Bot[name] = nil; " + deed + "; done = true end" + R"(
                local victim = add_bot(5.5)
                victim:SetAttackPause(name == "OnStuck" and 1000 or 0.1)
                level.wait(2.5)
                assert(done)
                if level.exists(victim) then level.delete(victim) end)");
        }
    }
}

TEST_F(Bots, ASavedOneGoesOnAsItWould) {
    // The save is made half a second into a strafe and with a subscription in place, so movement,
    // timers and counters are all under way. The first play goes on from there without a load, and
    // the second starts from the save; the bot is looked up again since the load replaces it.
    // Results are compared as texts, so even a slight drift counts.
    Run(R"(add_hero() add_bot(12) bot:SubscribeEvent("SeenByEnemy", 0.2)
           level.wait(0.5) bot:Strafe(4, true, false) level.wait(0.5)
           local function play()
             for _, handler in ipairs{"OnAttack", "OnZoneChanged", "OnSeenByEnemy", "BotEvent"} do record(handler) end
             level.wait(6)
             local origin = level.find("bot").origin
             return table.concat({origin.x, origin.z, calls.OnAttack[1].time, #calls.OnAttack, #calls.OnZoneChanged,
                                  #calls.OnSeenByEnemy, #calls.BotEvent}, " ")
           end
           local save = level.save()
           first = play()
           assert(level.load(save))
           second = play())");
    EXPECT_EQ(Eval<std::string>("second"), Eval<std::string>("first"));
}

TEST_F(Bots, OneThatGainsOrLosesItsBrainInALoadStartsAfresh) {
    // No time passes between the changes and the save. The first bot is therefore saved without a
    // brain, but its file exists by the time of the load; the second is saved with one, though its
    // file name is already empty. The loader has to go by the names and not expect that the saved
    // brain fits.
    Run(R"(add_hero() add_bot(20, {botFilename = "late", uniqueName = "gains"})
           add_bot(-20, {uniqueName = "loses"}).botFilename = ""
           level.bot_file("late", {})
           assert(level.load(level.save())) level.wait(1)
           assert(level.find("gains").origin.z < 18) near(level.find("loses").origin.z, -20))");
    // This comes from before bot_file was called, when the file was still unknown.
    EXPECT_THAT(TakeErrors(), HasSubstr("late"));
}

TEST_F(Bots, OneWhoseKindOrBodyWasRewrittenSinceItsBrainWasMadeStillLoads) {
    // Each change is made right before the save, so the saved fields no longer match the brain
    // that is saved with them. A loader that built the brain from the new fields alone would read
    // data meant for another kind.
    for (const char* change : {"level.set(bot, {bodyType = 'easy'})", "bot.botType = 'bat'"}) {
        SCOPED_TRACE(change);
        Run(std::string("add_bot(20, {botType = 'head'}) level.wait(0.1) ") + change + R"(
            assert(level.load(level.save())) level.wait(0.1)
            bot = level.find("bot") near(bot.origin.z, 20, 1) level.delete(bot))");
    }
}

TEST_F(Bots, AFarOneStaysInItsZoneThroughALoad) {
    // Recording begins when the zone is settled, so a load that lost the zone and worked it out
    // again would show up as a change.
    Run(R"(add_hero() add_bot(90) level.wait(0.5)
           record("OnZoneChanged")
           assert(level.load(level.save())) level.wait(0.5)
           assert(#calls.OnZoneChanged == 0, #calls.OnZoneChanged))");
}

TEST_F(Bots, AFrozenOneGoesOnThroughALoadAsItWouldHave) {
    // Each scene ends with the hero far from a bot that is frozen, halted or about to be. What it does in the second
    // after a save must not depend on a load.
    const std::pair<const char*, const char*> scenes[] = {
        {"halted in mid-fall", R"(add_bot(0, {origin = {y = 60}}) level.wait(0.5)
                                  level.set(hero, {origin = {z = -100}}) level.wait(0.3)
                                  assert(bot.origin.y < 59 and bot.origin.y > 50, bot.origin.y))"},
        {"let freeze by its script in the frame of the save",
         R"(add_bot(100, {botType = "worm", bodyType = "easy"}) level.wait(0.5)
            bot:SetBehaviorRestriction("FreezeByRedZone", true))"},
    };
    // play saves, lets one second pass for plain, then returns to the save and lets the same
    // second pass for loaded. place looks the bot up each time because the load replaces it, and
    // both actors are deleted at the end so that the next scene starts empty.
    Run(R"(function place() local at = level.find("bot").origin return ("%.3f %.3f %.3f"):format(at.x, at.y, at.z) end
           function play()
             local saved, start = level.save(), place()
             level.wait(1)
             plain = place()
             assert(level.load(saved)) level.wait(1)
             loaded = place()
             level.delete(level.find("bot")) level.delete(level.find("hero"))
             return start
           end)");
    for (const auto& [scene, script] : scenes) {
        // The statements are wrapped in a function that is called on the spot, since Eval takes an
        // expression. The place at the time of the save is used only in the failure message.
        const std::string start =
            Eval<std::string>("(function() add_hero() " + std::string(script) + " return play() end)()");
        EXPECT_EQ(Eval<std::string>("loaded"), Eval<std::string>("plain")) << scene << ", from " << start;
    }
}

TEST_F(Bots, ItsSavedBytesKeepTheirOrderAndSizes) {
    Run(R"(add_bot(0, {health = 80}) level.wait(0.25)
           bot:SubscribeEvent("AimedByEnemy", 1.5) bot:SubscribeEvent("SeenByEnemy", 0.5))");
    mvx::Bot2& bot = Bot();
    const std::string saved = BytesOf([&](io::MemArchive& archive) { bot.BinarySerialize(archive); });
    // Writes by hand what a save must contain, in its order. The bytes carry no names or tags, so
    // a field that is moved, added or resized would shift each one after it.
    const std::string expected = BytesOf([&](io::MemArchive& archive) {
        // The qualified name writes only the entity's part; an unqualified call would write the
        // whole bot again.
        bot.eg::Entity::BinarySerialize(archive);
        bot.GetController()->Serialize(archive);
        bot.GetAnimatedMesh().BinarySerialize(archive);
        bot.GetMeshModel()->Serialize(archive);
        const int zone = 0;
        const float lastHealth = 80;
        // Times are in milliseconds. The 0.25 s wait gives 250, the subscriptions give 1500 and
        // 500, and the deadline is 250 + 500 = 750.
        const u32 time = 250, aimedMinimum = 1500, aimedStart = 0, unzonedTicks = 0, period = 500, deadline = 750;
        const u8 fired = 0;
        // All eight go out as 32-bit words, the health by its bit pattern and not converted to a
        // number. The flag after them takes a single byte, so it must not join this list.
        for (const u32 word : {static_cast<u32>(zone), time, std::bit_cast<u32>(lastHealth), aimedMinimum, aimedStart,
                               unzonedTicks, period, deadline})
            archive.Write(word);
        archive.Write(fired);
        bot.GetMonster()->BinarySerializeTree(archive);
        ai::ToAI_BinarySerialize(*bot.GetToAI(), archive);
    });
    EXPECT_EQ(saved, expected);
}

}  // namespace
