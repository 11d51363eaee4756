/*
 * Plays the hero through walking, jumping, landing, ducking, climbing, swimming and flying, and
 * compares what comes out with worked numbers. The aliases only give the suites their names; they
 * share one fixture and its `SetUp`. Most scripts wait until a speed is steady, then measure the
 * distance covered in one second. State carries over between the cases of a loop, so a case that
 * needs a fixed start calls `place` first.
 */
#include "headless/geometry/geometry.h"
#include "tests/player/hero_game.h"

using testing::HasSubstr;

using Walking = HeroGame;
using Jumping = HeroGame;
using Landing = HeroGame;
using Ducking = HeroGame;
using Ladder = HeroGame;
using Water = HeroGame;
using NoClip = HeroGame;

// The first 1.5 seconds use up the change of speed, so the next second's distance equals the
// speed. Running diagonally must not be faster: 6 / √2 = 4.243 on each axis. Ducking wins over
// running, which leaves 2.
TEST_F(Walking, SpeedFollowsTheButtons) {
    Run(R"(
        for _, case in ipairs{
            {command = {forward = 1, buttons = input.RUN}, x = 0, z = 6},
            {command = {forward = 1}, x = 0, z = 3},
            {command = {forward = -1}, x = 0, z = -3},
            {command = {side = 1}, x = 3, z = 0},
            {command = {forward = 1, side = 1, buttons = input.RUN}, x = 4.243, z = 4.243},
            {command = {forward = 1, buttons = input.RUN | input.USE}, x = 0, z = 6},
            {command = {forward = 1, buttons = input.DUCK}, x = 0, z = 2},
            {command = {forward = 1, buttons = input.DUCK | input.RUN}, x = 0, z = 2},
            {command = {}, x = 0, z = 0},
        } do
            play(case.command, 1.5)
            local from = hero.origin
            level.wait(1)
            near(hero.origin.x - from.x, case.x, 0.02)
            near(hero.origin.z - from.z, case.z, 0.02)
            near(hero:GetModuleLocalVelocity(), math.sqrt(case.x ^ 2 + case.z ^ 2), 0.02)
        end
    )");
}

TEST_F(Walking, ClimbsStepsAndSlopesAndSlidesAlongWalls) {
    Run(R"(
        level.box{center = {y = 0.1, z = 7}, size = {x = 4, y = 0.2, z = 10}}
        play({forward = 1}, 2)
        near(hero.origin.y, 0.2, 0.02)

        level.box{center = {x = 20, z = 2}, size = {x = 4, y = 0.01, z = 20}, angles = {pitch = -30}}
        place{x = 20}
        level.wait(2)
        assert(hero.origin.y > 1.5, hero.origin.y)
        near(hero:GetModuleLocalVelocity(), 3, 0.1)

        level.box{center = {x = 50, y = 2, z = 1.5}, size = {x = 30, y = 4, z = 1}}
        place({x = 40}, {yaw = 45})
        level.wait(3)
        near(hero.origin.z, 0.6, 0.02)
        assert(hero.origin.x > 44, hero.origin.x)
    )");
}

// Yaw wraps and snaps to 1/65536 of a turn: -10 becomes step 63716, and 63716 * 360 / 65536 =
// 350.00244140625. The command is applied again in each frame, so five more frames would carry the
// pitch far past vertical if it were not held at -89.
TEST_F(Walking, ViewTurnsInStepsAndNeverTipsOver) {
    Run(R"(
        play{yaw = -10, pitch = 30}
        same(hero.angles.yaw, 350.00244140625)
        same(hero.angles.pitch, -30)
        level.wait(0.05)
        same(hero.angles.pitch, -89)
    )");
}

// The moss starts at z = 2 and ends at z = 22, so the hero crosses onto it within the first second
// and is still on it when the steps are counted.
TEST_F(Walking, ReportsFloorsAndPlaysFootsteps) {
    Run(R"(
        level.material("moss", {})
        level.box{center = {z = 12}, size = {x = 4, y = 0.1, z = 20}, material = "moss"}
        listen("OnFloorChange")
        play({forward = 1, buttons = input.RUN}, 1)
        same(heard(), "stone moss")
    )");
    // Counts by the growth of the contact record, so contacts from before the script don't matter.
    const auto countSteps = [&](const std::string& script) {
        const std::size_t before = headless::GetRecentMaterialContacts().size();
        Run(script);
        return headless::GetRecentMaterialContacts().size() - before;
    };
    // The hero is still running from the script above, at one step per 0.32 seconds.
    EXPECT_EQ(countSteps("level.wait(4 * 0.32)"), 4u);
    EXPECT_EQ(headless::GetRecentMaterialContacts().back().surface.physMaterial->name, "moss");
    // A second would hold three steps at that pace, so zero shows that the setting silences them.
    EXPECT_EQ(countSteps("console.set('pl_footstep', 0) level.wait(1)"), 0u);
}

