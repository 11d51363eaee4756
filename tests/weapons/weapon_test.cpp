/*
 * Checks a weapon from the hands of its owner: its life and switching, its script callbacks,
 * models, sounds and effects, its aim, and how the model moves in view. The fixture gives the hero
 * a scripted gun and exposes the level through Lua. The tests then read the results from notes and
 * logs, or from the scene items, sounds and effects that the headless engine records. Most turn on
 * simulation steps of 10 ms; `level.wait(0)` runs a single one.
 */
#include "weapons/weapon.h"

#include "binding/property_names.h"
#include "engine/kernel/managers.h"
#include "headless/kernel/effects.h"
#include "headless/kernel/scene.h"
#include "headless/kernel/sound.h"
#include "player/armed_creature.h"
#include "tests/weapons/range.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The flags of a weapon model's scene object.
constexpr u32 FIRST_PERSON = 6;
// The outside model while the camera is in first person. It is in the scene together with the
// first-person one, and comes before it in the list.
constexpr u32 IN_OWN_HAND = 1;
// The same model once the console has switched to the third-person view, where it is the only one.
constexpr u32 SEEN_FROM_OUTSIDE = 0;

// Must equal the `grip` bone that the range gives the hero's model. It is in the hero's space.
constexpr mt::Vector3 GRIP{0.3f, 1, 0.5f};
// Must equal the `muzzle` bone in the set-up below. It is in the gun's space.
constexpr mt::Vector3 MUZZLE{0.2f, -0.3f, 0.5f};

/// The hero holds `gun`, of the class `Probe`. Nothing moves it off the camera until a test asks for that.
class Armed : public Range {
public:
    // `OnRaise` bars a change of weapon until `OnLower` has played its animation and `OnLowered`
    // allows it again, so a switch takes 0.2 s. `rearm` removes the old gun first, which lets a
    // test edit `setup` and get a gun made from it. `gun` is whichever weapon was initialized
    // last. `shot` returns the table that the weapon has filled in.
    void SetUp() override {
        Range::SetUp();
        Run(R"(
            console.set("wpn_bobbing", "0")
            level.model("gun", {bones = {muzzle = {x = 0.2, y = -0.3, z = 0.5}},
                                animations = {lower = 0.2, fire = 0.1}})
            setup = {s_modelfpv = "gun", s_modeltpv = "gun", s_creatureWeaponBone = "grip", s_firePivot = "muzzle",
                     f_bobUp = 0, f_bobPitch = 0, f_bobYaw = 0}

            Probe = {}
            WeaponClasses.Probe = Probe
            function Probe:OnInitialize() gun = self self:InitializeWeapon(setup) end
            function Probe:OnRaise() self:SetWeaponIsReadyToChange(false) end
            function Probe:OnLower() self:GotoAnimState("lower", "OnLowered") end
            function Probe:OnLowered() self:SetWeaponIsReadyToChange(true) end
            function Probe:OnWeaponKeyAction(action) note(action) end

            function rearm()
              hero:RemoveWeapon(1)
              hero:GiveWeapon(1, "Probe")
              hero:SelectWeapon(1)
              level.wait(0.05)
            end
            function shot() local desc = {} gun:GetFireDesc(desc) return desc end
            rearm())");
    }

    // Picks the scene items that have a mesh. The pointers lead into the scene's own items, so get
    // them afresh after the level has run.
    static std::vector<const ParamMap*> GetModels() {
        std::vector<const ParamMap*> models;
        for (const headless::SceneItem* item : headless::GetSceneItems()) {
            if (item->properties.Find<fpp<r::SmdMesh>>(SceneObjectPropertyNames::SMD_MODEL))
                models.push_back(&item->properties);
        }
        return models;
    }
    // The flags in scene order, which the `ElementsAre` checks rely on.
    static std::vector<u32> GetShownViews() {
        std::vector<u32> views;
        for (const ParamMap* model : GetModels())
            views.push_back(*model->Find<u32>(SceneObjectPropertyNames::FLAGS));
        return views;
    }
    // Throws if there is no match, so that a missing model cannot pass for one that sits at the
    // origin.
    static mt::MatrixAf GetTransformOf(u32 view) {
        for (const ParamMap* model : GetModels()) {
            if (*model->Find<u32>(SceneObjectPropertyNames::FLAGS) == view)
                return *model->Find<mt::MatrixAf>(SceneObjectPropertyNames::TRANSFORM);
        }
        throw std::runtime_error("no such model is shown");
    }

