/*
 * Drives a hero through weapons, camera, targets, watches, items and saves in a running level, and
 * checks what scripts can observe. Most cases hand Lua to `Run`: it gives the hero commands with
 * `play`, lets frames pass, then compares the notes that `heard()` takes with an expected string.
 * Since `heard()` empties the notes, each comparison covers what came after the previous one. The
 * aliases give one fixture several suite names, while `Inventory` derives from it to add guns.
 * Cases that need bytes, log text or engine objects go on in C++ after the script.
 */
#include "binding/archive.h"
#include "engine/gui.h"
#include "headless/gui/gui.h"
#include "headless/kernel/clock.h"
#include "headless/kernel/scene.h"
#include "headless/shooter/harpoons.h"
#include "tests/player/hero_game.h"
#include "tests/support/regex.h"

using testing::HasSubstr;

using Camera = HeroGame;
using Target = HeroGame;
using Watching = HeroGame;
using Player = HeroGame;

/// The bytes that `serialize` puts into an archive.
static std::string Write(auto serialize) {
    io::MemRawBuffer buffer;
    io::MemArchive archive("player", io::MemArchive::Mode::WRITING, &buffer);
    serialize(archive);
    // The length is passed because the bytes are binary: a zero among them would end a plain C
    // string early.
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

/// Slots 1 to 3 hold guns that take 0.1 seconds to lower.
class Inventory : public HeroGame {
protected:
    // The base comes first because the script already uses `hero`, `note` and `listen`.
    void SetUp() override {
        HeroGame::SetUp();
        // A raised gun reports that it is not ready to change, so a change has to wait for `Sink`.
        // `OnLower` sets `downAt` 100 ms ahead, and `Sink` runs until then, unsubscribes itself
        // and reports ready. `OnCreate` files the gun under its slot, so `guns[1]` is the latest
        // gun made for slot 1.
        Run(R"(
            guns = {}
            local Gun = {}
            WeaponClasses.Gun = Gun
            function Gun:OnCreate() guns[level.get(self, "slotID")] = self end
            function Gun:OnRaise() self:SetWeaponIsReadyToChange(false) end
            function Gun:OnLower()
                note("lower")
                self.downAt = level.time() + 100
                self:SubscribeUpdater("Sink")
            end
            function Gun:Sink()
                if level.time() < self.downAt then return end
                self:UnsubscribeUpdater("Sink")
                self:SetWeaponIsReadyToChange(true)
            end
            for slot = 1, 3 do hero:GiveWeapon(slot, "Gun") end
            function hold(slot) hero:SelectWeapon(slot) level.wait(0.5) end
            listen("OnWeaponChanged")
        )");
    }
};

// A note such as "1 3" gives the old slot and the new one, with -1 for empty hands. At 0.05 s gun
// 1 is still being lowered, so it stays current; asking for 3 then replaces the pending 2, and one
// "lower" is heard, not two. Slots 9 and -5 hold nothing, and asking for both in turn lowers gun 3
// once. Giving a weapon to a filled slot keeps the first gun, and slot -1 takes none.
TEST_F(Inventory, LowersOneWeaponOnceBeforeItRaisesTheNext) {
    Run(R"(
        hold(1)
        same(heard(), "-1 1")
        hero:SelectWeapon(2)
        level.wait(0.05)
        same(hero:GetCurrentWeapon(), 1)
        hold(3)
        same(heard(), "lower, 1 3")
        hold(9)
        hold(-5)
        same(heard(), "lower, 3 -1")

        local first = guns[1]
        hero:GiveWeapon(1, "Gun")
        hero:GiveWeapon(-1, "Gun")
        assert(guns[1] == first and not hero:HasWeapon(-1))
    )");
}

// Both ways of losing the gun must end alike: hands empty, slot free, and no "lower" or change
// note beyond the "-1 1" of `hold(1)`. A new gun in the freed slot is not raised by itself, even
// while the player jumps for a second. At the end the save is made while slot 2 is selected but
// its gun deleted, and the loaded hero must not wait for that gun.
TEST_F(Inventory, AWeaponThatIsGoneLeavesItsSlotFree) {
    Run(R"(
        for _, remove in ipairs{function() hero:RemoveWeapon(1) end, function() level.delete(guns[1]) end} do
            hold(1)
            remove()
            level.wait(0)
            assert(not level.exists(guns[1]) and not hero:HasWeapon(1))
            same(hero:GetCurrentWeapon(), -1)
            hero:GiveWeapon(1, "Gun")
            play({buttons = input.JUMP}, 1)
            same(hero:GetCurrentWeapon(), -1)
            same(heard(), "-1 1")
        end
        hero:SelectWeapon(2)
        level.delete(guns[2])
        assert(level.load(level.save()))
        level.wait(0.1)
        same(level.find("hero"):GetCurrentWeapon(), -1)
        same(heard(), "")
    )");
}

// Each row acts inside the handler of the change from 1 to 2. `inHand` is the slot right after
// that, and `after` is what follows within 0.5 s. Removing the gun just raised empties the hand,
// so slot 1 then comes up as "-1 1" with no lowering. Row order matters: removed guns are not
// given back, so slot 3 goes after the row that selects it, and slot 2, which every row needs,
// goes last. `listen` replaces the acting handler before the wait, or the next change would act
// again.
TEST_F(Inventory, WhatTheChangeHandlerAsksForStaysPending) {
    Run(R"(
        for _, case in ipairs{
            {act = function() hero:SelectWeapon(3) end, inHand = 2, after = "lower, 2 3"},
            {act = function() hero:SelectWeapon(1) end, inHand = 2, after = "lower, 2 1"},
            {act = function() hero:RemoveWeapon(3) end, inHand = 2, after = ""},
            {act = function() hero:RemoveWeapon(2) hero:SelectWeapon(1) end, inHand = -1, after = "-1 1"},
        } do
            hold(1)
            local acted = false
            function Hero:OnWeaponChanged() acted = true case.act() end
            hero:SelectWeapon(2)
            await(function() return acted end)
            same(hero:GetCurrentWeapon(), case.inHand)
            heard()
            listen("OnWeaponChanged")
            level.wait(0.5)
            same(heard(), case.after)
        end
    )");
}

// A zoom factor of 1 narrows the field of view from 90 degrees to 9.
TEST_F(Inventory, ZoomNarrowsTheFirstPersonViewOnly) {
    Run(R"(
        hold(1)
        guns[1]:SetZoomFactor(1)
        level.wait(0)
        near(level.camera().fov, 9)
        console.set("eg_thirdPersonView", 1)
        level.wait(0)
        near(level.camera().fov, 90)
    )");
    // Read while third person is still on: the mouse keeps the zoomed ratio, 9 / 90 = 0.1,
    // although the view is wide again.
    EXPECT_NEAR(eg::g_pClient->GetInputManager().GetMouseSensitivity(), 0.1, 1e-6);
}

// In the patterns `[^\n]*` keeps a label and its value on one line, while `.*` may run on to later
// lines. The second match therefore needs slot 2 as the current weapon, then a list with the gun
// of slot 1 before that of slot 3. `TakeLog` empties the log, so the second match cannot draw on
// the first listing.
TEST_F(Inventory, ListsItsWeaponsInTheLog) {
    rtl::Log log(*rtl::g_pLog);
    GetHero().LogObjectInfo(log);
    EXPECT_THAT(TakeLog(), ContainsRegex("curr. weapon[^\n]*<none>"));
    Run("hold(2)");
    GetHero().LogObjectInfo(log);
    EXPECT_THAT(TakeLog(), ContainsRegex("curr. weapon[^\n]*2, Gun.*weapons:.*Gun[^\n]*1.*Gun[^\n]*3"));
}

// Between save and load the hero loses item 3, leaves the water and changes to slot 1, so these
// checks can pass only on restored state. In "-1 2, 3.0" the saved weapon is raised from empty
// hands, with no "lower", and then one hit of 3 damage lands within 2 s, following the 10 s spent
// in the water before the save. `hero` is looked up again because the script must use the loaded
// player.
TEST_F(Inventory, ASavedPlayerResumesWithItsItemsWaterAndWeapon) {
    Run(R"(
        hero:GiveItem(9, 2.5)
        hero:GiveItem(3, 1)
        flood(5)
        hold(2)
        level.wait(10)
        level.set(water, {origin = {y = 100}})
        local save = level.save()
        hero:RemoveItem(3)
        hero:LeaveWater(water)
        hold(1)
        heard()

        assert(level.load(save))
        hero = level.find("hero")
        function Hero:OnApplyDamage(damage) note(damage.f_amount) end
        level.wait(2)
        same(heard(), "-1 2, 3.0")
        same(hero:GetItemCount(9), 2.5)
        assert(hero:HasItem(3) and hero:HasWeapon(1))
        play({forward = 1}, 1)
        near(hero:GetModuleLocalVelocity(), 1.5, 0.02)
    )");
}

// The kicks queue up: yaw is still 0 in the first frame and gets its 1 in the second. Meanwhile
// the first kick keeps moving the view, so pitch reaches 2 * -2 * 0.99 = -3.96 rather than
// stopping at -2.
TEST_F(Camera, TakesOneRecoilKickInEachFrameAndLetsItFade) {
    Run(R"(
        hero:AddRecoil{pitch = -2}
        hero:AddRecoil{yaw = 1}
        level.wait(0)
        near(level.camera().angles.pitch, -2)
        near(level.camera().angles.yaw, 0)
        level.wait(0)
        near(level.camera().angles.pitch, 2 * -2 * 0.99)
        near(level.camera().angles.yaw, 1)
        level.wait(1)
        near(level.camera().angles.pitch, 0)
    )");
}

// The loop samples 64 frames of 10 ms and keeps the greatest pitch, since a single frame could
// fall anywhere in the bob; the peak is 0.05 * 6 = 0.3 degrees. With water at 1.6 the camera must
// settle at about 1.7535, clear of the surface.
TEST_F(Camera, BobsWithTheStepsAndKeepsOffTheWater) {
    Run(R"(
        play({forward = 1, buttons = input.RUN}, 1)
        local nod = 0
        for _ = 1, 64 do
            level.wait(0)
            nod = math.max(nod, level.camera().angles.pitch)
        end
        near(nod, 0.05 * 6, 0.005)
        flood(1.6)
        play({}, 2)
        near(level.camera().position.y, 1.6 + 0.1535, 0.02)
    )");
}

// At yaw 90 the hero faces +X, towards a wall whose near face is at 4.5 - 0.5 = 4. The chasing
// camera sits 2 behind and 0.6 above the eye and aims at the point the hero looks at: 4 + 2 = 6
// ahead and 0.6 down, hence atan(0.6 / 6), about 5.7 degrees. The orbiting camera ignores the
// hero's yaw of 90; from 2 up and 2 back it looks down at the eye at 45 degrees.
TEST_F(Camera, ChasesOrOrbitsInThirdPerson) {
    Run(R"(
        local function expectView(offset, pitch, yaw)
            local camera = level.camera()
            near(camera.position.x, offset.x, 0.01)
            near(camera.position.y - hero.origin.y - 1.66, offset.y, 0.01)
            near(camera.position.z, offset.z, 0.01)
            near(camera.angles.pitch, pitch, 0.05)
            near(camera.angles.yaw, yaw, 0.05)
        end
        level.box{center = {x = 4.5}, size = {x = 1, y = 10, z = 10}}
        place({}, {yaw = 90})
        console.set("eg_thirdPersonView", 1)
        level.wait(2)
        expectView({x = -2, y = 0.6, z = 0}, math.deg(math.atan(0.6, 6)), 90)
        console.set("eg_thirdPersonLook", 1)
        level.wait(0)
        expectView({x = 0, y = 2, z = -2}, 45, 0)
    )");
}

TEST_F(Camera, ProjectsWhatIsInFrontOfIt) {
    const mt::Vector3 eye = GetHero().GetCameraPosition();
    eg::ScreenPoint middle, edge;
    ASSERT_TRUE(eg::g_pClient->ProjectToScreen(eye + mt::Vector3{0, 0, 5}, middle));
    ASSERT_TRUE(eg::g_pClient->ProjectToScreen(eye + mt::Vector3{5, 1, 5}, edge));
    EXPECT_GT(middle.x, 0);
    // A point 5 to the side and 5 ahead lies 45 degrees off the axis, which is the screen's edge
    // for a 90 degree view, so its x is twice the middle.
    EXPECT_NEAR(edge.x, 2 * middle.x, 0.1);
    // Screen y grows downwards: the point 1 higher gets the smaller value.
    EXPECT_LT(edge.y, middle.y);
    EXPECT_FALSE(eg::g_pClient->ProjectToScreen(eye + mt::Vector3{0, 0, -5}, edge));
}

// `crate(z)` puts the near face at z, because its centre is at z + 1 and it is 2 deep. Crates at
// 4.9 and 5.1 thus fall on either side of the limit at 5, and a usable one gets a kind of its own.
// A note lists the old target and kind, then the new ones; with no target the kind is 1 and the
// distance 1000. A hostile bot at 3 also has kind 1, so its notes differ from no target only by
// the entity.
TEST_F(Target, KindDependsOnWhatItIsAndHowFar) {
    Run(R"(
        level.bot_file("dummy", {moves = false, height = 2})
        local function crate(z, usable)
            return level.crate{center = {y = 1, z = z + 1}, size = {x = 2, y = 2, z = 2}, usable = usable}
        end
        local function bot(z, team)
            local bot = level.spawn("Bot2", {botFilename = "dummy", botType = "butcher", origin = {z = z}})
            bot.team = team
            return bot
        end
        listen("OnTargetChanged")
        for _, case in ipairs{
            {make = function() return crate(4.9) end, kind = 4, distance = 4.9},
            {make = function() return crate(5.1) end, kind = 5, distance = 5.1},
            {make = function() return crate(4, true) end, kind = 7, distance = 4},
            {make = function() return bot(30, 2) end, kind = 2, distance = 30},
            {make = function() return bot(30, hero.team) end, kind = 3, distance = 30},
            {make = function() return bot(3, 2) end, kind = 1, distance = 3},
        } do
            local thing = case.make()
            thing.label = "thing"
            level.wait(0.1)
            assert(hero:GetLastTarget() == thing)
            same(hero:GetTargetUnderCursor(), case.kind)
            near(hero:GetTargetDistance(), case.distance, 0.5)
            play{pitch = 80}
            play({}, 0.1)
            same(heard(), ("nil 1 thing %d, thing %d nil 1"):format(case.kind, case.kind))
            same(hero:GetTargetDistance(), 1000)
            level.delete(thing)
            place{}
        end
    )");
}

TEST_F(Target, TheLockOutlastsAShortGlanceAway) {
    Run(R"(
        level.bot_file("dummy", {moves = false, height = 2})
        prey = level.spawn("Bot2", {botFilename = "dummy", botType = "butcher", origin = {z = 30}})
        level.wait(0.1)
        place({}, {pitch = 45})
        level.wait(1.5)
    )");
    // Only a save shows the lock: it ends with the locked creature and the usable object.
    const std::string locked = Write([&](auto& archive) {
        // The expected tail: a reference to the prey, then an empty one for the usable object.
        archive.Write(eg::EntityRef(&Actor("prey")));
        archive.Write(eg::EntityRef());
    });
    // Saves the hero afresh at each call, so the two checks below see different moments.
    const auto isLocked = [&] {
        return Write([&](auto& archive) { GetHero().BinarySerialize(archive); }).ends_with(locked);
    };
    EXPECT_TRUE(isLocked());
    // One more frame takes the glance past 1.5 s, which ends the lock.
    Wait();
    EXPECT_FALSE(isLocked());
}

TEST_F(Target, TracingDescribesWhatIsUnderTheCrosshair) {
    // Held by reference, so each check reads the lines as the latest `Run` left them.
    const auto& lines = headless::GetGuiState().debugLines;
    Run("console.set('eg_debugTracing', 1) level.wait(0)");
    EXPECT_EQ(lines.at(0), "material: 'no intersection'\n");
    // Looking down at 45 degrees meets the floor, which gives a material to report.
    Run("place({}, {pitch = 45}) level.wait(0)");
    EXPECT_THAT(lines.at(1).c_str(), HasSubstr("material: stone"));
    Run("console.set('eg_debugTracing', 0) level.wait(0)");
    EXPECT_EQ(lines.at(1), "\n");
}

// The button is held for about ten frames, yet one press is expected: the crate hears the change,
// not the state. Turning by 90 degrees afterwards takes the view off it.
TEST_F(Target, AUsableCrateHearsFocusAndTheEdgesOfTheButton) {
    Run(R"(
        local switch = level.crate{center = {y = 1, z = 3}, size = {x = 2, y = 2, z = 2}, usable = true}
        for _, event in ipairs{"FocusIn", "UsePress", "UseRelease", "FocusOut"} do
            switch["On" .. event] = function() note(event) end
        end
        level.wait(0.1)
        play({buttons = input.USE}, 0.1)
        play({}, 0.1)
        play({yaw = 90}, 0.02)
        same(heard(), "FocusIn, UsePress, UseRelease, FocusOut")
    )");
}

// Dividing the crate's shift by the 0.02 s of the command gives its speed: 0.1 / 0.02 = 5, and
// twice that with RUN. `play({}, 0.1)` lets go of the button before the command, so USE is pressed
// anew in each case. USE without a move must leave the crate where it is.
TEST_F(Target, UseWithAMoveShovesACrateThatWay) {
    Run(R"(
        for _, case in ipairs{
            {command = {forward = 1, buttons = input.USE}, x = 0, z = 5},
            {command = {forward = 1, buttons = input.USE | input.RUN}, x = 0, z = 10},
            {command = {forward = -1, buttons = input.USE}, x = 0, z = -5},
            {command = {side = 1, buttons = input.USE}, x = 5, z = 0},
            {command = {side = -1, buttons = input.USE}, x = -5, z = 0},
            {command = {buttons = input.USE}, x = 0, z = 0},
        } do
            play({buttons = input.USE}, 0.5)
            place{}
            local crate = level.crate{center = {y = 1, z = 4}, size = {x = 2, y = 2, z = 2}, mass = 10}
            play({}, 0.1)
            play(case.command, 0.02)
            near(level.get(crate, "origin").x / 0.02, case.x, 0.5)
            near((level.get(crate, "origin").z - 4) / 0.02, case.z, 0.5)
            level.delete(crate)
        end
    )");
}

TEST_F(Target, TheHarpoonIsBuiltThenFiredAndSticks) {
    // The near face of the wall is at 8.5 - 0.5 = 8, where the harpoon has to end up. The button
    // stays down until the `play({}, 1)` below.
    Run(R"(
        level.box{center = {z = 8.5}, size = {x = 10, y = 10, z = 1}}
        console.set("ph_HarpoonEnabled", 1)
        input.set{buttons = input.USE}
    )");
    // The limit of 32 frames turns a harpoon that does not appear into a failed assertion instead
    // of an endless loop.
    for (int command = 0; command < 32 && headless::GetHarpoons().empty(); ++command)
        Wait();
    ASSERT_EQ(headless::GetHarpoons().size(), 1u);
    // Valid only while the hero exists: deleting him below destroys the harpoon, so nothing may
    // use this reference after that.
    const eg::Harpoon& harpoon = *headless::GetHarpoons().front();
    Wait(0.3);
    EXPECT_EQ(harpoon.GetState(), eg::Harpoon::State::HELD);
    Wait(0.1);
    // Halfway to the wall at 8, before the button is released.
    EXPECT_NEAR(harpoon.GetLook().to.z, 4, 0.01);
    Run("play({}, 1)");
    EXPECT_EQ(harpoon.GetState(), eg::Harpoon::State::STUCK);
    EXPECT_NEAR(harpoon.GetLook().to.z, 8, 0.01);
    Run("level.delete(hero)");
    EXPECT_TRUE(headless::GetHarpoons().empty());
}

// Puts the three at x = -3, 0 and 3, all 30 ahead. They become globals so that a later `Run` can
// name them, and the labels are what the notes show.
constexpr const char* SPAWN_DUMMIES = R"(
    level.bot_file("dummy", {moves = false})
    for i, name in ipairs{"a", "b", "c"} do
        _G[name] = level.spawn("Bot2", {botFilename = "dummy", botType = "butcher", origin = {x = 3 * i - 6, z = 30}})
        _G[name].label = name
    end
    level.wait(0.1)
)";