// The bullet flies at y = 0.2, below the raft's top at 0.5, and so strikes the raft and not the
// hero. The carried speed appears in `m_vecParentVelocity`, while the hero's own velocity stays
// near zero. `level.time()` counts milliseconds but `startTime` takes seconds, hence the division.
TEST_F(Walking, RidesWhatItStandsOn) {
    Run(R"(
        local raft = level.crate{center = {y = 0.25, z = 10}, size = {x = 4, y = 0.5, z = 4}, mass = 10}
        place{y = 0.6, z = 10}
        level.wait(1)
        level.spawn("Bullet", {origin = {y = 0.2, z = 5}, mass = 0.2, speed = 100, liveTime = 1,
                               startTime = level.time() / 1000})
        await(function() return level.get(hero, "m_vecParentVelocity").z > 4 end)
        near(hero:GetModuleLocalVelocity(), 0, 0.5)
        level.wait(2)
        assert(hero.origin.z > 11)
        near(hero.origin.z, level.get(raft, "origin").z, 0.1)
    )");
}

// No input is given here; the console variables alone move the hero. One setting of `mc_forcejump`
// yields one jump, though three seconds have room for several. The forced walk goes at 2, the
// ducking speed.
TEST_F(Walking, TheConsoleCanForceMovesAndShowStates) {
    Run(R"(
        listenToSounds()
        console.set("mc_showStates", 1)
        console.set("mc_forcejump", 1)
        level.wait(3)
        same(heard(), "0, 3")
        console.set("mc_forceduck", 1)
        console.set("mc_add_forwardspeed", 1)
        level.wait(2)
        near(hero:GetModuleLocalVelocity(), 2, 0.02)
        place{y = 8}
        level.wait(2)
    )");
    // A jump at 5.25 under a gravity of 9.8 * 1.4 = 13.72 rises 5.25² / 27.44, about 1 unit. The
    // drop from 8 ends at √(2 * 13.72 * 8), about 14.8, so only the leading "14." is matched.
    EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("Jump velocity: "), HasSubstr(", module: 5.25\n"),
                                          HasSubstr("PlayerBMC::CheckFalling - fFallVelocity: 14.")));
}

// Gravity still acts on a dead hero, but forward, turn and jump must do nothing, so z and yaw stay
// exactly 0. The eye ends at 0.3 instead of the usual 1.66.
TEST_F(Walking, TheDeadFallAndLieStill) {
    Run(R"(
        hero:SetHealth(0)
        place{y = 1}
        play({forward = 1, yaw = 5, buttons = input.JUMP}, 2)
        same(hero.origin.z, 0)
        same(hero.angles.yaw, 0)
        near(level.camera().position.y, 0.3, 0.02)
    )");
}

TEST_F(Walking, MoveChecksNameWhatIsInTheWay) {
    // The wall must be a global, or `Actor` could not find it from C++. It covers x from -2 to 2
    // and z from 2.5 to 3.5.
    Run("wall = level.box{center = {y = 1, z = 3}, size = {x = 4, y = 2, z = 1}}");
    const eg::EntityRef wall = &Actor("wall");
    const mt::Vector3 feet = GetHero().GetOrigin();
    const mt::Vector3 beyond = feet + mt::Vector3{0, 0, 6}, aside{5, 0, 0};
    EXPECT_EQ(GetHero().CheckMove(beyond, nullptr), wall);
    EXPECT_FALSE(GetHero().CheckMove(feet + aside, nullptr));
    // The straight path to z = 6 meets the wall. The detour runs along x = 5, clear of the wall's
    // edge at x = 2, so the same end point is reached with nothing in the way.
    EXPECT_EQ(GetHero().TraceMove({feet, beyond}, nullptr), wall);
    EXPECT_FALSE(GetHero().TraceMove({feet, feet + aside, beyond + aside, beyond}, nullptr));
}