    mvx::ArmedCreature& Hero() { return Actor<mvx::ArmedCreature>("hero"); }
    const CameraRecord& Camera() { return Hero().GetCameraRecord(); }
    /// The first-person model in the camera's frame.
    mt::MatrixAf GetPoseInView() {
        // Takes the camera's pose out of the model's, so the result is the identity when the model
        // sits exactly on the camera.
        const auto camera = mt::MatrixAf::MatrixDirectTransform(Camera().position, Camera().angles);
        return *camera.Inverse() * GetTransformOf(FIRST_PERSON);
    }
    mt::Vector3 GetOffsetInView() { return GetPoseInView().GetTranslation(); }
};

using WeaponLife = Armed;
using WeaponScript = Armed;
using WeaponModels = Armed;
using WeaponMedia = Armed;
using WeaponAim = Armed;
using WeaponView = Armed;

// The old gun takes 200 ms to lower, so at 200 it is still in its "lower" state with its models
// shown, and the next is raised in the step at 210. `Next` sets up no models, so none are left at
// the end. Only the first digit of the `OnDestroy` time is checked.
TEST_F(WeaponLife, SwitchingLowersOneForTheLengthOfItsAnimationThenRaisesTheNext) {
    Run(R"(
        local start = level.time()
        WeaponClasses.Next = {}
        for _, event in ipairs{"OnInitialize", "OnCreate", "OnRaise", "OnDestroy"} do
          WeaponClasses.Next[event] = function() note(event, level.time() - start) end
        end
        hero:GiveWeapon(2, "Next")
        hero:SelectWeapon(2)
        level.wait(0.2))");
    EXPECT_EQ(Eval<std::string>("gun:GetAnimState()"), "lower");
    EXPECT_THAT(GetShownViews(), ElementsAre(IN_OWN_HAND, FIRST_PERSON));
    Run("level.wait(0.1) hero:RemoveWeapon(2) level.wait(0)");
    EXPECT_THAT(TakeNotes(), testing::StartsWith("OnInitialize 0, OnCreate 0, OnRaise 210, OnDestroy 3"));
    EXPECT_THAT(GetShownViews(), IsEmpty());
}

// The wait has already ticked the weapon at this time, so the direct call finds a clock that has
// not moved.
TEST_F(WeaponLife, ARepeatedClockValueIsNoTick) {
    Run("gun:SetWeaponIsReadyToChange(true) level.wait(0)");
    EXPECT_FALSE(Actor<mvx::Weapon>("gun").Tick({}));
}

// `gun` is cleared before the load, so finding it set again proves that `OnInitialize` ran. The
// zoom factor and the slot survive. The updater does not: no "update" is noted after the load.
TEST_F(WeaponLife, ALoadedWeaponIsSetUpAgainAndKeepsItsState) {
    Run(R"(
        function Probe:Update() note("update") end
        gun:SetZoomFactor(0.5)
        gun:SubscribeUpdater("Update")
        gun = nil
        assert(level.load(level.save()))
        level.wait(0.05)
        assert(gun and level.find("hero"):GetCurrentWeapon() == 1))");
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(Actor<mvx::Weapon>("gun").GetZoomFactor(), 0.5f);
    EXPECT_THAT(GetShownViews(), ElementsAre(IN_OWN_HAND, FIRST_PERSON));
}

// Spawned straight into the level, the weapon belongs to no creature and has slot -1. Each call
// here must do nothing rather than fail, and the shot's origin stays at zero.
TEST_F(WeaponLife, WithoutAnOwnerItIgnoresWhatNeedsOne) {
    Run(R"(
        level.spawn("Weapon", {luaSubclassName = "Probe"})
        gun:PlayHandEffect("flash")
        gun:PrepareSound("bang", 1, false, 1, 2) gun:PlaySound(1, 1) gun:StopSound(1)
        gun:PrepareEffect("smoke", 1, "muzzle", false) gun:AddEffect(1) gun:RemoveEffect(1)
        gun:AddRecoil{pitch = 5}
        gun:SetVisibleFPV(true)
        gun:GotoAnimState("fire", "OnLowered")
        level.wait(0.2)
        assert(not gun:IsCreatureBot() and level.get(gun, "slotID") == -1))");
    EXPECT_EQ(Eval<mt::Vector3>("shot().v_origin"), mt::Vector3{});
    EXPECT_THAT(headless::GetRecentEffects(), IsEmpty());
}

