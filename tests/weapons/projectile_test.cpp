/*
 * Checks bullets, homing rockets, napalm drops and the level's own guns by firing them in a
 * simulated level. Lua snippets spawn the projectile and its targets, the level runs for a set
 * time, and script handlers write notes or keep the last hit, which the C++ side then compares
 * with exact text and positions. The expected numbers rest on simulation steps of 10 ms, so many
 * times end in half a step to make clear which step must act. The suites share one fixture under
 * several names, except for the guns, which need only the range.
 */
#include "binding/archive.h"
#include "headless/kernel/effects.h"
#include "tests/weapons/range.h"
#include "weapons/bullet.h"

namespace {

using testing::HasSubstr;

/// Projectiles fly along +Z from (10, 1, 0), well clear of the hero, and note how they end.
class Projectiles : public Range {
public:
    // The base set-up must run first, as it defines `note`, `now` and `hero`. A default shot
    // covers 1 unit per step and 100 in its life. `fire` replaces whole properties, so an `origin`
    // without z starts at 0. `OnHit` rounds z because a plank is struck on its near face: one at 5
    // is hit at 4.95 and noted as 5.
    void SetUp() override {
        Range::SetUp();
        Run(R"(
            Shell = {}
            ActorClasses.Shell = Shell
            function Shell:OnHit(point, impulse) note("hit", math.floor(point.z + 0.5)) lastImpulse = impulse end
            function Shell:OnHit2(hit) lastHit = hit end
            function Shell:OnTimeOut(position) note("timeout") lastPosition = position end
            function Shell:OnTargetLost(position) note("lost") lastPosition = position end

            function fire(changes, class)
              local properties = {origin = {x = 10, y = 1}, startTime = now(), speed = 100, mass = 0.1, damage = 7,
                                  liveTime = 1, issuer = hero, luaSubclassName = "Shell"}
              for key, value in pairs(changes or {}) do properties[key] = value end
              return level.spawn(class or "Bullet", properties)
            end
            function rocket(target)
              return fire({target = target, speed = 10, liveTime = 10, shellEffect = "trail"}, "HomingBullet")
            end
            function plank(z, material)
              return level.box{center = {x = 10, y = 1, z = z}, size = {x = 1, y = 2, z = 0.1}, material = material}
            end
            level.material("wood", {penetration_chance = 1, absorption = 0.5}))");
    }