// The button is held for 300 frames, or 3 seconds, while a jump lasts about 0.77, so a repeat
// would show up as further sounds. `play{}` releases the button for a frame, which is what allows
// the second jump.
TEST_F(Jumping, RisesOneUnitOncePerPress) {
    Run(R"(
        listenToSounds()
        input.set{buttons = input.JUMP}
        local top = 0
        for _ = 1, 300 do
            level.wait(0)
            top = math.max(top, hero.origin.y)
        end
        near(top, 1, 0.05)
        same(heard(), "0, 3")
        play{}
        play{buttons = input.JUMP}
        same(heard(), "0")
    )");
}

// Half a second of steering gives 0.9375, or 1.875 per second, where running on the ground would
// reach 6. The jump lasts longer than that, so the hero is still in the air when measured.
TEST_F(Jumping, SteersOnlyALittleInTheAir) {
    Run(R"(
        play{buttons = input.JUMP}
        play({forward = 1, buttons = input.RUN}, 0.5)
        near(level.get(hero, "m_vecVelocity").z, 0.9375)
    )");
}

// The height comes from v² / 2g, so the fall ends at the wanted speed: 16 needs about 9.33 units.
// Cost grows in a straight line, 50 at 12.5 and 100 at 16, which puts its zero at 9. A fatal speed
// at or below 9 must still cost 100. One frame more or less shifts the speed by 0.137, about 2
// points, hence the tolerance of 3.
TEST_F(Landing, DamageGrowsFromSafeToFatalSpeed) {
    Run(R"(
        listenToSounds()
        function Hero:OnApplyDamage(damage) same(damage.u_type, 5) cost = damage.f_amount end
        for _, case in ipairs{
            {speed = 2, fatal = 16, sound = "", cost = 0},
            {speed = 5, fatal = 16, sound = "3", cost = 0},
            {speed = 8.5, fatal = 16, sound = "2", cost = 0},
            {speed = 12.5, fatal = 16, sound = "1", cost = 50},
            {speed = 16, fatal = 16, sound = "1", cost = 100},
            {speed = 10, fatal = 9, sound = "1", cost = 100},
            {speed = 10, fatal = 4, sound = "1", cost = 100},
        } do
            cost = 0
            console.set("mc_fall_fatal_speed", case.fatal)
            place{y = case.speed ^ 2 / (2 * 9.8 * 1.4)}
            level.wait(3)
            same(heard(), case.sound)
            near(cost, case.cost, 3)
        end
    )");
}

// The eye starts down at 2.5 and is pulled back by the set gravity, so it dips 2.5² / (2 * 40) =
// 0.078. With zero gravity that formula would divide by zero, and the expected dip is none. `dip
// == dip` fails only for NaN, which `math.max` would otherwise drop unnoticed.
TEST_F(Landing, DipsTheEyeUnlessItHasNoGravity) {
    Run(R"(
        console.set("mc_eye_vertical_dempher", 0)
        for gravity, depth in pairs{[40] = 2.5 ^ 2 / 80, [0] = 0} do
            console.set("mc_afterjumpeyegravity", gravity)
            place{y = 0.5}
            local deepest = 0
            for _ = 1, 100 do
                level.wait(0)
                local dip = hero.origin.y + 1.66 - level.camera().position.y
                assert(dip == dip)
                deepest = math.max(deepest, dip)
            end
            near(deepest, depth)
            near(level.camera().position.y, hero.origin.y + 1.66)
        end
    )");
}

// The eye goes from 1.66 to 0.96 and is half way after about 0.2 seconds. The box's underside at
// 1.2 leaves no room to stand, so letting go of the button changes nothing until the hero has
// walked out past z = 5.
TEST_F(Ducking, EasesDownAndStaysDownUnderALowCeiling) {
    Run(R"(
        local function eyeHeight() return level.camera().position.y - hero.origin.y end
        level.box{center = {y = 1.7, z = 3}, size = {x = 4, y = 1, z = 4}}
        play({buttons = input.DUCK}, 0.21)
        near(eyeHeight(), (1.66 + 0.96) / 2, 0.01)
        play({forward = 1, buttons = input.DUCK}, 1.5)
        play({}, 1)
        assert(hero.origin.z > 2)
        near(eyeHeight(), 0.96, 0.01)
        play({forward = 1}, 3)
        near(eyeHeight(), 1.66, 0.01)
    )");
}