// The handler rebuilds the models, changes the state, removes the weapon and even asks it for a
// shot, all while the weapon is still calling it. The triggers reach it from an updater, from the
// end of a state and from a button. Each round needs `rearm` because the one before removed the
// gun.
TEST_F(WeaponLife, AnyHandlerMayReplaceItsModelsOrRemoveIt) {
    for (const std::string trigger : {"gun:SubscribeUpdater('Upset')", "gun:GotoAnimState('fire', 'Upset')",
                                      "Probe.OnWeaponKeyAction = Probe.Upset input.set{buttons = 3}"}) {
        SCOPED_TRACE(trigger);
        Run(R"(
            rearm()
            function Probe:Upset()
              self:InitializeWeapon(setup)
              self:GotoAnimState("a state with another and much longer name", "OnLowered")
              hero:RemoveWeapon(1)
              shot()
            end )" +
            trigger + " level.wait(0.3)");
        EXPECT_FALSE(Eval<bool>("level.exists(gun)"));
        EXPECT_THAT(GetShownViews(), IsEmpty());
    }
}

// An action is sent only when a bit changes. Going from 0x3 to 0x982 releases bit 0 (action 1),
// keeps bit 1 and presses three others (4, 5, 7). The release of 0x800 reports nothing; clearing
// the rest gives 3, 6 and 8.
TEST_F(WeaponScript, HearsEachButtonEdgeInAFixedOrder) {
    const std::pair<const char*, const char*> steps[] = {
        {"0x3", "0, 2"}, {"0x3", ""}, {"0x982", "1, 4, 5, 7"}, {"0x182", ""}, {"0", "3, 6, 8"},
    };
    for (const auto& [buttons, actions] : steps) {
        Run(std::string("input.set{buttons = ") + buttons + "} level.wait(0)");
        EXPECT_EQ(TakeNotes(), actions) << buttons;
    }
    // The button was up before, so this is a fresh press, and it is the readiness to change that
    // silences it.
    Run("gun:SetWeaponIsReadyToChange(true) input.set{buttons = 1} level.wait(0)");
    EXPECT_EQ(TakeNotes(), "") << "while it is ready to be changed";
}

// The wait runs two steps. In the first, A runs once although it was added twice, and B still runs
// although A has just removed it. C, added in that step, starts in the second.
TEST_F(WeaponScript, UpdatersRunOnceEachAndChangesCountFromTheNextTick) {
    Run(R"(
        function Probe:A(time)
          note("A", math.abs(time - now()) < 1e-4 and time == self:GetCurrentTime())
          self:UnsubscribeUpdater("A") self:UnsubscribeUpdater("B") self:SubscribeUpdater("C")
        end
        function Probe:B() note("B") end
        function Probe:C() note("C") end
        for _, name in ipairs{"A", "B", "A"} do gun:SubscribeUpdater(name) end
        level.wait(0.02))");
    EXPECT_EQ(TakeNotes(), "A true, B, C");
}

// The "fire" animation lasts 100 ms. A state without an animation ends in the next step, at 10. In
// the third case "lower" replaces "fire" at 50, so the only report comes at 50 + 200 = 250.
TEST_F(WeaponScript, AStateIsReportedOnceWhenItsAnimationEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"gun:GotoAnimState('fire', 'Done')", "100"},
        {"gun:GotoAnimState('unknown to the model', 'Done')", "10"},
        {"gun:GotoAnimState('fire', 'Done') level.wait(0.05) gun:GotoAnimState('lower', 'Done')", "250"},
        {"gun:GotoAnimState('fire', '')", ""},
    };
    for (const auto& [script, reported] : cases) {
        Run(std::string("local start = level.time() function Probe:Done() note(level.time() - start) end ") + script +
            " level.wait(0.5)");
        EXPECT_EQ(TakeNotes(), reported) << script;
    }
}

