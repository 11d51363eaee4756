/*
 * Tests the bodies that carry a monster through the world, and the two helpers that smooth a
 * position and detect a body that is stuck. A test usually spawns a bot on a named body, commands
 * a velocity through Drive or MoveBody, lets frames pass and compares the place it reaches with
 * one worked out by hand. Walls, water and the hero come from short Lua scripts, which must run
 * before the step that depends on them. The face creeper has a fixture of its own, because it
 * works from the player's camera and also keeps state outside any single bot.
 */
#include "monsters/bodies/creep_body.h"
#include "monsters/bodies/face_creeper.h"
#include "monsters/bodies/pos_smoother.h"
#include "tests/monsters/part_bench.h"

namespace {

using namespace mvx;
using testing::HasSubstr;

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

TEST(PosSmoother, TrailsByItsRangeAndSurvivesAStepOfNoTime) {
    BodyPosSmoother smoother;
    EXPECT_TRUE(smoother.SmoothPosition({1, 0, 0}, 100));
    // A step of 0.04 stays within the range of 0.05, so nothing moves and the time of the last
    // move remains 100.
    EXPECT_FALSE(smoother.SmoothPosition({1.04f, 0, 0}, 150));
    EXPECT_TRUE(smoother.SmoothPosition({1.25f, 0, 0}, 200));
    // The position trails the target by 0.05 and so lands on 1.2. It moved 0.2 in the 100 ms since
    // the last accepted step, which makes the velocity 2; counted from the refused step at 150 it
    // would be 4.
    EXPECT_THAT(smoother.GetPosition(), IsAbout({1.2f, 0, 0}, 0.0001f));
    EXPECT_THAT(smoother.GetVelocity(), IsAbout({2, 0, 0}, 0.001f));

    // The same time again: the position still follows, to 2.05 - 0.05, but the velocity is zero
    // instead of a division by no time.
    EXPECT_TRUE(smoother.SmoothPosition({2.05f, 0, 0}, 200));
    EXPECT_THAT(smoother.GetPosition(), IsAbout({2, 0, 0}, 0.0001f));
    EXPECT_EQ(smoother.GetVelocity(), mt::Vector3{});
}

using StuckTest = Game;

TEST_F(StuckTest, JudgesAWindowByDistanceAndDirection) {
    // The parameters are the lowest cosine allowed between commanded and actual way, the least
    // share of the distance in per cent, and the window in milliseconds.
    constexpr BodyStuckParams USUAL{-0.5f, 10, 1000};
    constexpr BodyStuckParams STRICT{0.95f, 5, 300};
    const struct {
        const char* what;
        BodyStuckParams params;
        mt::Vector3 actual;
        u32 suspension;
        // Zero means no report within five seconds. A window of 1000 must be exceeded, so with
        // steps of 10 ms the earliest report comes at 1010.
        u32 firstReport;
    } cases[] = {
        {"as told", USUAL, {0, 0, 1}, 0, 0},
        {"9 per cent", USUAL, {0, 0, 0.09f}, 0, 1010},
        {"11 per cent", USUAL, {0, 0, 0.11f}, 0, 0},
        {"117 degrees astray", USUAL, {1, 0, -0.5f}, 0, 0},
        {"135 degrees astray", USUAL, {1, 0, -1}, 0, 1010},
        {"27 degrees astray, strictly", STRICT, {0.5f, 0, 1}, 0, 310},
        {"held, but suspended", USUAL, {}, 2000, 3000},
    };
    for (const auto& row : cases) {
        StuckDetector detector;
        detector.SetParams(row.params);
        detector.Suspend(row.suspension, 0);
        u32 firstReport = 0;
        for (u32 now = 0; now < 5000 && firstReport == 0; now += 10) {
            // The command is a steady 1 along z, and the place is where the body would be by now
            // if it moved with the row's velocity.
            if (detector.OnCommand({0, 0, 1}, row.actual * mt::ToSeconds(now), now))
                firstReport = now;
        }
        EXPECT_EQ(firstReport, row.firstReport) << row.what;
    }
}

using MoveBody = PartBench;

TEST_F(MoveBody, ScalesTheCommandAndDropsWhatIsNotFinite) {
    SpawnOn("easy", "speedScale = 3");
    Wait();
    const auto command = [&](const mt::Vector3& velocity) {
        Body().MoveBody(velocity);
        return Body().GetVelocity().x;
    };
    EXPECT_EQ(command({1, 0, 0}), 1);
    // A bad component drops the whole command. The x of 5 must not get through either, so the
    // velocity stays at the 1 of the last good command.
    for (const float bad : {INF, NOT_A_NUMBER, 1e30f})
        EXPECT_EQ(command({5, bad, 0}), 1) << bad;
    Run("console.set('bot2_speed_koefficient', '2')");
    EXPECT_EQ(command({1, 0, 0}), 2);
    Run("console.set('bot2_body_enable_speed_scaling', '1')");
    // The bot's own speedScale of 3 counts only once scaling is switched on: 1 * 2 * 3 = 6.
    EXPECT_EQ(command({1, 0, 0}), 6);
    Run("console.set('bot2_speed_koefficient', '0')");
    EXPECT_EQ(command({1, 0, 0}), 0);
}

TEST_F(MoveBody, HeldBodyIsStuckOnceAWindowUnlessItPauses) {
    Spawn("botFilename = 'fixed'");
    EXPECT_EQ(Body().GetSpeedRatio(), 0);
    Drive({1, 0, 0}, 0.9);
    // A single frame without a command starts the window afresh, so two drives of 0.9 seconds do
    // not add up to one of more than a second.
    Drive({}, 0.01);
    Drive({1, 0, 0}, 0.9);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Body().GetSpeedRatio(), 1000000);
    Drive({1, 0, 0}, 1.5);
    // The reports lie 1020 ms apart: after one of them a whole new window has to pass before the
    // next.
    EXPECT_EQ(Heard(), "stuck@1920 stuck@2940");
}

