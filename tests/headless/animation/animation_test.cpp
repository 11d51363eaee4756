/*
 * Checks a creature's animated model from end to end in a small scripted level: its hit boxes,
 * turning, timed modifiers and animations, rag dolls, and what a save keeps. The fixture's script
 * defines the model and spawns one creature. The tests then change it from Lua or through its
 * controller, let frames pass with Wait, and read the result back from the model or by shooting
 * rays at it. A frame lasts 10 ms, and the expected times and distances rest on that.
 * RotInterpolate and the motion controller's saved form are tested without a level.
 */
#include "binding/archive.h"
#include "headless/animation/model.h"
#include "headless/animation/motion_controller.h"
#include "tests/support/game.h"
#include "tests/support/plain_creature.h"

namespace {

using headless::Model;
using testing::ElementsAre;
using testing::HasSubstr;

// Matches when the distance is strictly under 0.001. A vector with a NaN coordinate therefore
// fails, since comparing NaN yields false.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return mt::Distance(arg, expected) < 0.001f;
}

/// A creature of height 2 at the origin, which faces along Z.
class Animation : public Game {
protected:
    void SetUp() override {
        // Coordinates left out of these tables count as zero. The tail bone sits one unit up and
        // one behind a body that faces Z. The walk function sets the origin and waits a frame
        // after each step, so a step of 0.04 means 4 units a second.
        Run(R"(level.model("actor", {bones = {tail = {y = 1, z = -1}}, animations = {bow = 0.2, wink = 0.1, tic = 0}})
               level.bot_file("actor", {model = "actor", height = 2})
               it = level.spawn("PlainCreature", {botFilename = "actor"})
               function walk(step, frames)
                   for i = 1, frames do
                       it.origin = {x = it.origin.x + step, y = it.origin.y, z = it.origin.z}
                       level.wait(0)
                   end
               end)");
    }

    // Looks the creature up through the script's variable on each call, so a test that has deleted
    // it must not use this or the accessors built on it.
    PlainCreature& It() { return Actor<PlainCreature>("it"); }
    Model& GetModel() { return *Model::Of(It().GetAnimatedMesh()); }
    smd::QJSmdAnimController& Controller() { return *It().GetController(); }
    bool Plays(const smd::QJSmdAnimModifier& modifier) {
        return Controller().GetCurrentState().CheckModifier(modifier);
    }
    mt::Vector3 Forward() { return GetModel().GetModelMatrix().GetForward(); }

    // Empties the controller's event queue and counts the footsteps on the way. Events of other
    // kinds are dropped too, so a second call counts just what was queued after the first.
    int TakeFootsteps() {
        int count = 0;
        for (smd::AnimEvent event; Controller().PopEvent(event);)
            count += event.kind == smd::AnimEvent::Kind::FOOTSTEP;
        return count;
    }

    /// The hit boxes that a level shot along Z meets.
    static std::vector<int> Shoot(float x, float height) {
        // The ray starts at z = -10 and is 20 long, so it ends at z = 10 and crosses a creature
        // that stands near z = 0.
        std::vector<wgd::WGIntersectPoint> hits;
        wgd::WGEngine::Get().DirRayPickLong({x, height, -10}, {0, 0, 20}, hits, nullptr);
        std::vector<int> boxes;
        for (const wgd::WGIntersectPoint& hit : hits)
            boxes.push_back(hit.hitBox);
        return boxes;
    }
};

// Keeps each end as text with the animation's name, number and time, then runs the callback if one
// is set. The record comes first, so the callback may start the next animation without upsetting
// the order of the list.
struct EndListener final : TEvtAnimationDone {
    void OnAnimationDone(const evtdrv::Event& event) override {
        ends.emplace_back(com::va("%s %d at %u", event.text.c_str(), event.number, eg::g_pTimeManager->GetTime()));
        if (then)
            then();
    }

    std::vector<std::string> ends;
    std::function<void()> then;
};