// Each text is compared whole, so it also shows that nothing else was logged. The lost pivot is
// reported once for two shots. Unknown effect ids are passed over in silence, unlike unknown sound
// ids.
TEST_F(WeaponScript, MistakesAreLogged) {
    const std::pair<const char*, const char*> cases[] = {
        {"gun:GotoAnimState('x', 'Nobody') level.wait(0.1)",
         "Weapon::OnLuaStateMachineEvent could not find Lua Callback: Nobody\n"},
        {"gun:PrepareSound('', 1, false, 1, 2)", "Weapon::PrepareSound: Empty sound name given!\n"},
        {"gun:PlaySound(7, 1)",
         "WProcessor::PlaySound sound with id: 7, not prepared, please call PrepareSound(name, id) before playing!\n"},
        {"gun:StopSound(7)",
         "WProcessor::StopSound sound with id: 7, not prepared, please call PrepareSound(name, id) before stopping\n"},
        {"gun:PrepareEffect('', 1, '', false)", "Weapon::PrepareEffect: empty SfxName given to PrepareEffect!\n"},
        {"gun:PrepareEffect('a', 1, '', false)", "Weapon::PrepareEffect: empty sPivotName given to PrepareEffect!\n"},
        {"gun:SetFirePivot('lost') shot() shot()", "WProcessor::PreparePivot: cant found pivot: lost\n"},
        {"gun:PlayHandEffect('static/fog')", "Cant play effect: static/fog, because container is static!\n"},
        {"gun:PlayHandEffect('') gun:AddEffect(7) gun:RemoveEffect(7)", ""},
    };
    for (const auto& [script, error] : cases) {
        Run(script);
        EXPECT_EQ(TakeErrors(), error);
    }
    EXPECT_THAT(headless::GetRecentEffects(), IsEmpty());
}

// Hiding the first-person model leaves the one in the hand. The walk then moves the hero, and the
// pause lets him come to rest, before the outside model is compared with his grip bone.
TEST_F(WeaponModels, TheViewDecidesWhichAreShown) {
    Run("gun:SetVisibleFPV(false)");
    EXPECT_THAT(GetShownViews(), ElementsAre(IN_OWN_HAND));
    Run("console.set('eg_thirdPersonView', '1') level.wait(0.05) rearm()");
    EXPECT_THAT(GetShownViews(), ElementsAre(SEEN_FROM_OUTSIDE));

    Run("input.set{forward = 1} level.wait(0.5) input.set{} level.wait(1)");
    EXPECT_THAT(GetTransformOf(SEEN_FROM_OUTSIDE).GetTranslation(), IsAt(Hero().GetWorldMatrix().TransformPoint(GRIP)));
}

// Effects, shots and ticks must all cope with a model that is not there; the missing pivot is only
// logged.
TEST_F(WeaponModels, OneThatCannotBeMadeDoesNoHarm) {
    Run("setup = {s_modelfpv = 'no_such_gun'} rearm()");
    EXPECT_THAT(TakeErrors(), HasSubstr("no_such_gun"));
    Run("gun:PrepareEffect('smoke', 1, 'muzzle', true) gun:AddEffect(1) shot() level.wait(0.1)");
    EXPECT_THAT(TakeErrors(), HasSubstr("cant found pivot: muzzle"));
    EXPECT_THAT(GetShownViews(), IsEmpty());
}

// This set-up names no outside model, so only the first-person one can appear.
TEST_F(WeaponModels, OneWithoutHitBoxesIsReportedAndStillShown) {
    Run("level.model('ghost_gun', {hit_boxes = {}}) setup = {s_modelfpv = 'ghost_gun'} rearm()");
    EXPECT_THAT(TakeWarnings(), HasSubstr("ghost_gun"));
    EXPECT_THAT(GetShownViews(), ElementsAre(FIRST_PERSON));
}

// The bullet flies along X at z 0.6, in front of the hero and through the club held at his grip.
// It has no issuer, so nothing exempts the hero from being hit.
TEST_F(WeaponModels, AMaterialThatWouldStopBulletsIsReplaced) {
    Run(R"(
        level.material("oak", {})
        level.model("club", {material = "oak"})
        setup.s_modeltpv = "club"
        rearm()
        function CreatureClasses.Hero:OnApplyDamage() note("hurt") end
        level.spawn("Bullet", {origin = {x = -3, y = 1, z = 0.6}, angles = {yaw = 90}, startTime = now(),
                               speed = 100, liveTime = 1})
        level.wait(0.1))");
    EXPECT_THAT(TakeWarnings(), HasSubstr(" has improper physmat 'oak'  on 'club', weapon physmat should contain"));
    EXPECT_EQ(TakeNotes(), "") << "a hit on the club would count as one on its owner";
}