TEST_F(MoveBody, SuspensionCountsFromWhenItIsAskedForEvenAfterALongPause) {
    Spawn("botFilename = 'fixed'");
    Drive({1, 0, 0}, 0.5);
    Wait(2.5);
    // Asked for at 3000, the suspension lasts until 5000, and a window of 1000 then leads to 6000.
    // Counted from the last command at 500, it would have run out before the bot moved again.
    Body().SuspendStuckCheck(2000);
    Drive({1, 0, 0}, 3.5);
    EXPECT_EQ(Heard(), "stuck@6000");
}

TEST_F(MoveBody, CommandGivenInAnswerToBeingStuckIsNotStuckItself) {
    struct Dodger final : MvxBotTreeNonPure {
        // Gives a new command from inside the report. Were it judged by the window that has just
        // failed, it would raise the next report at once.
        void OnStuck() override { body->MoveBody({0, 0, 1}); }
        void BinarySerialize(io::MemArchive& /*archive*/) override {}
        IMvxBaseMonsterBody* body = nullptr;
    } dodger;
    Spawn("botFilename = 'fixed'");
    dodger.body = &Body();
    dodger.AttachTo(&Brain());
    Drive({1, 0, 0}, 1.5);
    EXPECT_EQ(CountHeard(), 1);
}

using MoveChecks = PartBench;