TEST_F(Animation, PicksMeetTheHitBoxesWhereverTheCreatureIs) {
    Run("it.origin = {x = 5}");
    EXPECT_THAT(Shoot(0, 1), ElementsAre());
    EXPECT_THAT(Shoot(5, 1.2f), ElementsAre(0));
    EXPECT_THAT(Shoot(5, 1.9f), ElementsAre(1));
    EXPECT_THAT(Shoot(5, 0.4f), ElementsAre(2));
    EXPECT_THAT(Shoot(5, 2.1f), ElementsAre());

    // Crouching halves the height at which box 1 is met, from 1.9 to 0.95, so the ray at 1.2 now
    // passes over the creature.
    It().SetAnimModifier(smd::MODIFIER_CROUCH);
    Wait();
    EXPECT_THAT(Shoot(5, 1.2f), ElementsAre());
    EXPECT_THAT(Shoot(5, 0.95f), ElementsAre(1));

    Run("level.delete(it)");
    EXPECT_THAT(Shoot(5, 0.4f), ElementsAre());
}

TEST_F(Animation, ALentSetStandsInForTheModelsOwn) {
    {
        // One hit at 1.2, not two, shows that the lent set replaces the model's own boxes.
        // UseObbset then switches it off and on. Leaving the scope destroys the set, after which
        // the model's own boxes must answer again.
        smd::QJSmdObbSet lent;
        lent.Set(wgd::WGObbSet::Create(&It()));
        lent.Set(&Controller());
        EXPECT_THAT(Shoot(0, 1.2f), ElementsAre(0));
        It().GetAnimatedMesh().UseObbset(false);
        EXPECT_THAT(Shoot(0, 1.2f), ElementsAre());
        It().GetAnimatedMesh().UseObbset(true);
    }
    EXPECT_THAT(Shoot(0, 1.2f), ElementsAre(0));
}

TEST_F(Animation, AModelTurnsToWhereItWalksButNotToWhereItIsPut) {
    // Fifty units a frame is 5000 a second. The model takes that for being put somewhere, so it
    // neither turns nor makes footsteps.
    Run("walk(50, 30)");
    EXPECT_THAT(Forward(), IsNear(mt::Vector3{0, 0, 1}));
    EXPECT_EQ(TakeFootsteps(), 0);

    // Sixty steps of 0.04 end at x = 2.4, facing +X, and the tail one unit behind is then at 2.4 -
    // 1 = 1.4. The frame waited after the reset keeps the jump to the origin apart from the first
    // step.
    Run("it.origin = {} level.wait(0) walk(0.04, 60)");
    EXPECT_THAT(Forward(), IsNear(mt::Vector3{1, 0, 0}));
    EXPECT_EQ(TakeFootsteps(), 2);
    mt::Matrix4 tail;
    ASSERT_TRUE(GetModel().GetBoneTransform(GetModel().FindBone("tail"), tail));
    EXPECT_THAT(tail.GetTranslation(), IsNear(mt::Vector3{1.4f, 1, 0}));

    GetModel().GetMotionController().LockRotate(true);
    Run("walk(-0.04, 60)");
    EXPECT_THAT(Forward(), IsNear(mt::Vector3{1, 0, 0}));
}