// The second `PrepareSound` for id 1 changes nothing: "bang" keeps its range of 2 to 30. A sound
// that does not loop stops at once, while a looping one runs out its loop unless the console
// forces the stop. `sounds` is a reference, so it also shows what is played after this line.
TEST_F(WeaponMedia, SoundsPlayAsPreparedFirstAndStopAsTheyLoop) {
    using State = headless::Sound::State;
    const auto& sounds = headless::GetRecentSounds();
    Run(R"(
        gun:PrepareSound("bang", 1, false, 2, 30)
        gun:PrepareSound("whimper", 1, true, 0, 0)
        gun:PrepareSound("hum", 2, true, 1, 5)
        gun:PlaySound(1, 3) gun:StopSound(1)
        gun:PlaySound(2, 3) gun:StopSound(2)
        console.set("wpn_forceImmediateSoundStop", "1")
        console.set("eg_thirdPersonView", "1")
        level.wait(0.05)
        gun:PlaySound(2, 4) gun:StopSound(2))");
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_THAT(sounds[0]->settings, testing::FieldsAre("bang", false, true, -1, 2.0f, 30.0f));
    EXPECT_THAT(sounds[1]->settings, testing::FieldsAre("hum", false, false, 3, 1.0f, 5.0f));
    EXPECT_THAT((std::array{sounds[0]->state, sounds[1]->state, sounds[2]->state}),
                ElementsAre(State::STOPPED, State::ENDING_LOOP, State::STOPPED));
    EXPECT_FALSE(sounds[1]->position) << "in first person";
    EXPECT_TRUE(sounds[2]->position) << "seen from outside";
}

// A second `AddEffect` for a live id makes no new effect. Hiding the model hides the effect but
// does not end it. After a removal the prepared id can be added again, which makes a second
// effect. The hand effect is the third; it plays at the owner's grip and is not held.
TEST_F(WeaponMedia, AnEffectFollowsItsPivotAndItsModelUntilItIsRemoved) {
    const auto& effects = headless::GetRecentEffects();
    Run("gun:PrepareEffect('smoke', 1, 'muzzle', true) gun:AddEffect(1) gun:AddEffect(1)");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(*effects[0]->parameters.Find<SFX_RENDER_FLAGS>(SfxParamNames::SFX_RENDER_FLAGS),
              SFX_RENDER_FLAGS::FIRST_PERSON);

    Run("input.set{forward = 1, yaw = 1} level.wait(0.5)");
    EXPECT_THAT(effects[0]->transform.GetTranslation(), IsAt(GetTransformOf(FIRST_PERSON).TransformPoint(MUZZLE)));
    EXPECT_TRUE(effects[0]->shown);
    Run("gun:SetVisibleFPV(false)");
    EXPECT_FALSE(effects[0]->shown);

    Run("gun:RemoveEffect(1) gun:AddEffect(1) gun:PlayHandEffect('spark')");
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_THAT((std::array{effects[0]->IsHeld(), effects[1]->IsHeld(), effects[2]->IsHeld()}),
                ElementsAre(false, true, false));
    EXPECT_THAT(effects[2]->transform.GetTranslation(), IsAt(Hero().GetWorldMatrix().TransformPoint(GRIP)));
}

// With nothing ahead the shot runs parallel to the view. The box has its near face at 5.5 - 0.5 =
// 5, so a bullet from the muzzle must be turned inwards to strike the point straight ahead of the
// camera at that depth.
TEST_F(WeaponAim, AShotLeavesTheMuzzleAndConvergesOnTheCrosshair) {
    EXPECT_THAT(Eval<mt::Vector3>("shot().v_origin"), IsAt(Camera().position + MUZZLE));
    EXPECT_EQ(Eval<mt::Angles>("shot().a_angles"), Camera().angles) << "with nothing ahead";

    Run(R"(
        level.box{center = {y = 2, z = 5.5}, size = {x = 4, y = 4, z = 1}}
        ActorClasses.Marker = {OnHit = function(_, point) struck = point end}
        level.spawn("Bullet", {origin = shot().v_origin, angles = shot().a_angles, startTime = now(), issuer = hero,
                               speed = 100, liveTime = 1, luaSubclassName = "Marker"})
        level.wait(0.1))");
    EXPECT_THAT(Eval<mt::Vector3>("struck"), IsAt({0, Camera().position.y, 5}));
}