TEST_F(MoveChecks, WallBlocksEveryBodyThatHasPhysics) {
    // The wall fills z from 3 to 4, so a step of 2 ends before it and a step of 5 runs into it.
    Run("wall = level.box{center = {y = 2, z = 3.5}, size = {x = 20, y = 4, z = 1}}");
    const auto wall = Eval<eg::EntityRef>("wall");
    for (const std::string_view body : {"", "fly_body", "worm_body", "creep", "swim_body", "easy"}) {
        SCOPED_TRACE(body);
        SpawnOn(body.data());
        Wait(0.1);
        // The easy body has no physics, so nothing blocks it and an empty reference is expected.
        const eg::EntityRef blocker = body == "easy" ? eg::EntityRef() : wall;
        EXPECT_TRUE(Body().CheckStep({0, 0, 2}));
        EXPECT_EQ(Body().CheckStep({0, 0, 5}), !blocker);
        EXPECT_FALSE(Bot().CheckMove({0, 0, 2}, nullptr));
        EXPECT_EQ(Bot().CheckMove({0, 0, 5}, nullptr), blocker);
        // A path with a corner, of which only the last leg can meet the wall. The swimmer reports
        // no blocker along such a path, even for the long leg.
        EXPECT_FALSE(Bot().CheckMove2({{0, 0.1f, 0}, {2, 0.1f, 0}, {2, 0.1f, 2}}, nullptr));
        EXPECT_EQ(Bot().CheckMove2({{0, 0.1f, 0}, {2, 0.1f, 0}, {2, 0.1f, 5}}, nullptr),
                  body == "swim_body" ? eg::EntityRef() : blocker);
    }
}

TEST_F(MoveChecks, EachBodyAvoidsThePlayerByItsOwnSetting) {
    Run("spawn_hero{z = 2}; other = spawn{origin = {z = 4}, uniqueName = 'other'}");
    IMvxBaseMonsterBody& other = *Actor<Bot2>("other").GetMonster()->GetBody();
    for (const char* body : {"", "worm_body", "swim_body"}) {
        SpawnOn(body);
        Wait(0.1);
        for (const bool avoids : {false, true}) {
            Bot().SetBotParamF("AvoidPlayerCollision", avoids);
            // The two bodies get opposite settings at the same moment and both step towards the
            // hero between them. A setting shared by the bodies would make one of the two checks
            // fail.
            other.SetPlayerCollision(!avoids);
            EXPECT_EQ(other.CheckStep({0, 0, -2}), avoids);
            EXPECT_EQ(Body().CheckStep({0, 0, 2}), !avoids) << body;
        }
    }
}

TEST_F(MoveChecks, FreeDirectionIsTheLeastTurnOrElseVertical) {
    Run("level.box{center = {y = 2, z = 1.9}, size = {x = 20, y = 4, z = 1}}");
    SpawnOn("fly_body");
    Wait(0.1);
    // A way that is already free comes back as it was given, with its length of 3.
    EXPECT_EQ(Body().FindFreeDirection({3, 0, 0}, 1, false), (mt::Vector3{3, 0, 0}));
    // The wall is 1 from its side, so a step of 1.9 is first free at 60 degrees.
    EXPECT_THAT(mt::Abs(Body().FindFreeDirection({0, 0, 1}, 1.9f, false)), IsAbout({0.866f, 0, 0.5f}, 0.001f));

    // Three more walls close the square. With no level way free, the wanted direction comes back
    // unchanged, and only the last argument permits the way up.
    Run(R"(level.box{center = {y = 2, z = -1.9}, size = {x = 20, y = 4, z = 1}}
           level.box{center = {y = 2, x = 1.9}, size = {x = 1, y = 4, z = 20}}
           level.box{center = {y = 2, x = -1.9}, size = {x = 1, y = 4, z = 20}})");
    EXPECT_EQ(Body().FindFreeDirection({0, 0, 1}, 1.9f, false), (mt::Vector3{0, 0, 1}));
    EXPECT_EQ(Body().FindFreeDirection({0, 0, 1}, 1.9f, true), (mt::Vector3{0, 1, 0}));
}

using Bodies = PartBench;

TEST_F(Bodies, WalkerFallsWhereAFlyerHovers) {
    Spawn("origin = {y = 3}");
    Wait(0.2);
    // To be flying means to be in the air without hold. The walker is on its way down after 0.2
    // seconds and has landed after 1.7, while the flyer below counts as not flying at the same
    // height.
    EXPECT_TRUE(Body().IsFlying());
    Wait(1.5);
    EXPECT_FALSE(Body().IsFlying());
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({}));

    Spawn("origin = {y = 3}, botFilename = 'flyer'");
    Wait(1);
    EXPECT_FALSE(Body().IsFlying());
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({0, 3, 0}));
}