TEST_F(Animation, TargetsTurnAModelAndAnOverrideHoldsIt) {
    // The other creature faces Z with its tail one unit behind, so standing at z = 1 puts the tail
    // at x = -9, z = 0, straight along -X from this model.
    Run("other = level.spawn('PlainCreature', {botFilename = 'actor', origin = {x = -9, z = 1}})");
    GetModel().AimAtBone(Actor<PlainCreature>("other").GetMeshModel(), "tail");
    EXPECT_TRUE(GetModel().IsTurning());
    Wait(0.5);
    EXPECT_FALSE(GetModel().IsTurning());
    EXPECT_THAT(Forward(), IsNear(mt::Vector3{-1, 0, 0}));
    // A target must go away with the model it aims at, or the rotation would stay held for
    // something that no longer exists.
    Run("level.delete(other)");
    EXPECT_FALSE(GetModel().KeepsRotation());

    // (0, 3, 4) has length 5, so the unit forward is (0, 0.6, 0.8): such a target pitches the
    // model as well as turning it.
    GetModel().SetOrientTarget(MeshModel::OrientTarget{{0, 3, 4}});
    Wait(0.5);
    EXPECT_THAT(Forward(), IsNear(mt::Vector3{0, 0.6f, 0.8f}));

    // The override carries the hit boxes to x = 7 but leaves the creature's origin alone, which is
    // why clearing it brings the model back to zero.
    GetModel().SetOverrideMatrix(mt::MatrixAf::FromTranslation({7, 0, 0}));
    EXPECT_THAT(Shoot(7, 1.2f), ElementsAre(0));
    GetModel().SetOverrideMatrix(std::nullopt);
    EXPECT_THAT(GetModel().GetModelPosition(), IsNear(mt::Vector3{}));
}

TEST_F(Animation, ANewUpRollsAModelAboutItsSide) {
    // The aim point lies one unit along up, half the height of 2, so an up of -Y puts it at y =
    // -1. The side axis stays at +X, which makes this a half turn about X.
    GetModel().SetModelUp({0, -1, 0});
    EXPECT_THAT(GetModel().GetSideAxis(), IsNear(mt::Vector3{1, 0, 0}));
    EXPECT_THAT(GetModel().GetAimPoint(), IsNear(mt::Vector3{0, -1, 0}));

    // A zero up, a NaN direction and a NaN scale must leave the model as it was, so the aim point
    // stays where the half turn put it.
    GetModel().SetModelUp({});
    GetModel().FaceDirection({NAN, 0, 0});
    GetModel().SetScale(NAN);
    EXPECT_THAT(GetModel().GetAimPoint(), IsNear(mt::Vector3{0, -1, 0}));
}

TEST(RotInterpolate, TurnsByAtMostTheLimit) {
    // The heading starts at +Z, and the target's length does not matter. A limit of PI/6 towards X
    // gives (sin 30, 0, cos 30) = (0.5, 0, 0.866) in degrees. A limit of 2 exceeds the quarter
    // turn to Y, so the turn stops on the target. A target straight behind has no shortest way,
    // and the turn goes through +X. A zero target and a negative or NaN limit leave the heading
    // alone.
    const struct {
        mt::Vector3 target;
        float limit;
        mt::Vector3 expected;
    } rows[] = {{{5, 0, 0}, mt::PI / 6, {0.5f, 0, 0.866f}},
                {{0, 5, 0}, 2, {0, 1, 0}},
                {{0, 0, -1}, mt::PI / 2, {1, 0, 0}},
                {{}, 1, {0, 0, 1}},
                {{1, 0, 0}, -1, {0, 0, 1}},
                {{1, 0, 0}, NAN, {0, 0, 1}}};
    for (const auto& row : rows) {
        mt::Vector3 heading{0, 0, 1};
        smd::QJSmdMotionController::RotInterpolate(heading, row.target, row.limit);
        EXPECT_THAT(heading, IsNear(row.expected)) << "row " << &row - rows;
    }
}

