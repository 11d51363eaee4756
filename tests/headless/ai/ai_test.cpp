/*
 * Plays short scenes between a hero and bots and checks what the bots notice, decide and do. The
 * scripts build the scene, let level time pass, and leave the actors in the Lua globals `hero` and
 * `bot`, the latter being the bot added last. The hero starts at the origin and a bot at the given
 * distance along z, so expected positions can be read straight from the orders. Taking the events
 * or the log empties it, so each check covers the time since the one before. Both suites share one
 * fixture.
 */
#include "headless/ai/ai_manager.h"
#include "tests/support/bot_yard.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using AI = BotYard;
using Visibility = BotYard;

// The bot may not move, so the wall alone decides what it sees. Sight and detection end
// separately: once the line is blocked, sight goes within 9 seconds, while detection lasts longer
// and ends within the 2 seconds after that. The hero's death is reported even though the bot no
// longer detects it.
TEST_F(AI, NoticesTheHeroOnlyByAClearLineAndForgetsInTime) {
    Run(R"(add_hero() add_bot(20, {angles = {yaw = 0}})
           wall = level.box{center = {y = 2, z = 10}, size = {x = 20, y = 4, z = 1}}
           bot:SetBehaviorRestriction("Move", false)
           level.wait(1))");
    EXPECT_EQ(TakeEvents(), "");

    Run("level.delete(wall) level.wait(0.2)");
    EXPECT_EQ(TakeEvents(), "EnemyAssigned EnemyDetectedOn EnemyVisiblyOn");
    Run("input.set{side = 1} level.wait(1.5) input.set{} level.wait(0.5)");
    EXPECT_EQ(TakeEvents(), "VisibleEnemyMoved");
    // The second wall is 80 wide, not 20, because the hero has walked sideways in the meantime and
    // could be seen past a narrow one.
    Run("level.box{center = {y = 2, z = 10}, size = {x = 80, y = 4, z = 1}} level.wait(9)");
    EXPECT_EQ(TakeEvents(), "AttackRangeChanged EnemyVisiblyOff");
    Wait(2);
    EXPECT_EQ(TakeEvents(), "EnemyDetectedOff");
    Run("hero:SetHealth(0) level.wait(0.1)");
    EXPECT_EQ(TakeEvents(), "EnemyKilled");
}

// The blow names the hero as its issuer, which is enough for detection. EnemyVisiblyOn is missing
// from the events because the wall still blocks the line.
TEST_F(AI, ABlowGivesAHiddenHeroAway) {
    Run(R"(add_hero() add_bot(20)
           level.box{center = {y = 2, z = 10}, size = {x = 20, y = 4, z = 1}}
           bot:SetHealth(50) level.damage(bot, {amount = 1, issuer = hero})
           level.wait(0.1))");
    EXPECT_EQ(TakeEvents(), "EnemyAssigned EnemyDetectedOn Other");
}

// `is_hero` checks enemy, camera and input together, since all three must switch to the same
// player. Refreshing the older player must not make it count as the newest, hence the second call
// with the same arguments. After the deletion a new bot joins in, so both an old bot and one that
// never knew the second player must choose the first.
TEST_F(AI, TheNewestPlayerIsTheHeroAndOnceItIsGoneTheOneBeforeIsAgain) {
    Run(R"(add_hero() bots = {add_bot(40)}
           function gap(bot, who) return math.abs(bot.origin.z - who.origin.z) + math.abs(bot.origin.x - who.origin.x) end
           -- The bots take `who` for their enemy and close in, the camera looks from it, and the input moves it alone.
           function is_hero(who, other)
             local gaps = {}
             for i, bot in ipairs(bots) do gaps[i] = gap(bot, who) end
             level.wait(1)
             for i, bot in ipairs(bots) do
               local data = {}
               assert(bot:GetEnemyData(data) and data.r_enemy == who, "the enemy of bot " .. i)
               assert(gap(bot, who) < gaps[i] - 2, "bot " .. i .. " closes in")
             end
             local camera = level.camera().position
             near(camera.x, who.origin.x, 0.01) near(camera.z, who.origin.z, 0.01)
             local z, still = who.origin.z, other and other.origin.z
             input.set{forward = 1} level.wait(0.5) input.set{}
             assert(who.origin.z > z + 0.5, "it walks")
             assert(not other or other.origin.z == still, "the other stands")
           end
           second = level.spawn("Player2", {botFilename = "hero", origin = {x = 10}})
           is_hero(second, hero)
           level.set(hero, {botFilename = "hero"})
           is_hero(second, hero)
           level.delete(second)
           table.insert(bots, add_bot(-40))
           is_hero(hero))");
}