TEST_F(Bodies, WalkerJumpsToWhatIsNeitherTooNearNorWalledOff) {
    Run("level.box{center = {y = 10, x = 2}, size = {x = 1, y = 20, z = 20}}");
    Spawn();
    Wait(0.1);
    // The first target is too near and the second lies behind the wall at x from 1.5 to 2.5. A
    // refused jump must leave the velocity alone.
    EXPECT_FALSE(Body().JumpTo({0, 0, 0.5f}));
    EXPECT_FALSE(Body().JumpTo({4, 0, 0}));
    EXPECT_THAT(Body().GetVelocity(), IsAbout({}));
    ASSERT_TRUE(Body().JumpTo({0, 0, 9}));
    do
        Wait();
    while (Body().IsFlying());
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({0, 0, 9}, 0.3f));
}

TEST_F(Bodies, FixedBodyStopsAWalkerUntilThatGivesUpCollisions) {
    Run("post = spawn{botFilename = 'fixed', origin = {z = 3}, uniqueName = 'post'}");
    Bot2& post = Actor<Bot2>("post");
    // Moves the actor but not its body: the box stays around z = 3, and that is where the walker
    // is stopped.
    post.SetPositionAndAngles({9, 0, 9}, {});
    Spawn();
    Drive({0, 0, 4}, 1);
    EXPECT_EQ(post.GetMonster()->GetBox(), mt::Box3D({-0.5f, 0, 2.5f}, {0.5f, 2, 3.5f}));
    // The post begins at z = 2.5 and the walker reaches 0.4 ahead of its centre, hence 2.1.
    // Without collisions it goes on from there by 4 in one second, to 6.1.
    EXPECT_NEAR(Bot().GetOrigin().z, 2.1, 0.05);

    Run("bot:SetBotParamF('PlayerCollision', 0)");
    Drive({0, 0, 4}, 1);
    EXPECT_NEAR(Bot().GetOrigin().z, 6.1, 0.1);
}

TEST_F(Bodies, EasyBodyCarriesItsBoxThroughTheFloor) {
    SpawnOn("easy");
    Body().MoveBody({1, -2, 0});
    Wait(0.5);
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({0.5f, -1, 0}, 0.001f));
    // The centre lies 0.9 above the foot, which is now at -1, so the floor has not held the body
    // up.
    EXPECT_THAT(Body().GetCenter(), IsAbout({0.5f, -0.1f, 0}, 0.001f));
}

TEST_F(Bodies, ClimberReportsTheWallAheadAndClimbsIt) {
    Run("level.box{center = {y = 10, z = 1.5}, size = {x = 40, y = 20, z = 1}}");
    SpawnOn("worm_body");
    Drive({2, 0, 1}, 1);
    // The wall's near side is at z = 1. Moving mainly along it gives no contact point; heading
    // straight into it does.
    EXPECT_FALSE(Body().GetContactPoint(nullptr)) << "it only brushes the wall";
    Drive({0, 0, 2}, 0.2);
    mt::Vector3 normal;
    ASSERT_TRUE(Body().GetContactPoint(&normal));
    EXPECT_THAT(normal, IsAbout({0, 0, -1}));
    // Touching the wall does not turn the body. It climbs only after its up vector has been set to
    // the wall's normal.
    EXPECT_THAT(Body().GetUpVector(), IsAbout({0, 1, 0}));

    Body().SetUpVector(normal);
    Drive({0, 2, 0}, 1);
    EXPECT_NEAR(Bot().GetOrigin().y, 2, 0.1);
    EXPECT_THAT(Body().GetUpVector(), IsAbout({0, 0, -1}));
}

TEST_F(Bodies, CreeperHoldsToTheCeilingUntilItLetsGo) {
    // The underside of this ceiling is at y = 4, which the top of the box must reach when the
    // creeper hangs from it.
    Run("level.box{center = {y = 4.5}, size = {x = 40, y = 1, z = 40}}");
    SpawnOn("creep");
    Wait(0.1);
    EXPECT_FALSE(Body().IsFlying());
    Body().JumpTo({0, 12, 0});
    Wait(0.05);
    EXPECT_TRUE(Body().IsFlying());
    Drive({5, 0, 0}, 0.05);
    EXPECT_EQ(Bot().GetOrigin().x, 0) << "commands are dropped in the air";

    Wait(1.5);
    EXPECT_THAT(Body().GetUpVector(), IsAbout({0, -1, 0}));
    EXPECT_NEAR(Body().GetBox().max.y, 4, 0.05);
    // Without its hold the creeper drops back to where it began.
    Body().SetStick(false);
    Wait(1.5);
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({}));
}