TEST(MotionController, ComesBackFromASaveBitForBit) {
    // Gives the saved bytes as a string, so that comparing two saves compares bits and not rounded
    // values. Serialize writes here and reads further down, by the archive's mode.
    const auto save = [](headless::MotionController& controller) {
        io::MemRawBuffer buffer;
        io::MemArchive writer("model", io::MemArchive::Mode::WRITING, &buffer);
        controller.Serialize(writer);
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    };
    // Units that a second division by their length would change in the last place, as some of these are.
    for (float x = -1; x <= 1; x += 0.125f) {
        // Steps of 0.125 are exact in binary, so x takes 17 values and reaches 1 itself.
        headless::MotionController turned;
        turned.SetUp({x, 1, 0.5f});
        turned.SetForward({0.3f, x, 1});
        const std::string saved = save(turned);

        io::MemRawBuffer buffer;
        buffer.Append(saved.data(), static_cast<u32>(saved.size()));
        buffer.StartReading();
        headless::MotionController loaded;
        io::MemArchive reader("model", io::MemArchive::Mode::READING, &buffer);
        loaded.Serialize(reader);
        EXPECT_EQ(save(loaded), saved) << x;
        EXPECT_EQ(loaded.GetMatrix({}).GetRight(), turned.GetMatrix({}).GetRight()) << x;
    }
}

TEST_F(Animation, ModifiersWearOffUnlessForced) {
    // The jump gives way to fly once it wears off, and 150 ms in, the attack is gone as well.
    // Adding stand last does not cut the jump short.
    GetModel().AddAnimModifier(smd::MODIFIER_ATTACK);
    Controller().TryModifier(smd::MODIFIER_JUMP, smd::MODIFIER_FLY);
    GetModel().AddAnimModifier(smd::MODIFIER_STAND);
    Wait();
    EXPECT_TRUE(Plays(smd::MODIFIER_ATTACK) && Plays(smd::MODIFIER_JUMP));
    Wait(0.14);
    EXPECT_TRUE(!Plays(smd::MODIFIER_ATTACK) && Plays(smd::MODIFIER_FLY));

    // Box 1 brings the head reaction and box 2 the legs. An index for which the model has no box,
    // such as ~0u, falls back to the body. The 0.3 s wait lets one reaction wear off before the
    // next hit.
    const std::pair<u32, const smd::QJSmdAnimModifier*> reactions[] = {
        {1, &smd::MODIFIER_HITHEAD}, {2, &smd::MODIFIER_HITLEGS}, {~0u, &smd::MODIFIER_HITBODY}};
    for (const auto& [hitBox, reaction] : reactions) {
        Controller().Hit(hitBox);
        EXPECT_TRUE(Plays(*reaction)) << hitBox;
        Wait(0.3);
        EXPECT_FALSE(Plays(*reaction)) << hitBox;
    }

    // An unknown name is refused. A forced modifier outlasts a whole second, and setting it to 0
    // drops it at once, with no frame in between.
    EXPECT_FALSE(Controller().dbgSetForceModifier("DANCE", 1));
    EXPECT_TRUE(Controller().dbgSetForceModifier("NOWEAPON", 1));
    Wait(1);
    EXPECT_TRUE(Plays(smd::AnimFlagModifiers::NOWEAPON));
    Controller().dbgSetForceModifier("NOWEAPON", 0);
    EXPECT_FALSE(Plays(smd::AnimFlagModifiers::NOWEAPON));
}

TEST_F(Animation, ScriptAnimationsAnnounceTheirEnds) {
    EndListener listener;
    listener.Subscribe(Controller().GetAnimationDone());
    EXPECT_FALSE(Controller().StartScriptAnimation("dance", 0, -1));
    // A length of -1 takes the model's own, so bow ends at 200 ms, while wink is cut from 0.1 s to
    // 0.05 s and ends at 50. A parasite animation runs beside the other and does not make the
    // model busy.
    Controller().StartParasiteScriptAnimation("bow", 3, -1);
    EXPECT_FALSE(GetModel().IsBusy());
    Controller().StartScriptAnimation("wink", 4, 0.05f);
    EXPECT_TRUE(GetModel().IsBusy());
    Wait(0.3);
    EXPECT_THAT(listener.ends, ElementsAre("wink 4 at 50", "bow 3 at 200"));

    listener.ends.clear();
    // An animation of no length that restarts from its own end must finish on the next frame, at
    // 310 and then 320, instead of looping inside one frame. Entering the editor breaks the chain;
    // otherwise more ends would follow 320.
    listener.then = [&] { Controller().StartScriptAnimation("tic", 0, -1); };
    listener.then();
    Wait(0.02);
    It().Ed_OnEnterEditor();
    Wait(0.02);
    EXPECT_THAT(listener.ends, ElementsAre("tic 0 at 310", "tic 0 at 320"));
}