// The near face of this wall is at 1.3 - 0.5 = 0.8. The step after it lets the weapon notice the
// wall. In the third-person view the eye is the owner's and not the camera's.
TEST_F(WeaponAim, ZoomedOrAgainstAWallAShotLeavesTheEye) {
    Run("gun:SetZoomed(true)");
    EXPECT_EQ(Eval<mt::Vector3>("shot().v_origin"), Camera().position);
    Run("gun:SetZoomed(false) level.box{center = {y = 2, z = 1.3}, size = {x = 4, y = 4, z = 1}} level.wait(0)");
    EXPECT_EQ(Eval<mt::Vector3>("shot().v_origin"), Camera().position);
    Run("console.set('eg_thirdPersonView', '1') level.wait(0.05)");
    EXPECT_EQ(Eval<mt::Vector3>("shot().v_origin"), Hero().GetEyePos());
}

// The turn is followed by a second of rest so that the hero and the model agree. The gun is not
// rotated against the hero, so the offsets of the two bones can simply be added.
TEST_F(WeaponAim, SeenFromOutsideAShotGoesWhereTheOwnerFaces) {
    Run("console.set('eg_thirdPersonView', '1') input.set{yaw = 3} level.wait(0.1) input.set{} level.wait(1)");
    EXPECT_THAT(Eval<mt::Vector3>("shot().v_origin"), IsAt(Hero().GetWorldMatrix().TransformPoint(GRIP + MUZZLE)));
    EXPECT_EQ(Eval<mt::Angles>("shot().a_angles"), Hero().GetAngles());
}

// The global must be put back before the fixture is torn down. `EXPECT_THAT` goes on after a
// mismatch, so the last line is still reached; an `ASSERT` would leave too early.
TEST_F(WeaponAim, WithoutAClientTheViewIsTheOwners) {
    auto* const client = std::exchange(eg::g_pClient, nullptr);
    EXPECT_THAT(Eval<mt::Vector3>("shot().v_origin"), IsAt(Camera().position + MUZZLE));
    eg::g_pClient = client;
}

// The aim comes from the first-person model here, so without one the origin and the angles are
// left at zero.
TEST_F(WeaponAim, WithoutAModelForTheViewThereIsNoShot) {
    Run("setup.s_modelfpv = nil rearm()");
    EXPECT_EQ(Eval<mt::Vector3>("shot().v_origin"), mt::Vector3{});
    EXPECT_EQ(Eval<mt::Angles>("shot().a_angles"), mt::Angles{});
}

// A factor of 0.5 takes 0.9 * 0.5 = 0.45 of the field of view and leaves 0.55. The lift follows
// from the part taken: a view of 80 would fall to 44, and the model would rise by 36 * 0.075 / 8 =
// 0.3375.
TEST_F(WeaponView, ZoomNarrowsTheCameraAndLiftsTheModel) {
    const float fov = Camera().fov;
    EXPECT_THAT(GetOffsetInView(), IsAt({}));
    Run("gun:SetZoomFactor(0.5) level.wait(0)");
    EXPECT_NEAR(Camera().fov, 0.55f * fov, 0.001f);
    EXPECT_THAT(GetOffsetInView(), IsAt({.y = 0.45f * fov * 0.075f / 8}));
}

// The valid factor 0.5 comes last in the first loop on purpose: the second loop checks that a
// refused value leaves the camera at 0.55. Both ends of the range are allowed, and values just
// beyond them are not.
TEST_F(WeaponView, AZoomFactorIsFromNothingToAllButATenthOfTheView) {
    const float fov = Camera().fov;
    for (const auto& [factor, share] : {std::pair{"0", 1.0f}, {"1", 0.1f}, {"0.5", 0.55f}}) {
        Run(std::string("gun:SetZoomFactor(") + factor + ") level.wait(0)");
        EXPECT_NEAR(Camera().fov, share * fov, 0.001f) << factor;
    }
    for (const char* factor : {"2", "-1", "1.001", "-0.001"}) {
        EXPECT_EQ(ErrorOf(std::string("gun:SetZoomFactor(") + factor + ")"),
                  "test:1: SetZoomFactor: bad argument #1 (must be from 0 to 1)");
        Run("level.wait(0)");
        EXPECT_NEAR(Camera().fov, 0.55f * fov, 0.001f) << factor;
    }
}