// The longer first wait covers the walk to the ladder's face at z = 1. Without input the hero must
// hang still, not slide. The jump pushes it back at 4.5 for one frame plus 0.19 seconds, 0.2 in
// all, which makes 0.9 units.
TEST_F(Ladder, ClimbsHangsAndPushesOff) {
    Run(R"(
        level.material("rungs", {climbable = true})
        level.box{center = {y = 5, z = 3}, size = {x = 2, y = 10, z = 4}, material = "rungs"}
        for _, case in ipairs{{forward = 1, rise = 3}, {forward = 0, rise = 0}, {forward = -1, rise = -3}} do
            play({forward = case.forward}, case.forward == 1 and 1.5 or 0.1)
            local from = hero.origin.y
            level.wait(1)
            near(hero.origin.y - from, case.rise, 0.05)
        end
        local from = hero.origin.z
        play{buttons = input.JUMP}
        play({}, 0.19)
        near(hero.origin.z - from, -4.5 * 0.2, 0.05)
    )");
}

// Going backward first climbs down and then walks away from the foot, so z falls below -1. Going
// forward again must carry the hero over the top edge and onto the surface at y = 3, beyond the
// face at z = 1.
TEST_F(Ladder, IsLeftAtTheFootAndAtTheTop) {
    Run(R"(
        level.material("rungs", {climbable = true})
        level.box{center = {y = 1.5, z = 11}, size = {x = 2, y = 3, z = 20}, material = "rungs"}
        play({forward = 1}, 0.6)
        assert(hero.origin.y > 0.5)
        play({forward = -1}, 2)
        assert(hero.origin.z < -1, hero.origin.z)
        play({forward = 1}, 5)
        near(hero.origin.y, 3, 0.05)
        assert(hero.origin.z > 2, hero.origin.z)
    )");
}

// Forward stays pressed; turning the view 80 degrees down is what reverses the climb.
// `rest_on_the_floor` drops earlier notes first, so only a floor change heard after touching down
// fails the test.
TEST_F(Ladder, OneWhoClimbsDownRestsOnTheFloorAndHearsNoChangeOfIt) {
    Run(R"(
        level.material("rungs", {climbable = true})
        level.box{center = {y = 1.5, z = 11}, size = {x = 2, y = 3, z = 20}, material = "rungs"}
        listen("OnFloorChange")
        for _, height in ipairs{0.5, 1.9, 2.3} do
            place{}
            play{forward = 1}
            await(function() return hero.origin.y > height end)
            level.set(hero, {angles = {pitch = 80}})
            await(function()
                assert(hero.origin.y >= 0, hero.origin.y)
                return hero.origin.y < 0.001
            end)
            rest_on_the_floor()
        end
    )");
}

// `flood` has already entered the water when the box is moved up to y = 100. The second
// `EnterWater` must neither take over the new place nor count twice: the level still follows the
// first depth, and a single `LeaveWater` returns it to 0.
TEST_F(Water, LevelFollowsDepthAndTheBoxAsEntered) {
    Run(R"(
        listen("OnChangeWaterLevel")
        for _, case in ipairs{{0.5, "0 1, 1 0"}, {1.2, "0 2, 2 0"}, {3, "0 3, 3 0"}} do
            flood(case[1])
            level.set(water, {origin = {y = 100}})
            hero:EnterWater(water)
            level.wait(0.1)
            hero:LeaveWater(water)
            level.wait(0.1)
            same(heard(), case[2])
        end
        hero:EnterWater(nil)
        hero:EnterWater(hero)
        hero:LeaveWater(hero)
        level.wait(0.1)
        same(heard(), "")
    )");
    // The hero has no `scale`, so it can't serve as water. Since the second message is expected
    // too, the first failure must not stop the script.
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("EnterWater failed due to: property 'scale'"),
                                             HasSubstr("LeaveWater failed due to: property 'scale'")));
}

// Starting at y = 10 in water 30 deep keeps floor and surface out of reach. Running swims at 3
// along the view: 3 * sin 30° = 1.5 up and 3 * cos 30° = 2.598 ahead, with no sinking added. Only
// the idle swimmer sinks, by 0.2 per second.
TEST_F(Water, SwimsWhereItLooksAndSinksWhenIdle) {
    Run(R"(
        flood(30)
        for _, case in ipairs{
            {command = {}, pitch = 0, y = -0.2, z = 0},
            {command = {forward = 1, buttons = input.RUN}, pitch = -30, y = 1.5, z = 2.598},
            {command = {up = 1}, pitch = 0, y = 1.5, z = 0},
            {command = {buttons = input.JUMP}, pitch = 0, y = 2.625, z = 0},
        } do
            place({y = 10}, {pitch = case.pitch})
            play(case.command, 1)
            local from = hero.origin
            level.wait(1)
            near(hero.origin.y - from.y, case.y, 0.02)
            near(hero.origin.z - from.z, case.z, 0.02)
        end
    )");
}