TEST_F(Animation, AWeaponSwingComesBackToIdleOnce) {
    using State = smd::IWeaponAnimation::State;
    const std::unique_ptr<smd::IWeaponAnimation> swing(smd::IWeaponAnimation::Create());
    swing->Attach(&Controller());
    // The caller supplies the time in milliseconds. Update returns the state it found and not the
    // one it leaves: the first call at 6000 reports ATTACKING although the swing is IDLE by then,
    // so a caller sees the end of a swing once.
    swing->Update(5000);
    swing->StartAttack(0);
    swing->Update(5100);
    EXPECT_TRUE(!swing->IsReady() && Plays(smd::MODIFIER_ATTACK));
    EXPECT_EQ(swing->Update(6000), State::ATTACKING);
    EXPECT_EQ(swing->GetState(), State::IDLE);
    EXPECT_EQ(swing->Update(6000), State::IDLE);
}

TEST_F(Animation, ARagDollDropsToTheFloorAndStandsUpAgain) {
    // The top of the box is at -3.5 + 0.5 = -3, where the root must come to rest. The 150 frames
    // give the fall 1.5 seconds, and the doll has to be updated after each one.
    Run("level.box{center = {y = -3.5}, size = {x = 9, y = 1, z = 9}}");
    eg::RagDollController doll(&Controller(), &It(), mt::MatrixAf::FromTranslation({2, 0, 0}), 0, true);
    for (int frame = 0; frame < 150; ++frame) {
        Wait();
        doll.Update();
    }
    EXPECT_TRUE(GetModel().IsDisabled());
    EXPECT_THAT(GetModel().GetRootPosition(), IsNear(mt::Vector3{2, -3, 0}));
    // The ray at y = -2 is one unit above the floor, where a standing creature shows box 0. The
    // rag doll must show none until ReleaseRag hands the model back.
    EXPECT_THAT(Shoot(2, -2), ElementsAre());

    Controller().ReleaseRag(mt::Matrix4::From(mt::MatrixAf::FromTranslation({2, -3, 0})), 0);
    EXPECT_FALSE(GetModel().IsDisabled());
    EXPECT_THAT(Shoot(2, -2), ElementsAre(0));
}

TEST_F(Animation, ARagDollFallsByTheGravityOfTheLevel) {
    // Under a gravity of 2, a fall of one second covers 2 * 1 * 1 / 2 = 1 unit. The tolerance
    // leaves room for summing over 10 ms steps, which gives 1.01 when speed is added before
    // position.
    Run("console.set('ph_StandartGravityValue', 2)");
    eg::RagDollController doll(&Controller(), &It(), {}, 0, true);
    for (int frame = 0; frame < 100; ++frame) {
        Wait();
        doll.Update();
    }
    EXPECT_NEAR(GetModel().GetRootPosition().y, -1, 0.02);
}

TEST_F(Animation, WhatHangsOnABodyPartHangsThereAfterALoad) {
    // The sensor's parent is one part of the bot's body and not the bot itself, so the load has to
    // join it to that same part. Deleting the bot must then take the sensor along by the next
    // frame.
    Run(R"(level.delete(it)
           local bot = level.spawn("Bot2", {botFilename = "actor", botType = "butcher", uniqueName = "bot"})
           level.spawn("sensor", {uniqueName = "halo"}, bot:GetBodyPartByBoneIndex(2))
           assert(level.load(level.save())))");
    EXPECT_EQ(Actor("level.find('halo')").GetParent(), &Actor("level.find('bot'):GetBodyPartByBoneIndex(2)"));
    Run("level.delete(level.find('bot')) level.wait(0) assert(not level.find('halo'))");
}