// The last argument is how many blocked sight lines make the news true. Zero is met in the open, 8
// is met once the wall stands, and 9 is not met even then, so `c` stays quiet. The second
// subscription for `b` changes nothing, or it would report true at once. With its interval of 1 s,
// `b` is still silent 0.9 s after the first check and reports by 1.1 s. The deleted `a` brings no
// more news.
TEST_F(Watching, CountsTheSightLinesThatMeetSomethingAtItsInterval) {
    Run(SPAWN_DUMMIES);
    Run(R"(
        listen("EntityBecomeVisible")
        hero:SubscribeEntityVisible(a, 0, 0)
        hero:SubscribeEntityVisible(b, 1, 8)
        hero:SubscribeEntityVisible(b, 0, 0)
        hero:SubscribeEntityVisible(c, 0, 9)
        level.wait(0.1)
        same(heard(), "a true, b false, c false")
        level.box{center = {z = 10}, size = {x = 30, y = 30, z = 1}}
        level.delete(a)
        level.wait(0.8)
        same(heard(), "")
        level.wait(0.2)
        same(heard(), "b true")
    )");
}

// The rows place the wrap differently against the interval: after several checks, inside the first
// interval, or after checks a full second apart. A due time compared without regard to the wrap
// could hold the news back or bring it too early.
TEST_F(Watching, KeepsItsNewsComingAcrossTheWrapOfTheClock) {
    Run(SPAWN_DUMMIES);
    Run("listen('EntityBecomeVisible')");
    const struct {
        u32 millisecondsBefore;  ///< The wrap, when the watch begins.
        const char* interval;
    } cases[] = {{1005, "0.25"}, {15, "0.25"}, {2005, "1"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.millisecondsBefore);
        // Negating the unsigned value counts back from the wrap: for 15 the clock starts at
        // 4294967281.
        headless::SetClock(-row.millisecondsBefore);
        // The loop ends once the time is small again, so the wall goes up after the wrap. Each
        // piece of news then has one interval plus a 10 ms frame to arrive. The watch is dropped
        // at the end because a second subscription for the same entity would not replace its
        // interval.
        Run(std::string("interval = ") + row.interval + R"(
            hero:SubscribeEntityVisible(b, interval, 8)
            level.wait(0)
            same(heard(), "b false")
            repeat level.wait(0) until level.time() < 0x80000000
            level.wait(0.5)
            local wall = level.box{center = {z = 10}, size = {x = 30, y = 30, z = 1}}
            level.wait(interval + 0.01)
            same(heard(), "b true")
            level.delete(wall)
            level.wait(interval + 0.01)
            same(heard(), "b false")
            hero:UnSubscribeEntityVisible(b)
        )");
    }
}