TEST_F(Bodies, CreeperCanBeThrownWhileItTouchesNothing) {
    SpawnOn("creep", "origin = {y = 20}");
    Wait(0.1);
    // Unlike a movement command, this velocity takes effect in the air: 5 for 0.2 seconds carries
    // the body 1 along x.
    dynamic_cast<MvxMonsterBodyCreep&>(Body()).SetVelocityNow({5, 0, 0});
    Wait(0.2);
    EXPECT_NEAR(Bot().GetOrigin().x, 1, 0.06);
}

TEST_F(Bodies, EachResumesAfterLoadingAsItWouldHaveGoneOn) {
    for (const std::string body : {"ground", "fly_body", "worm_body", "swim_body", "easy"}) {
        // Starting in the air with a sideways speed means that the save catches a body in motion,
        // so a velocity lost in loading would end at another place.
        Spawn("botType = 'head', startSpeed = {x = 3}, origin = {y = 2}, bodyType = '" + body + "'");
        Run("level.wait(0.2); saved = level.save(); level.wait(1)");
        const mt::Vector3 expected = Bot().GetOrigin();
        // The bot is looked up again after loading, before its place is compared.
        Run("assert(level.load(saved)); bot = level.find('bot'); level.wait(1)");
        EXPECT_THAT(Bot().GetOrigin(), IsAbout(expected)) << body;
    }
}

/// The surface is at a height of 10, and a bot is 1.8 tall.
struct Swimmer : PartBench {
    // The height is text because it is pasted into Lua. The sensor's scale counts as half sizes,
    // so a centre at 5 and a scale of 5 put the surface at 10.
    void Dive(const std::string& height) {
        SpawnOn("swim_body", "origin = {y = " + height + "}");
        Run("water = level.spawn('sensor', {origin = {y = 5}, scale = {x = 50, y = 5, z = 50}})");
        Run("bot:EnterWater(water)");
    }
};

TEST_F(Swimmer, KeepsItsTopUnderWater) {
    Dive("6");
    EXPECT_TRUE(Body().CheckStep({0, 1, 0}));
    EXPECT_FALSE(Body().CheckStep({}));
    Drive({1, 2, 0}, 3);
    // Rising by 2 a second would reach 12. The top of 1.8 must stay under the surface, which stops
    // the foot at 8.2 while x goes on to 3.
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({3, 8.2f, 0}, 0.06f));

    // Set by hand with its top above the surface, the body may still move level but no higher.
    Body().SetFootPosition({0, 9.1f, 0});
    EXPECT_FALSE(Body().CheckStep({0, 0.1f, 0}));
    EXPECT_TRUE(Body().CheckStep({1, 0, 0}));
}

TEST_F(Swimmer, FloatsUpWhenDeadAndStaysThere) {
    Dive("7");
    Run("bot:SetHealth(0); level.wait(2)");
    // A dead body rises by 0.3 a second, from 7 to 7.6 in two seconds. Three more would bring it
    // to 8.5, but it stops at 8.2.
    EXPECT_NEAR(Bot().GetOrigin().y, 7.6, 0.02);
    Wait(3);
    EXPECT_NEAR(Bot().GetOrigin().y, 8.2, 0.02);
    Body().SetFootPosition({0, 9, 0});
    Wait();
    EXPECT_NEAR(Bot().GetOrigin().y, 8.2, 0.02);
}