TEST_F(Animation, ABotsModelSurvivesASave) {
    Run(R"(level.box{center = {y = -0.5}, size = {x = 9, y = 1, z = 9}}
           level.delete(it)
           bot = level.spawn("Bot2", {botFilename = "actor", botType = "butcher", uniqueName = "bot"})
           bot:SetSkin("red") bot:SetModelScale(2) bot:TurnWGD(false))");
    // Finds the bot anew on each call, so that the checks after the load read the loaded bot and
    // not a pointer taken before it.
    const auto model = [&] { return Model::Of(Actor<mvx::Creature2>("level.find('bot')").GetAnimatedMesh()); };
    model()->FaceDirection({-1, 0, 0});
    model()->GetAnimController()->StartScriptAnimation("bow", 0, -1);
    // The bow lasts 0.2 s and is saved halfway, so 0.1 s must remain after the load: busy at 0.09,
    // done 0.01 later. The doubled scale lifts the aim point from 1 to 2 above the model. The ray
    // at that height meets nothing, because the switched-off hit boxes are saved too.
    Run("level.wait(0.1) assert(level.load(level.save()))");

    EXPECT_EQ(model()->GetLook().skin, "red");
    EXPECT_NEAR(model()->GetAimPoint().y - model()->GetModelPosition().y, 2, 0.001);
    EXPECT_THAT(model()->GetModelMatrix().GetForward(), IsNear(mt::Vector3{-1, 0, 0}));
    EXPECT_THAT(Shoot(0, 2), ElementsAre());
    Wait(0.09);
    EXPECT_TRUE(model()->IsBusy());
    Wait(0.01);
    EXPECT_FALSE(model()->IsBusy());
}

TEST_F(Animation, AWeaponMeshHasTheModelsBonesForAsLongAsItLives) {
    EXPECT_FALSE(eg::g_pRenderer->CreateSmdMesh("nothing", {}));
    fpp<r::SmdMesh> mesh = eg::g_pRenderer->CreateSmdMesh("actor", {});
    // A failed Bind does not spoil a later one. The subscriber does not keep the mesh alive: once
    // the mesh is released, it must give a matrix without translation instead of reading a
    // controller that is gone.
    smd::QJSmdMatrixSubscriber pivot;
    EXPECT_FALSE(pivot.Bind(mesh->GetAnimController(), "muzzle"));
    EXPECT_TRUE(pivot.Bind(mesh->GetAnimController(), "tail"));
    EXPECT_THAT(pivot.GetMatrix().GetTranslation(), IsNear(mt::Vector3{0, 1, -1}));
    mesh = {};
    EXPECT_THAT(pivot.GetMatrix().GetTranslation(), IsNear(mt::Vector3{}));
}

TEST_F(Animation, BadDefinitionsNameTheirFault) {
    // Pairs a bad call with a word that the error must contain, so that the writer of a definition
    // can find the fault. The string.byte call spreads sixteen letters into a list of sixteen
    // numbers.
    const std::pair<const char*, const char*> rows[] = {
        {"bot_file('b', {radius = 0})", "radius"},
        {"bot_file('b', {run_speed = 1e30})", "run_speed"},
        {"bot_file('b', {ranges = {3, 2, 1}})", "ranges"},
        {"bot_file('b', {ranges = {}})", "ranges"},
        {"bot_file('b', {damage_factors = {string.byte(('x'):rep(16), 1, -1)}})", "damage_factors"},
        {"model('m', {material = 'cheese'})", "cheese"},
        {"model('m', {animations = {nod = -1}})", "nod"},
        {"model('m', {hit_boxes = {{size = {x = 1}}}})", "size"},
        {"model('m', {hit_boxes = {{size = {x = 1, y = 1, z = 1}, region = 15}}})", "region"},
    };
    for (const auto& [call, named] : rows)
        EXPECT_THAT(ErrorOf(std::string("level.") + call), HasSubstr(named));
}

}  // namespace