// The model keeps its place relative to the camera, so its forward direction must show the same
// pitch of 4.
TEST_F(WeaponView, RecoilKicksTheCameraAndTheModelWithIt) {
    Run("gun:AddRecoil{pitch = 4} level.wait(0)");
    EXPECT_NEAR(Camera().angles.pitch, 4, 0.01f);
    EXPECT_THAT(GetTransformOf(FIRST_PERSON).GetForward(), IsAt(mt::AnglesToDirection({.pitch = 4})));
}

// The samples cover rest, the start of a walk and then several points of the cycle. Each foot has
// 128 counts: at 64 the step is near its peak of 0.2 * speed, and at 192 it is as large but to the
// other side. The sway has `speed + 1`, so at rest, where the step is 0, it still moves the model.
// Forward and up together fix the whole rotation.
TEST_F(WeaponView, TheModelSwaysAtRestAndBobsWithEachFoot) {
    Run("console.set('wpn_bobbing', '1')");
    for (const char* script : {"level.wait(0.3)", "input.set{forward = 1} level.wait(0.7)", "level.wait(0.2)",
                               "level.wait(0.2)", "level.wait(0.2)", "level.wait(0.2)"}) {
        Run(script);
        const float speed = Hero().GetLastVelocity().Horizontal().Length();
        const float step = 0.2f * speed * std::sin(static_cast<float>(Hero().GetBobCycle() % 128) * mt::PI / 127);
        const float side = Hero().GetBobCycle() % 256 < 128 ? step : -step;
        const float sway = std::sin(Eval<float>("now()")) * (speed + 1);
        const mt::Axes axes = mt::AnglesToVectors({side + 0.01f * sway, step + 0.01f * sway, side + 0.2f * sway});
        EXPECT_THAT(GetPoseInView().GetForward(), IsAt(axes.forward, 1e-5f));
        EXPECT_THAT(GetPoseInView().GetUp(), IsAt(axes.up, 1e-5f));
    }
}

// Clearing `f_bobYaw` brings back the default lag that the fixture turns off. The first step gives
// about 0.0098, and 0.2 s of turning is enough to reach the limit of 0.045. Once the turn ends,
// the offset dies away.
TEST_F(WeaponView, TheModelLagsBehindATurnTheShortWayRound) {
    Run("setup.f_bobYaw = nil rearm() input.set{yaw = -10} level.wait(0)");
    EXPECT_THAT(GetOffsetInView(), IsAt({.x = 0.01f * (1 - 0.023f)}, 1e-4f));
    Run("level.wait(0.2)");
    EXPECT_THAT(GetOffsetInView(), IsAt({.x = 0.045f}, 1e-4f)) << "at its clamp";
    Run("input.set{} level.wait(4)");
    EXPECT_THAT(GetOffsetInView(), IsAt({}, 1e-4f));
}

// The dip is measured in mid-air. Changing the shake parameters clears it in one step, and the
// wait of 2 s lets the hero land before he jumps again.
TEST_F(WeaponView, AJumpDipsTheModelUnlessTheShakeHasNoGravity) {
    const std::string jump = "input.set{buttons = input.JUMP} level.wait(0) input.set{} level.wait(0.2)";
    Run(jump);
    EXPECT_THAT(GetOffsetInView(), IsAt({.y = -0.026f}, 2e-4f));
    Run("gun:SetShakeParameters(-0.25, 0) level.wait(0)");
    EXPECT_THAT(GetOffsetInView(), IsAt({}));
    Run("level.wait(2) " + jump);
    EXPECT_THAT(GetOffsetInView(), IsAt({}));
}

// The first step only notices the wall, so 0.26 s makes 0.25 of the 0.5 s ramp, which is half of
// 0.18. On the way back 0.41 s makes 0.4, or four fifths, and leaves 0.2 * 0.18 = 0.036.
TEST_F(WeaponView, AWallPushesTheModelBackAlongARamp) {
    Run(R"(
        console.set("wpn_retractionTime", "0.5")
        wall = level.box{center = {y = 2, z = 1.3}, size = {x = 4, y = 4, z = 1}}
        level.wait(0.26))");
    EXPECT_THAT(GetOffsetInView(), IsAt({0.09f, -0.09f, -0.09f}));
    Wait(1);
    EXPECT_THAT(GetOffsetInView(), IsAt({0.18f, -0.18f, -0.18f}));
    Run("level.delete(wall) level.wait(0.41)");
    EXPECT_THAT(GetOffsetInView(), IsAt({0.036f, -0.036f, -0.036f}));
}

}  // namespace