TEST_F(Swimmer, SinksOnceItHasLeftItsOnlyWater) {
    Dive("6");
    // Entering the same water twice must count once, as a single leave is enough below. The floor
    // is no water: entering it is an error, and leaving it must not make the bot sink.
    Run("bot:EnterWater(water); bot:EnterWater(floor)");
    EXPECT_THAT(TakeErrors(), HasSubstr("EnterWater failed due to: "));
    Run("bot:LeaveWater(floor); level.wait(1)");
    EXPECT_NEAR(Bot().GetOrigin().y, 6, 0.02);
    Run("bot:LeaveWater(water); level.wait(1)");
    // Out of the water it sinks by 1 in a second.
    EXPECT_NEAR(Bot().GetOrigin().y, 5, 0.02);
}

struct FaceCreeper : PartBench {
    // The hero comes first, since the camera follows it and a creeper needs it as its enemy.
    FaceCreeper() { Run("spawn_hero{}; level.wait(0.5)"); }

    mt::Vector3 Eye() { return Eval<mt::Vector3>("level.camera().position"); }
    /// A creeper that knows its enemy, so far from the eye.
    void Leap(const mt::Vector3& offset) {
        Spawn("origin = {z = 5}");
        Wait(0.2);
        // The bot has had time to notice its enemy and is now moved to the wanted place. The
        // switch comes last, so that the new body begins its leap from there.
        Bot().GetWorldMatrix().SetTranslation(Eye() + offset);
        Brain().SwitchBody("face_creeper");
    }
    // A direction of zero length or a NaN would show up as a place that is not finite or a model
    // matrix without an inverse.
    bool IsSound() {
        const mt::MatrixAf model = Bot().GetMeshModel()->GetModelMatrix();
        return Bot().GetOrigin().IsFinite() && model.Inverse().has_value();
    }
};

TEST_F(FaceCreeper, TakesHoldCrawlsToTheFaceAndFollowsTheView) {
    Leap({0, 5.05f, 0});
    EXPECT_TRUE(MvxMonsterFaceCreeper::IsActive());
    // From 5.05 to the hold distance of 0.5 it has 4.55 to cover. It arrives between 0.44 and 0.48
    // seconds, which means about 10 a second.
    Wait(0.44);
    EXPECT_EQ(Heard(), "");
    Wait(0.04);
    EXPECT_THAT(Heard(), HasSubstr("HeadCrackerOnHead"));
    EXPECT_THAT(Bot().GetOrigin(), IsAbout(Eye() + mt::Vector3{0, 0.5f, 0}));
    Wait(1.38);
    EXPECT_EQ(CountHeard(), 1);
    Wait(0.08);
    EXPECT_THAT(Heard(), HasSubstr("HeadCrackerOnFace"));
    EXPECT_TRUE(Body().IsClimbing());

    // With a yaw of 90 the view looks along x, and the creeper must sit 0.5 before the new eye at
    // once, without waiting for a frame.
    ForwardPlayerViewToMonsters({7, 2, 0}, {.yaw = 90});
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({7.5f, 2.07f, 0}));
    EXPECT_THAT(Bot().GetMeshModel()->GetModelPosition(), IsAbout({7.5f, 2, 0}, 0.001f));
    Wait(1);
    EXPECT_EQ(CountHeard(), 2);

    Run("level.delete(bot); level.wait(0)");
    EXPECT_FALSE(MvxMonsterFaceCreeper::IsActive());
}

TEST_F(FaceCreeper, ReachesTheFaceFromAwkwardStarts) {
    const struct {
        mt::Vector3 offset;
        // The distance at which it first takes hold may be zero, negative or not finite. The crawl
        // must still end about 0.5 before the eye.
        float holdDistance;
    } cases[] = {{{}, 0.5f}, {{0, 0, -0.4f}, 0.5f},     {{1, 0, 0}, 0},
                 {{}, -1},   {{1, 0, 0}, NOT_A_NUMBER}, {{1, 0, 0}, INF}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Leap(row.offset);
        Bot().SetBotParamF("HeadCrackerCameraDistance", row.holdDistance);
        Wait(3.3);
        EXPECT_THAT(Heard(), HasSubstr("HeadCrackerOnFace"));
        EXPECT_THAT(Bot().GetOrigin(), IsAbout(Eye() + mt::Vector3{0, 0, 0.5f}, 0.08f));
        EXPECT_TRUE(IsSound());
    }
}