    /// Where the newest projectile with a shell effect is.
    static mt::Vector3 GetPosition() { return headless::GetRecentEffects().back()->transform.GetTranslation(); }
};

using BulletFlight = Projectiles;
using BulletHit = Projectiles;
using BulletSave = Projectiles;
using Rocket = Projectiles;
using Napalm = Projectiles;
using Guns = Range;

// Gravity -5 times mass 2 gives an acceleration of -10. After 1 s the bullet has dropped 10 / 2 =
// 5, from 50 to 45, and its velocity is (0, -10, 10), which the effect must face. The life of
// 1.005 s keeps the bullet alive when it is measured.
TEST_F(BulletFlight, GravityIsScaledByMassAndTurnsTheShellEffect) {
    Run("fire{origin = {x = 10, y = 50}, speed = 10, gravity = -5, mass = 2, liveTime = 1.005, shellEffect = 'trail'}");
    Wait(1);
    EXPECT_THAT(GetPosition(), IsAt({10, 45, 10}));
    EXPECT_THAT(headless::GetRecentEffects().back()->transform.GetForward(), IsAt(mt::Vector3{0, -1, 1}.Normalized()));
}

// The life ends within the step from 0.10 to 0.11 s, in which the bullet goes from z 10 to 11. The
// plank at 10.5 lies in that stretch, yet only the timeout is noted, at the end of the step.
TEST_F(BulletFlight, TheStepThatTimesOutHitsNothing) {
    Run("plank(10.5) bullet = fire{liveTime = 0.105} level.wait(0.2)");
    EXPECT_EQ(TakeNotes(), "timeout");
    EXPECT_THAT(Eval<mt::Vector3>("lastPosition"), IsAt({10, 1, 11}));
    EXPECT_FALSE(Eval<bool>("level.exists(bullet)"));
}

// The plank stands right in the path and would stop an ordinary bullet. With a life time of 0
// there is neither a hit nor a timeout in a whole second.
TEST_F(BulletFlight, WithoutALifeTimeItStaysForEver) {
    Run("plank(1) bullet = fire{liveTime = 0} level.wait(1) assert(level.exists(bullet))");
    EXPECT_EQ(TakeNotes(), "");
}

// There is no `Dud` table, so no "hit" is noted. The damage note comes from the dummy and proves
// that the bullet still flew and struck.
TEST_F(BulletFlight, AnUnknownScriptClassIsReportedAndItFliesOn) {
    Run("dummy{x = 10, z = 5} fire{luaSubclassName = 'Dud'} level.wait(0.2)");
    EXPECT_THAT(TakeErrors(), HasSubstr("Connecting LUA table 'ActorClasses.Dud' to "));
    EXPECT_EQ(TakeNotes(), "damage 7");
}

// A bullet starts with power 1 and loses the absorption at each plank it goes through; it stops
// where nothing would be left. With 0.5 it has 0.5 after the first plank and ends at the second,
// with 0.4 it goes 0.6, 0.2 and ends at the third. A penetration chance of 0 stops it at once even
// if nothing is absorbed. Planks it passes through are not noted.
TEST_F(BulletHit, TheMaterialDecidesWhichPlankStopsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"'a', {penetration_chance = 1, absorption = 0.5}", "hit 6"},
        {"'b', {penetration_chance = 1, absorption = 0.4}", "hit 7"},
        {"'c', {penetration_chance = 1, absorption = 1}", "hit 5"},
        {"'d', {penetration_chance = 0, absorption = 0}", "hit 5"},
        {"'e', {hit_chance = 0}", "timeout"},
        {"'my_weapon_metal', {}", "timeout"},
    };
    // Speed 1000 makes a step of 10 units, past all three planks. Speed 4 makes one of 0.04, so
    // two or three steps end within a plank 0.1 thick, and it must still be charged for each plank
    // only once.
    for (const auto& [material, outcome] : cases) {
        // At the first speed one step crosses all the planks; at the second several end inside each.
        Run(std::string("local name, traits = ") + material + R"(
            level.material(name, traits)
            local planks = {plank(5, name), plank(6, name), plank(7, name)}
            fire{speed = 1000}
            fire{speed = 4, origin = {x = 10, y = 1, z = 4}}
            level.wait(1.1)
            for _, each in ipairs(planks) do level.delete(each) end)");
        // One outcome for each of the two bullets. The wait of 1.1 s outlasts their life of 1 s,
        // so timeouts are in as well.
        EXPECT_EQ(TakeNotes(), std::string(outcome) + ", " + outcome) << material;
    }
}

// The first plank takes half the power, so the record of the second holds 0.1 * 100 * 0.5 * 2.5 =
// 12.5 as its impulse. The normal has a yaw of 180 because the struck face looks back at the
// shooter, while the bullet's own direction, +Z, is all zeros.
TEST_F(BulletHit, TheRecordDescribesTheHitWithThePowerThatWasLeft) {
    Run("plank(5, 'wood') second = plank(6, 'wood') fire() level.wait(0.1)");
    EXPECT_THAT(Eval<mt::Vector3>("lastHit.v_origin"), IsAt({10, 1, 5.95f}));
    EXPECT_THAT(Eval<mt::Vector3>("lastHit.v_bulletImpluse"), IsAt({.z = 0.1f * 100 * 0.5f * 2.5f}));
    EXPECT_NEAR(Eval<float>("lastHit.a_normal.yaw"), 180, 0.01f);
    EXPECT_EQ(Eval<mt::Angles>("lastHit.a_bulletDir"), mt::Angles{});
    Run("assert(lastHit.s_physMaterial == 'wood' and lastHit.r_target == second and lastHit.r_bodyPart == second)");
}

// The first wait lets the crate settle, so that the push alone moves it. The bullet flies at the
// height of the crate's middle.
TEST_F(BulletHit, PushesACrate) {
    Run(R"(
        crate = level.crate{center = {x = 10, y = 0.5, z = 5}, size = {x = 1, y = 1, z = 1}}
        level.wait(0.5)
        fire{origin = {x = 10, y = 0.5}, mass = 0.2}
        level.wait(1))");
    EXPECT_GT(Eval<float>("level.get(crate, 'origin').z"), 5.2f);
}