TEST_F(AI, FlagsAndDeathDecideWhetherItChasesAndAttacks) {
    const struct {
        const char* order;
        bool moves;
        bool attacks;
    } CASES[] = {
        {"", true, true},
        {"bot:SetBehaviorRestriction('Nonsense', false)", true, true},
        {"bot:SetBehaviorRestriction('Move', false)", false, true},
        {"bot:SetBotParamF('Stay', 100)", false, true},
        {"bot:SetBotParamF('maxAttackRange', 0.1)", true, false},
        {"bot:SetBehaviorRestriction('Think', false)", false, false},
        {"bot:SetBehaviorRestriction('Enemy', false)", false, false},
        {"bot:SetHealth(0)", false, false},
        {"console.set('ai_enable', 0)", false, false},
    };
    Run("add_hero()");
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.order);
        // `record` runs again for each row, as attacks counted for one bot would spoil the result
        // of the next. The pause of 0.5 leaves time for several attacks within the 2 seconds.
        Run(std::string("record('OnAttack') add_bot(8) bot:SetAttackPause(0.5) ") + row.order + " level.wait(2)");
        EXPECT_EQ(Eval<bool>("bot.origin.z < 7.9"), row.moves);
        EXPECT_EQ(Eval<bool>("#calls.OnAttack > 0"), row.attacks);
        Run("level.delete(bot)");
    }
}

// A distance equal to a limit belongs to the next class: 1.9 is class 0 and 2.0 is class 1. From
// the last limit, 9, onwards the class is 3.
TEST_F(AI, RangeClassesEndAtTheBotFilesDistances) {
    Run("add_hero() level.bot_file('ranged', {ranges = {2, 5, 9}})");
    for (const auto& [distance, rangeClass] : {std::pair{1.9, 0}, {2.0, 1}, {4.9, 1}, {8.9, 2}, {9.0, 3}}) {
        const ai::IToAI& toAI =
            *Actor<eg::BaseCreature>("add_bot(" + std::to_string(distance) + ", {botFilename = 'ranged'})").GetToAI();
        EXPECT_EQ(toAI.GetRelationTo(toAI.GetPotentialEnemy())->GetRangeClass(), rangeClass) << distance;
    }
}

// Thinking is switched off so that the bot moves by the order alone. It faces the hero from z =
// 10, so a strafe of 3 ends at x = -3 and a retreat of 4 at z = 14. MoveRelativeEnemy is measured
// from the hero, which puts 90 degrees and 6 at x = 6, z = 0; it returns nothing true even though
// the order is carried out.
TEST_F(AI, CarriesOutOrdersAndSaysWhenTheyAreDone) {
    const struct {
        const char* order;
        float x, z;
    } CASES[] = {
        {"assert(bot:Strafe(3, false, false))", -3, 10}, {"assert(bot:Strafe(-3, true, false))", 3, 10},
        {"assert(bot:Retreat(4, true, false))", 0, 14},  {"assert(not bot:MoveRelativeEnemy(90, 6))", 6, 0},
        {"bot:GoTo('Player', true, false, 5)", 0, 5},
    };
    Run("add_hero()");
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.order);
        Run(std::string("add_bot(10) bot:SetBehaviorRestriction('Think', false) ") + row.order + " level.wait(4)");
        EXPECT_NEAR(Eval<float>("bot.origin.x"), row.x, 0.6);
        EXPECT_NEAR(Eval<float>("bot.origin.z"), row.z, 0.6);
        EXPECT_THAT(TakeEvents(), testing::AllOf(HasSubstr("DoneBehavior"), HasSubstr("MoveDone")));
        Run("level.delete(bot)");
    }
}