// The handler changes the set of watches while news is being given out. `b` is dropped before its
// turn and must stay silent, and the renewed watch on `a` must wait for the next frame instead of
// reporting twice in this one. The 20 sensors make the set grow during the call and bring no news
// themselves.
TEST_F(Watching, AHandlerMaySubscribeAndUnsubscribe) {
    Run(SPAWN_DUMMIES);
    Run(R"(
        function Hero:EntityBecomeVisible(entity)
            note(entity)
            self:UnSubscribeEntityVisible(entity)
            if entity ~= a then return end
            self:UnSubscribeEntityVisible(b)
            self:SubscribeEntityVisible(a, 0, 0)
            for _ = 1, 20 do self:SubscribeEntityVisible(level.spawn("sensor", {}), 0, 0) end
        end
        for _, entity in ipairs{a, b, c} do hero:SubscribeEntityVisible(entity, 0, 0) end
        level.wait(0)
        same(heard(), "a, c")
        level.wait(0)
        same(heard(), "a")
    )");
}

// Giving item 5 again replaces its count, so 2 then 1 leaves 1, not 3. A negative id and a count
// of zero still make an item the hero has. Setting the count of a removed item logs an error and
// does not create it, so the read after it gives 0 and logs its own. Armour stops at 0.
TEST_F(Player, KeepsItemsArmourAndGodModeForScripts) {
    Run(R"(
        hero:GiveItem(5, 2)
        hero:GiveItem(-3, 0)
        hero:GiveItem(5, 1)
        same(hero:GetItemCount(5), 1)
        assert(hero:HasItem(-3))
        same(select("#", hero:RemoveItem(5)), 0)
        hero:SetItemCount(5, 3)
        same(hero:GetItemCount(5), 0)
        hero:SetArmour(-5)
        same(hero:GetArmour(), 0)
        hero.isGod = true
        assert(hero:IsGod())
    )");
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr(": SetItemCount() called for item '5' which does not exist\n"),
                                             HasSubstr(": GetItemCount() called for item '5' which does not exist\n")));
}