// The new bot file lets the dummies move, but at 0.01 they walk only 0.003 in 0.3 s, far below the
// threshold of 0.1. Another dummy is the issuer because a bullet passes through its own issuer,
// and by default that is the hero, who is one of the victims.
TEST_F(BulletHit, PushesTheHeroAndTheDeadButNoLivingBot) {
    Run(R"(
        level.bot_file("dummy", {walk_speed = 0.01, run_speed = 0.01})
        alive, dead = dummy{x = 10}, dummy{x = 20}
        level.wait(0.5)
        dead:SetHealth(0))");
    for (const auto& [victim, pushed] : {std::pair{"hero", true}, {"alive", false}, {"dead", true}}) {
        Run(std::string("victim = ") + victim + R"(
            fire{origin = {x = victim.origin.x, y = 1, z = -3}, mass = 10, issuer = dummy{x = 50}}
            level.wait(0.3))");
        EXPECT_EQ(Eval<float>("victim.origin.z") > 0.1f, pushed) << victim;
    }
}

// The height of the shot alone selects the region. The hit is noted before the damage, since a
// creature hears of damage in its next tick. The impulse is mass times speed, 0.1 * 100 = 10, and
// the body part is an entity other than the bot.
TEST_F(BulletHit, ReachesABotWithTheBodyRegion) {
    Run("bot = dummy{x = 10, z = 5} level.wait(0.1)");
    for (const auto& [height, region] : {std::pair{"1.7", "PH_HEAD"}, {"1.3", "PH_TORSO"}}) {
        Run(std::string("fire{damageType = 2, origin = {x = 10, y = ") + height + "}} level.wait(0.1)");
        EXPECT_EQ(TakeNotes(), "hit 5, damage 7");
        EXPECT_EQ(Eval<std::string>("lastDamage.s_bodyPart"), region);
        EXPECT_THAT(Eval<mt::Vector3>("lastImpulse"), IsAt({.z = 10}));
        Run("assert(lastDamage.u_type == 2 and lastDamage.r_issuer == hero)");
        Run("assert(lastHit.r_target == bot and lastHit.r_bodyPart and lastHit.r_bodyPart ~= bot)");
    }
}

// The issuer stands at z 5, in the line of fire. A hit on it would add a damage note and keep the
// bullet from the plank at 8.
TEST_F(BulletHit, PassesItsIssuer) {
    Run("plank(8) fire{issuer = dummy{x = 10, z = 5}} level.wait(0.2)");
    EXPECT_EQ(TakeNotes(), "hit 8");
}

// All this happens while the bullet is still inside its own hit handling, so the caller must not
// count on the bullet, its script class or the target after `OnHit`. `lastHit` shows that the
// record was delivered too.
TEST_F(BulletHit, HandlersMayDeleteTheBulletAndItsTargetAndFireMore) {
    Run(R"(
        bot = dummy{x = 10, z = 5}
        function Shell:OnHit()
          level.set(self, {luaSubclassName = ""})
          level.delete(self)
          level.delete(bot)
          for _ = 1, 100 do fire{luaSubclassName = "", liveTime = 0.1} end
        end
        bullet = fire()
        level.wait(0.5)
        assert(lastHit and not level.exists(bullet) and not level.exists(bot)))");
}

// The check returns false in both cases, and the message must cope with a missing entity and a
// missing shader.
TEST_F(BulletHit, OneWithoutAMaterialIsReportedEvenWithoutAnEntity) {
    wgd::WGIntersectPoint hit;
    EXPECT_FALSE(mvx::Bullet::CheckHitMaterial(hit, "Shot"));
    EXPECT_EQ(TakeErrors(), "Shot: <no entity>, does not have physic material!!!  (no shader)\n");

    hit.entity = &Actor("hero");
    hit.materialIndex = wgd::WGEngine::Get().GetMatServer().FindMaterial("wood");
    EXPECT_FALSE(mvx::Bullet::CheckHitMaterial(hit, "Shot"));
    EXPECT_EQ(TakeErrors(),
              ("Shot: " + hit.entity->GetObjectString() + ", does not have physic material!!! Shader: wood\n").view());
}