// The wall begins at z = 12.5, so a retreat from 10 to 15 is refused at once, as are strafes by
// NaN or by a distance far off the floor. The cancelled strafe and the GoTo with a lower-case
// "player" both leave the bot where it was.
TEST_F(AI, RefusesCancelsAndGivesUpOrders) {
    Run(R"(add_hero() add_bot(10) bot:SetBehaviorRestriction("Think", false)
           level.box{center = {y = 2, z = 13}, size = {x = 20, y = 4, z = 1}}
           assert(not bot:Retreat(5, true, false))
           assert(not bot:Strafe(0 / 0, true, true) and not bot:Strafe(1e30, true, false))
           assert(bot:Strafe(5, true, false) and bot:CancelMove())
           bot:GoTo("player", true, false, 1)
           level.wait(1)
           near(bot.origin.x, 0) near(bot.origin.z, 10)
           bot:MoveRelativeEnemy(0, 20)
           level.wait(4.9))");
    EXPECT_THAT(TakeEvents(), Not(HasSubstr("ProblemPosition")));
    Wait(0.2);
    EXPECT_EQ(TakeEvents(), "DoneBehavior ProblemPosition");
}

// The friend at 4 stands in the line from the bot at 8 to the hero. While the bot may not move it
// can only hold its fire and report CantFire. Once it may move and encircle, it has to get past
// the friend, to z below 4, and attack.
TEST_F(AI, HoldsItsFireBehindAFriendOrGoesRoundIt) {
    Run(R"(add_hero() record("OnAttack")
           add_bot(4, {luaSubclassName = ""}):SetBehaviorRestriction("Think", false)
           add_bot(8):SetBehaviorRestriction("Move", false)
           bot:SetAttackPause(0.2) bot:SetBotParamF("CheckFriendlyFire", 1)
           level.wait(2)
           assert(#calls.OnAttack == 0))");
    EXPECT_THAT(TakeEvents(), HasSubstr("CantFire"));
    Run(R"(bot:SetBehaviorRestriction("Move", true) bot:SetBehaviorRestriction("Encirclement", true)
           level.wait(6)
           assert(#calls.OnAttack > 0 and bot.origin.z < 4))");
}

// The ledge is 1 high and reaches from z = -8 to 8, so both bots start on the ground on either
// side of it. Only the one whose file allows jumps ends up at the hero's height.
TEST_F(AI, ABotThatJumpsFollowsTheHeroOntoALedge) {
    Run(R"(level.box{center = {y = 0.5}, size = {x = 16, y = 1, z = 16}}
           hero = level.spawn("Player2", {botFilename = "hero", origin = {y = 1}})
           level.bot_file("jumper", {jumps = true})
           local walker = add_bot(-12)
           add_bot(12, {botFilename = "jumper"})
           level.wait(5)
           near(walker.origin.y, 0, 0.1) near(bot.origin.y, 1, 0.1))");
}

// The limits 5 and 9 make three ranges: 2 beyond 9, 1 between them and 0 within 5. The bot starts
// at 12, so the first report is 2, and the others follow as it comes closer.
TEST_F(AI, ReportsThePlayersRangeAsItChanges) {
    Run(R"(add_hero() add_bot(12) record("OnPlayerRangeChanged")
           console.set("ai_log_FromAI", 1)
           bot:SubscribePlayerRangeChanged(5, 9)
           level.wait(4))");
    EXPECT_EQ(TakeLog(),
              "Player Discovered, on bot [bot]\nPlayer range changed [2], on bot [bot]\nPlayer Approach, on bot [bot]\n"
              "Player range changed [1], on bot [bot]\nPlayer range changed [0], on bot [bot]\n");
    Run("assert(#calls.OnPlayerRangeChanged == 3 and calls.OnPlayerRangeChanged[2][1] == 1)");
}

// The wall covers x from 8 to 12, the roof hangs at a height of 2 to 3 above x = -10, and the step
// is 0.3 high. The last argument is the size asked for: 0 fits under the roof, 1 does not.
TEST_F(AI, PointsNeedFloorAndRoomAndPathsAFreeWalk) {
    Run(R"(level.box{center = {x = 10, y = 2}, size = {x = 4, y = 4, z = 20}}
           level.box{center = {x = -10, y = 2.5}, size = {x = 4, y = 1, z = 4}}
           level.box{center = {z = 10, y = 0.15}, size = {x = 4, y = 0.3, z = 4}})");
    ai::QJAIManagerAbst& manager = *eg::g_pAIManager;
    EXPECT_TRUE(manager.CheckPoint({0, 1, 0}, 0));
    EXPECT_FALSE(manager.CheckPoint({0, 5, 0}, 0)) << "in the air";
    EXPECT_FALSE(manager.CheckPoint({7.8f, 0, 0}, 0)) << "against the wall";
    EXPECT_FALSE(manager.CheckPoint({10, 0, 0}, 0)) << "inside the wall";
    EXPECT_TRUE(manager.CheckPoint({-10, 0, 0}, 0));
    EXPECT_FALSE(manager.CheckPoint({-10, 0, 0}, 1)) << "too large for the roof";

    EXPECT_TRUE(manager.CheckNavPath({}, {0, 0, 20}, 0)) << "over a low step";
    EXPECT_FALSE(manager.CheckNavPath({}, {0, 0, 250}, 0)) << "off the floor";
    EXPECT_FALSE(manager.CheckNavPath({}, {20, 0, 0}, 0));
    const mt::Obb gate(mt::Box3D({-1, 0, -6}, {1, 2, -4}));
    // The exit at x = 15 lies beyond the wall. Registered with false, the teleport does not open
    // the path; registered with true it does, until its handle is given back.
    manager.RegisterTeleport(gate, {15, 0, 0}, false);
    EXPECT_FALSE(manager.CheckNavPath({}, {20, 0, 0}, 0));
    const int handle = manager.RegisterTeleport(gate, {15, 0, 0}, true);
    EXPECT_TRUE(manager.CheckNavPath({}, {20, 0, 0}, 0));
    manager.UnregisterTeleport(handle);
    EXPECT_FALSE(manager.CheckNavPath({}, {20, 0, 0}, 0));
}

// A way point given without y is placed at y = 0. Coordinates that are not finite are refused with
// an error.
TEST_F(AI, KnowsTheLevelsWayPoints) {
    Run("level.waypoint('gate', {x = 1, z = 3})");
    const ai::IToAI& toAI = *Actor<eg::BaseCreature>("add_bot(0)").GetToAI();
    mt::Vector3 position;
    EXPECT_FALSE(toAI.FindWayPoint(position, "well"));
    EXPECT_TRUE(toAI.FindWayPoint(position, "gate"));
    EXPECT_EQ(position, (mt::Vector3{1, 0, 3}));
    EXPECT_THAT(ErrorOf("level.waypoint('void', {x = 1 / 0})"), HasSubstr("finite"));
}

// Without a hero the bot has distance 0 and is not visible, yet it is not frozen. With one, the
// bot at -50 is behind the camera and stays unseen until the hero turns round.
TEST_F(Visibility, FollowsTheHerosCameraAndCountsZones) {
    Run(R"(record("OnVisualStateChanged")
           add_bot(-50):SetBehaviorRestriction("Think", false)
           level.wait(0.5)
           assert(bot:VO_IsZoned() and bot:VO_GetDistance() == 0 and not bot:VO_IsVisible()))");
    EXPECT_FALSE(Actor<eg::BaseCreature>("bot").GetToAI()->IsFrozen()) << "without a hero";
    Run(R"(add_hero() level.wait(0.1)
           assert(hero:VO_IsVisible() and bot:VO_GetDistance() == 1 and not bot:VO_IsVisible())
           input.set{yaw = 180} level.wait(0) input.set{} level.wait(0.1)
           assert(bot:VO_IsVisible())
           assert(#calls.OnVisualStateChanged == 1 and calls.OnVisualStateChanged[1][1] == true))");
}

}  // namespace