// Sinking one unit at 0.2 per second takes about 5 seconds, within the 1000 frames that `await`
// allows. Each water is left at the end so that it doesn't overlap the next one.
TEST_F(Water, AnIdleSwimmerRestsOnTheFloorAndHearsNoChangeOfIt) {
    Run(R"(
        listen("OnFloorChange")
        for _, case in ipairs{{depth = 1.2, from = 0}, {depth = 3, from = 0}, {depth = 3, from = 1}} do
            flood(case.depth)
            place{y = case.from}
            await(function() return hero.origin.y < 0.001 end)
            rest_on_the_floor()
            hero:LeaveWater(water)
        end
    )");
}

// Both obstacles have their face at z = 1, but one is 10 high and the other ends at 3.4, just
// above the water. `m_flWaterJumpTime` staying 0 shows that no leap starts at the high wall. The
// same input then lifts the hero out at the ledge, where forward alone must bring it on top.
TEST_F(Water, JumpsOntoALedgeButNotUpAWall) {
    Run(R"(
        level.box{center = {x = 10, y = 5, z = 11}, size = {x = 4, y = 10, z = 20}}
        level.box{center = {y = 1.7, z = 11}, size = {x = 4, y = 3.4, z = 20}}
        flood(3)
        place{x = 10}
        input.set{forward = 1, buttons = input.JUMP}
        for _ = 1, 300 do
            level.wait(0)
            same(level.get(hero, "m_flWaterJumpTime"), 0)
        end
        place{}
        await(function() return hero.origin.y > 3 end)
        hero:LeaveWater(water)
        play({forward = 1}, 2)
        near(hero.origin.y, 3.4, 0.05)
        assert(hero.origin.z > 2, hero.origin.z)
    )");
}

// The first "7" is a sound code; the other notes hold damage type, amount and whole seconds since
// the start. Blows come once a second and grow from 3 to a ceiling of 5. Stopping at 15.5 keeps
// clear of the next one, and death must end them.
TEST_F(Water, DrownsByGrowingBlowsAfterTwelveSeconds) {
    Run(R"(
        local start = level.time()
        listenToSounds()
        function Hero:OnApplyDamage(damage) note(damage.u_type, damage.f_amount, (level.time() - start) // 1000) end
        flood(5)
        level.wait(15.5)
        same(heard(), "7, 7 3.0 12, 7 4.0 13, 7 5.0 14, 7 5.0 15")
        hero:SetHealth(0)
        level.wait(3)
        same(heard(), "")
    )");
}

// The hero is in two waters at once, and `shallows` keeps the first because `flood` overwrites the
// global `water`. Surfacing after 2 seconds adds no sound to "6, 8", after 5 it adds a 5, and
// after 13, when drowning has begun, a 4.
TEST_F(Water, ComingUpSoundsByTheAirThatWasLeft) {
    Run(R"(
        listenToSounds()
        for _, case in ipairs{{2, "6, 8"}, {5, "5, 6, 8"}, {13, "4, 6, 8"}} do
            flood(1.2)
            local shallows = water
            level.wait(0.1)
            flood(5)
            level.wait(case[1])
            same(heard(), "6, 7")
            hero:LeaveWater(shallows)
            hero:LeaveWater(water)
            level.wait(0.1)
            same(heard(), case[2])
        end
    )");
}

// The pause after the flight lets the hero coast to a stop, and the ratio of y to z shows that it
// kept to the 30 degree view. `pairs` has no fixed order, so both acceleration cases start from
// `rest`. Three seconds of falling cover some 60 units, ample for the drop once `eg_noClip` is
// off.
TEST_F(NoClip, FliesThroughWallsAndFallsWhenItEnds) {
    Run(R"(
        level.box{center = {z = 3}, size = {x = 50, y = 50, z = 1}}
        console.set("eg_noClip", 1)
        place({}, {pitch = -30})
        play({forward = 1, buttons = input.RUN}, 0.5)
        play({}, 1)
        local rest = hero.origin
        assert(rest.z > 10)
        near(rest.y / rest.z, math.tan(math.rad(30)), 0.01)

        for acceleration, rise in pairs{[0] = 6.25, [-1] = 0} do
            console.set("mc_noclipaccelerate", acceleration)
            place(rest)
            play({up = 2, buttons = input.RUN}, 0.1)
            near(hero.origin.y, rest.y + rise)
        end
        console.set("eg_noClip", 0)
        play({}, 3)
        near(hero.origin.y, 0, 0.02)
    )");
}