TEST_F(FaceCreeper, LongStepEndsAtTheEye) {
    Leap({3, 0, 0});
    // One step of two seconds covers far more than the distance of 3, and it must end at the eye
    // instead of beyond it.
    Body().Sync(Bot().GetTime() + 2000);
    EXPECT_THAT(Body().GetFootPosition(), IsAbout(Eye(), 0.001f));
}

TEST_F(FaceCreeper, KeepsItsSideUnderAViewStraightUpOrDown) {
    Leap({0.4f, 0, 0});
    Body().Sync(Bot().GetTime());
    // A view straight up or down has no level direction to place the creeper by, so it keeps the
    // side it was on.
    for (const float pitch : {90.0f, -90.0f}) {
        ForwardPlayerViewToMonsters({}, {.pitch = pitch});
        EXPECT_THAT(Bot().GetOrigin(), IsAbout({0.5f, 0, 0}, 0.001f)) << pitch;
        EXPECT_TRUE(IsSound());
    }
}

TEST_F(FaceCreeper, StaysOnTheFaceThroughASave) {
    Spawn("botType = 'head', origin = {z = 5}");
    Wait(0.2);
    Brain().SwitchBody("face_creeper");
    Wait(3);
    ASSERT_TRUE(Body().IsClimbing());
    const mt::Vector3 place = Bot().GetOrigin();
    Run("assert(level.load(level.save())); bot = level.find('bot'); level.wait(0.5)");
    // A creeper without an enemy dies, so being alive after half a second shows that the link to
    // the hero was restored too.
    EXPECT_GT(Bot().GetHealth(), 0);
    EXPECT_THAT(Bot().GetOrigin(), IsAbout(place));
}

TEST_F(FaceCreeper, DiesWithoutAnEnemy) {
    Leap({0, 0, 2});
    Wait(0.5);
    EXPECT_GT(Bot().GetHealth(), 0);
    Run("level.delete(hero); level.wait(0.1)");
    // Losing the hero takes its health to zero within a tenth of a second.
    EXPECT_EQ(Bot().GetHealth(), 0);
}

TEST_F(FaceCreeper, HandlerMayDeleteOrRebuildTheBotWhileItTakesHold) {
    for (const std::string deed : {"level.delete(self)", "level.set(self, {botType = 'butcher'})"}) {
        // The handler runs while the body reports that it has taken hold. It deletes the bot or
        // gives it another type, so the body must cope with losing its place in the middle of its
        // own update.
        Run("function CreatureClasses.Noter:OnSpecial() " + deed + " end");
        Leap({0, 0, 1});
        EXPECT_TRUE(MvxMonsterFaceCreeper::IsActive());
        Wait(0.2);
        EXPECT_FALSE(MvxMonsterFaceCreeper::IsActive()) << deed;
        Run("bot = level.find('bot')");
    }
}

TEST_F(FaceCreeper, OnlyTheNewestIsActive) {
    Leap({0, 0, 2});
    Run("second = spawn{botType = 'head', bodyType = 'face_creeper', uniqueName = 'second'}");
    // The older creeper goes last. Its removal must not clear the mark that the second one has
    // taken over.
    Run("level.delete(bot); level.wait(0)");
    EXPECT_TRUE(MvxMonsterFaceCreeper::IsActive());
}

TEST_F(FaceCreeper, CameraOfAnEarlierGameIsNotSaved) {
    const auto saveOfANewGame = [&] {
        Restart();
        SetStage();
        Spawn("botType = 'head', bodyType = 'face_creeper'");
        return Eval<std::string>("level.save()");
    };
    const std::string first = saveOfANewGame();
    // A hero at x = 9 moves the camera between the two saves. If the body kept that view beyond
    // the restart, the second save would differ from the first.
    Run("spawn_hero{x = 9}; level.wait(0.1)");
    EXPECT_EQ(saveOfANewGame(), first);
}

}  // namespace