TEST_F(Player, CarriesAHeadLightWhileItsVariableIsSet) {
    // The result points into a live scene item, so it is looked up again after a script has run,
    // not kept.
    const auto findLight = []() -> const ParamMap* {
        for (const headless::SceneItem* item : headless::GetSceneItems()) {
            if (item->typeName == com::TypeName<r::ScenePointLight>())
                return &item->properties;
        }
        return nullptr;
    };
    // The hero walks first, so the origin check shows that the light follows him, 2 above his
    // origin.
    Run("console.set('a_debugPlayerHeadLight', 1.5) play({forward = 1}, 0.5)");
    ASSERT_TRUE(findLight());
    EXPECT_EQ(*findLight()->Find<mt::Vector3>("ORIGIN"), (GetHero().GetOrigin() + mt::Vector3{0, 2, 0}));
    EXPECT_EQ(*findLight()->Find<mt::Color3>("SPECULAR"), (mt::Color3{1, 1, 1}));
    EXPECT_EQ(*findLight()->Find<mt::Color3>("DIFFUSE"), mt::Color::BLACK);
    Run("console.set('a_debugPlayerHeadLight', 0) level.wait(0)");
    EXPECT_FALSE(findLight());
}

// The newer player takes the commands: two frames of 45 degrees turn the ghost by 90, while `hero`
// stays at z = 0. Without a bot file the ghost neither walks nor falls from y = 3. Once it is
// deleted, the commands reach the hero again.
TEST_F(Player, TakesCommandsWithoutABotFileAGuiOrAClient) {
    Run(R"(
        ghost = level.spawn("Player2", {origin = {x = 7, y = 3}})
        play({forward = 1, yaw = 45, buttons = 0xFFFF}, 0.02)
        same(ghost.angles.yaw, 90)
        assert(ghost.origin.x == 7 and ghost.origin.y == 3 and hero.origin.z == 0)
        level.delete(ghost)
        play({forward = 1}, 0.5)
        assert(hero.origin.z > 1)
    )");
    // Both globals are kept aside while null, and go back before the fixture stops the game.
    auto* const gui = std::exchange(eg::g_pGUIManager, nullptr);
    auto* const client = std::exchange(eg::g_pClient, nullptr);
    Run("console.set('eg_debugTracing', 1) play({pitch = -10}, 0.1)");
    // A player built directly, without being spawned in the level. Both commands turn by 90
    // degrees but carry the same `timeMs`, and the camera ends at 90, not 180.
    const auto unrefreshed = std::make_unique<mvx::Player2>();
    unrefreshed->ProcessControls({.forwardMove = 1, .yawDelta = 90, .buttons = 0xFFFF, .timeMs = 10});
    unrefreshed->ProcessControls({.yawDelta = 90, .timeMs = 10});
    unrefreshed->UpdateCamera();
    EXPECT_EQ(unrefreshed->GetCameraAngles().yaw, 90);
    eg::g_pGUIManager = gui;
    eg::g_pClient = client;
}