// After 0.1 s the bullet is at z 10, between the planks at 5 and 15. If loading replayed the
// flight from the start time and origin, it would strike the one at 5. It must stay at 10 and go
// on to 15.
TEST_F(BulletSave, ALoadedBulletDoesNotFlyItsPathAgain) {
    Run(R"(
        fire{shellEffect = "trail"}
        level.wait(0.1)
        plank(5) plank(15)
        assert(level.load(level.save())))");
    EXPECT_THAT(GetPosition(), IsAt({10, 1, 10}));
    Wait(0.1);
    EXPECT_EQ(TakeNotes(), "hit 15");
}

// The two bullets differ only in their effect, so the size of the saved bytes tells whether the
// effect was written, without knowledge of the format.
TEST_F(BulletSave, AnEffectThatHasLostItsNameIsLeftOut) {
    const auto savedSize = [this](const std::string& expression) {
        io::MemRawBuffer buffer;
        io::MemArchive archive("test", io::MemArchive::Mode::WRITING, &buffer);
        Actor(expression).BinarySerialize(archive);
        return buffer.GetSize();
    };
    Run("plain, trailing = fire(), fire{shellEffect = 'trail'}");
    EXPECT_GT(savedSize("trailing"), savedSize("plain"));
    Run("level.set(trailing, {shellEffect = ''})");
    EXPECT_EQ(savedSize("trailing"), savedSize("plain"));
}

// The target is about 14 units away, to the side of the line of flight. At the launch speed of 10,
// two seconds cover 20 units, which leaves room for the curve.
TEST_F(Rocket, TurnsOntoATargetOffItsLine) {
    Run("bot = dummy{x = 20, z = 10} rocket(bot) level.wait(2) assert(lastHit.r_target == bot)");
    EXPECT_EQ(TakeNotes(), "hit 10, damage 7");
}

// Each case must fly straight on. At speed 100 a life of 0.095 s ends with the step that reaches
// 0.1 s, at z 10, and any homing would show as a shift in x or z.
TEST_F(Rocket, HomesOnlyForThePlayerAndOnlyOnACreature) {
    Run("bot = dummy{x = 20, z = 10}");
    for (const char* changes :
         {"{target = bot, issuer = dummy{x = 40}}", "{target = plank(-5)}", "{noHoming = false}"}) {
        Run(std::string("local changes = ") + changes +
            " changes.liveTime = 0.095 fire(changes, 'HomingBullet') level.wait(0.2)");
        EXPECT_EQ(TakeNotes(), "timeout") << changes;
        EXPECT_THAT(Eval<mt::Vector3>("lastPosition"), IsAt({10, 1, 10})) << changes;
    }
}

// The factor is 200 times the step of 0.01 s. The first step still goes 0.1 ahead and the second
// 0.3 back. The forced value also ends up in the rocket's own `torque`.
TEST_F(Rocket, TheConsoleCanForceATorqueThatOvershoots) {
    // With the target behind it, a factor of 2 turns a velocity of 10 into one of -30.
    Run("console.set('wpn_forcehomingbullettorque', '200') shell = rocket(dummy{x = 10, z = -150}) level.wait(0.02)");
    EXPECT_THAT(GetPosition(), IsAt({10, 1, 0.1f - 0.3f}, 0.01f));
    EXPECT_EQ(Eval<float>("level.get(shell, 'torque')"), 200);
}

// After 0.5 s at speed 10 the rocket is at z 5. It notices the loss in the next step, so it
// reports 5.1.
TEST_F(Rocket, DiesWhenItsTargetIsGone) {
    Run("bot = dummy{x = 10, z = 50} shell = rocket(bot) level.wait(0.5) level.delete(bot) level.wait(0.1)");
    EXPECT_EQ(TakeNotes(), "lost");
    EXPECT_NEAR(Eval<float>("lastPosition.z"), 5.1f, 0.01f);
    EXPECT_FALSE(Eval<bool>("level.exists(shell)"));
}

// Two steps at speed 10 must add 0.2 to z, whether the target changes, goes away or the game is
// loaded. The plank at 1 is put up only after the rocket has passed it, so it is hit only if the
// path is flown again. The targets stand 5 to either side and far off, which keeps the turn within
// the tolerance. Each case starts a new game.
TEST_F(Rocket, GoesOnFromWhereItIsWhateverHappensToIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"first", "shell.target = second"},
        {"first", "shell.target = nil"},
        {"nil", "shell.target = second"},
        {"first", "shell.target = nil shell.target = second shell.target = first"},
        {"first", "assert(level.load(level.save()))"},
        {"nil", "assert(level.load(level.save()))"},
        {"first", "shell.target = nil assert(level.load(level.save()))"},
        {"first", "level.delete(hero) assert(level.load(level.save()))"},
    };
    for (const auto& [target, change] : cases) {
        SCOPED_TRACE(change);
        Restart();
        SetUp();
        Run(std::string("first, second = dummy{x = 15, z = 90}, dummy{x = 5, z = 90} shell = rocket(") + target +
            ") level.wait(2) plank(1)");
        const mt::Vector3 before = GetPosition();
        Run(std::string(change) + " level.wait(0.02)");
        EXPECT_THAT(GetPosition(), IsAt(before + mt::Vector3{.z = 0.2f}, 0.02f));
        EXPECT_EQ(TakeNotes(), "");
    }
}

// The default period is 0.5 s. A period ends on a whole step and the next counts from there, so
// 0.255 gives 260 and then 520, not 510. A period of 0.01 is raised to 0.1. The wait of 1.08 s
// takes in the note for 1040 but not one for 1100.
TEST_F(Napalm, BurnsItsParentOncePerPeriod) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "500, 1000"},
        {"{damagePeriod = 0.255}", "260, 520, 780, 1040"},
        {"{damagePeriod = 0.01}", "100, 200, 300, 400, 500, 600, 700, 800, 900, 1000"},
    };
    for (const auto& [properties, times] : cases) {
        // A creature hears of a damage in its next tick.
        Run(std::string(R"(
            local start, bot = level.time(), dummy{x = 10}
            function CreatureClasses.Dummy:OnApplyDamage() note(level.time() - start - 10) end
            level.spawn("NapalmDrop", )") +
            properties + ", bot) level.wait(1.08) level.delete(bot)");
        EXPECT_EQ(TakeNotes(), times) << properties;
    }
}

// The first drop has no parent and harms nobody. The second would burn at 0.5 s, but the change at
// 0.4 s starts its period again, so nothing has come by 0.8 s. The damage falls due at 0.9 s, with
// the new amount and the old type and issuer.
TEST_F(Napalm, ARefreshStartsThePeriodAgainAndTheIssuerIsBlamed) {
    Run(R"(
        level.spawn("NapalmDrop", {damageAmount = 9})
        drop = level.spawn("NapalmDrop", {damageAmount = 3, damageType = 4, issuer = hero}, dummy{x = 10})
        level.wait(0.4)
        level.set(drop, {damageAmount = 5})
        level.wait(0.4))");
    EXPECT_EQ(TakeNotes(), "");
    Run("level.wait(0.2) assert(lastDamage.u_type == 4 and lastDamage.r_issuer == hero)");
    EXPECT_EQ(TakeNotes(), "damage 5");
}

// Loads the gun scripts from the source tree, so it checks their real numbers. `try` waits for the
// gun to be raised, holds the trigger, and then waits for shots in flight and later damage to
// arrive. The rocket's target stands at x 8, off the line to the first dummy, so a damage point
// beyond x 7 proves that the rocket homed.
TEST_F(Guns, EachOfTheLevelsGunsDoesItsDamage) {
    Run("package.path = '" SOURCE_DIR R"(/levels/?.lua'
        for _, file in ipairs{"rifle", "rocket_launcher", "napalm_thrower"} do require("weapons." .. file) end
        dummy{z = 6}
        hero.rocketTarget = dummy{x = 8, z = 12}
        function try(slot, gun, seconds)
          hero:GiveWeapon(slot, gun)
          hero:SelectWeapon(slot)
          level.wait(1)
          input.set{buttons = input.FIRE}
          level.wait(seconds)
          input.set{}
          level.wait(1.5)
        end)");
    Run("try(1, 'Rifle', 0.3)");
    EXPECT_EQ(TakeNotes(), "damage 15, damage 15, damage 15");
    Run("try(2, 'RocketLauncher', 0.1) assert(lastDamage.v_point.x > 7)");
    EXPECT_EQ(TakeNotes(), "damage 80");
    Run("try(3, 'NapalmThrower', 0.1)");
    EXPECT_EQ(TakeNotes(), "damage 2, damage 5, damage 5");
}

}  // namespace