// Writes extreme text into the reflected fields whose names start with `m_` and plays a few frames
// after each. Nothing is reset in between, so later fields are tried on a hero already changed by
// the earlier ones. The message names the field and text that broke the position.
TEST_F(Player, OutlivesAnyValueInItsProperties) {
    for (const meta::Field& field : meta::FieldIterator(GetHero().GetClassMetadata())) {
        if (!field.GetName().view().starts_with("m_"))
            continue;
        for (const char* text : {"nan nan nan", "inf -inf inf", "2147483647 3e38 3e38", "-1 -1 -1"}) {
            field.FromString(GetHero(), text);
            Run("play({forward = 1, buttons = input.DUCK | input.USE}, 0.02) play({buttons = input.JUMP}, 0.02)");
            ASSERT_TRUE(GetHero().GetOrigin().IsFinite()) << field.GetName() << " = " << text;
        }
    }
}

TEST_F(Player, RefusesImpossibleSavedValuesAndDropsAnEmptySlot) {
    mvx::Player2& hero = GetHero();
    const std::string save = Write([&](auto& archive) { hero.BinarySerialize(archive); });
    // The qualified calls write just the base class's part, which comes first in the save, so its
    // size is the offset of what follows.
    const std::size_t moveType = Write([&](auto& archive) { hero.Entity::BinarySerialize(archive); }).size();
    const std::size_t armedEnd = Write([&](auto& archive) { hero.ArmedCreature::BinarySerialize(archive); }).size();
    const std::size_t waterCount = moveType + 16, weaponSlot = armedEnd - 4, itemCount = armedEnd + 12;
    // Loads a copy of the save with one 4-byte word replaced, so faults do not add up from call to
    // call.
    const auto loadWith = [&](std::size_t offset, u32 word) {
        std::string bytes = save;
        bytes.replace(offset, sizeof word, reinterpret_cast<const char*>(&word), sizeof word);
        io::MemRawBuffer buffer;
        buffer.Append(bytes.data(), static_cast<u32>(bytes.size()));
        buffer.StartReading();
        io::MemArchive archive("player", io::MemArchive::Mode::READING, &buffer);
        hero.BinarySerialize(archive);
    };
    // The words are out of range for their place: a move type of 4, and counts far too large, with
    // ~0u as the largest a word can hold.
    const std::pair<std::size_t, u32> faults[] = {
        {moveType, 4}, {waterCount, 1000}, {waterCount, ~0u}, {itemCount, 1000}, {itemCount, ~0u}};
    for (const std::pair<std::size_t, u32>& fault : faults)
        EXPECT_THROW(loadWith(fault.first, fault.second), readError) << fault.first;

    // The same hero has just had five loads broken off and must still take a complete one. Slot 4
    // holds no weapon, so the load has to forget it; if it stayed selected, giving a gun there
    // would raise it and be heard.
    loadWith(weaponSlot, 4);
    Run("listen('OnWeaponChanged') hero:GiveWeapon(4, 'Gun') level.wait(0.1) same(heard(), '')");
}
