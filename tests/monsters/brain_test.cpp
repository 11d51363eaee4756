/*
 * Tests the brain of a monster and the parts attached to it: body, mover, weapon and kind. The
 * parts form a tree through which notices, parameters and saves travel, and the first tests check
 * that tree alone with nodes that write down each visit. The later ones spawn real bots, hand a
 * BotControlRecord to a part and read what it did from the body's velocity, the animation state or
 * the events heard. Timing matters throughout: many bots need some frames to settle before a
 * command, and weapon requests are given explicit times.
 */
#include <functional>

#include "headless/animation/catalog.h"
#include "monsters/basic_monster_mover.h"
#include "monsters/basic_monster_weapon.h"
#include "monsters/bodies/climber_body.h"
#include "monsters/bodies/creep_body.h"
#include "monsters/bodies/easy_body.h"
#include "monsters/bodies/face_creeper.h"
#include "monsters/bodies/fixed_body.h"
#include "monsters/bodies/fly_body.h"
#include "monsters/bodies/ground_body.h"
#include "monsters/bodies/swimmer_body.h"
#include "monsters/kinds/florius.h"
#include "tests/monsters/part_bench.h"

namespace {

using namespace mvx;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its letter whenever it is visited.
struct Node final : MvxBotTreeNonPure {
    Node(char name, std::string& visits, MvxBotTree* parent) : letter(name), trail(visits) { AttachTo(parent); }

    // The letter is written before the hook runs, so a visit is on record even if the hook throws,
    // detaches the node or starts another broadcast.
    void Visit() {
        trail += letter;
        if (onVisit)
            onVisit();
    }
    bool HandleParamF(const com::qjstring& /*name*/, float /*value*/) override {
        Visit();
        return accepts;
    }
    void OnStuck() override { Visit(); }
    void OnDelete() override { Visit(); }
    void BinarySerialize(io::MemArchive& /*archive*/) override { Visit(); }

    char letter;
    std::string& trail;
    bool accepts = false;
    std::function<void()> onVisit;
};

struct PartTree : testing::Test {
    // Empties the trail as it hands it over, so each check sees only the visits since the last
    // one.
    std::string Trail() { return std::exchange(trail, {}); }

    // Must stay ahead of the nodes, which hold a reference to it, and a parent must stay ahead of
    // its children. Destruction then runs the other way, children first.
    std::string trail;
    Node root{'R', trail, nullptr};
    Node a{'a', trail, &root};
    Node b{'b', trail, &root};
    Node belowB{'x', trail, &b};
};

TEST_F(PartTree, NewestChildIsVisitedFirstAndAParameterStopsWhereItIsTaken) {
    root.BroadcastOnStuck();
    // A node comes before its children, and the child attached last comes first: R, then b with
    // its x, then a.
    EXPECT_EQ(Trail(), "Rbxa");
    io::MemArchive archive("tree", io::MemArchive::Mode::WRITING, nullptr);
    root.BinarySerializeTree(archive);
    EXPECT_EQ(Trail(), "Rbxa");
    EXPECT_FALSE(root.BroadcastParamF("p", 1));
    EXPECT_EQ(Trail(), "Rbxa");

    a.accepts = belowB.accepts = true;
    EXPECT_TRUE(root.BroadcastParamF("p", 1));
    // Both x and a would take the parameter, but x is reached first and ends the search.
    EXPECT_EQ(Trail(), "Rbx");
}

TEST_F(PartTree, BroadcastFromAHandlerPassesOverThatNodeAndItsChildren) {
    b.onVisit = [&] { root.BroadcastOnStuck(); };
    root.BroadcastOnStuck();
    // The inner broadcast starts at the root, finds b still busy, passes over it together with x
    // and reaches a. The outer one then carries on with x and a as if nothing had happened.
    EXPECT_EQ(Trail(), "Rb" + std::string("Ra") + "xa");
}

TEST_F(PartTree, NodeHearsAgainAfterItsHandlerThrew) {
    b.onVisit = [] { throw std::runtime_error("handler"); };
    EXPECT_THROW(root.BroadcastOnStuck(), std::runtime_error);
    b.onVisit = nullptr;
    root.BroadcastOnStuck();
    // The first two letters come from the broadcast that threw. If b were still marked as busy,
    // the second would read Ra.
    EXPECT_EQ(Trail(), "Rb" + std::string("Rbxa"));
}

TEST_F(PartTree, DeleteNoticeReachesChildrenFirstThoughOneLeaves) {
    // Detaching itself cuts b off from its sibling, yet a must still hear the notice.
    b.onVisit = [&] { b.Exclude(); };
    root.NotifyDelete();
    EXPECT_EQ(Trail(), "xbaR");
}

template <class T>
std::string NameOf(const T& object) {
    // Through a reference to a polymorphic type, typeid gives the type of the actual object. The
    // text depends on the compiler, so it is compared only with NAME.
    return typeid(object).name();
}
template <class T>
const std::string NAME = typeid(T).name();

using PartFactory = PartBench;

TEST_F(PartFactory, BodyIsChosenByNameOrElseByTheBotItem) {
    // A type decides whether bodyType is heeded: a butcher walks even when easy is asked for,
    // while a head or a worm can take another body. Case matters for a body, so 'Creep' ends as a
    // walker, but not for a type, as 'Butcher' shows.
    const struct {
        const char* properties;
        std::string body;
    } cases[] = {
        {"botType = 'Butcher'", NAME<MvxMonsterBodyGround>},
        {"botFilename = 'fixed'", NAME<MvxFixedMonsterBody>},
        {"botFilename = 'flyer'", NAME<MvxMonsterBodyFly>},
        {"botFilename = 'climber'", NAME<MvxMonsterBodyClimber>},
        {"botType = 'butcher', bodyType = 'easy'", NAME<MvxMonsterBodyGround>},
        {"botType = 'neoshark', botFilename = 'fixed'", NAME<MvxMonsterBodySwimmer>},
        {"botType = 'head'", NAME<MvxMonsterBodyCreep>},
        {"botType = 'head', bodyType = 'Creep'", NAME<MvxMonsterBodyGround>},
        {"botType = 'head', bodyType = 'face_creeper'", NAME<MvxMonsterFaceCreeper>},
        {"botType = 'worm', bodyType = 'fly_body'", NAME<MvxMonsterBodyClimber>},
        {"botType = 'worm', bodyType = 'easy'", NAME<MvxMosterBodyEasy>},
    };
    for (const auto& row : cases) {
        Spawn(row.properties);
        EXPECT_EQ(NameOf(Body()), row.body) << row.properties;
    }
    Spawn("botType = 'head'");
    // The body chosen by default is also written back into the bot's property.
    EXPECT_EQ(Eval<std::string>("level.get(bot, 'bodyType')"), "creep");
}

TEST_F(PartFactory, UnknownTypeWalksAfterAWarning) {
    Spawn("botType = 'SpiderS', origin = {z = 8}");
    EXPECT_THAT(TakeWarnings(), HasSubstr("Unsupported s_botType=='spiders', creating standart bot\n"));
    Run("spawn_hero{}; level.wait(3)");
    // Besides giving the warning, the bot must work: it starts at 8 and has to come at least
    // halfway to the hero.
    EXPECT_LT(Bot().GetOrigin().z, 4);
}

TEST_F(PartFactory, PartsKeepTheirSaveOrderWhenTheBodyIsSwitched) {
    const auto parts = [&] {
        std::vector<std::string> names;
        for (MvxBotTree* part = Brain().GetFirstChild(); part; part = part->GetNext())
            names.push_back(NameOf(*part));
        return names;
    };
    Spawn("botFilename = 'armed', origin = {x = 3}");
    EXPECT_THAT(parts(), ElementsAre(NAME<MvxMonsterBodyGround>, NAME<MvxMonsterMover>, NAME<BasicMvxMonsterWeapon>,
                                     NAME<mvx_monster::Florius>));

    EXPECT_TRUE(Brain().SwitchBody("easy"));
    // Saving visits the parts in this order, so the new body must take the first place, where the
    // old one was.
    EXPECT_THAT(parts(), ElementsAre(NAME<MvxMosterBodyEasy>, NAME<MvxMonsterMover>, NAME<BasicMvxMonsterWeapon>,
                                     NAME<mvx_monster::Florius>));
    EXPECT_EQ(Eval<std::string>("level.get(bot, 'bodyType')"), "easy");
    EXPECT_THAT(Body().GetFootPosition(), IsAbout({3, 0, 0}));

    // These sizes pin the layout of a save. A field added to or dropped from a part's
    // serialisation shows up here.
    EXPECT_EQ(SavedSize(Body()), 76u);
    EXPECT_EQ(SavedSize(*Brain().GetMover()), 17u);
    Brain().SwitchBody("face_creeper");
    EXPECT_EQ(SavedSize(Body()), 132u);
}

using MonsterBrain = PartBench;

TEST_F(MonsterBrain, WithoutABotItAnswersNeutrally) {
    // The brain has no bot at all, so each call must return a neutral answer instead of following
    // the null pointer.
    MvxBaseMonster2 brain(nullptr, "butcher", "");
    BotControlRecord record;
    brain.Update(10);
    brain.Think(record);
    brain.MoveBody({1, 0, 0});
    brain.OnDamage(0, 100, 50, nullptr);
    brain.StopAimAtBone();
    // Parameter names are told apart by case: Fade is taken and fade is not.
    EXPECT_TRUE(brain.BroadcastParamF("Fade", 1));
    EXPECT_FALSE(brain.BroadcastParamF("fade", 1));
    EXPECT_FALSE(brain.SwitchBody("easy"));
    EXPECT_FALSE(brain.SetFootPosition({}));
    EXPECT_FALSE(brain.CheckTranslation({1, 0, 0}, nullptr));
    EXPECT_EQ(brain.GetBox(), mt::Box3D({-1, -1, -1}, {-1, -1, -1}));
    EXPECT_EQ(brain.GetWeapon()->GetReloadRemaining(), 0xFFFFFFFF);
}

TEST_F(MonsterBrain, BotDoesNotFollowItsBodyWhileTheAIIsOff) {
    SpawnOn("easy");
    Run("console.set('ai_enable', '0')");
    // With the AI off the body moves alone and the bot stays at the origin. It catches up in the
    // first frame after the AI is on again.
    Body().SetFootPosition({5, 0, 0});
    Wait(0.1);
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({}));
    Run("console.set('ai_enable', '1'); level.wait(0)");
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({5, 0, 0}));
}

TEST_F(MonsterBrain, ModelFlinchesOnlyForHealthThatWasLost) {
    Spawn();
    Wait(0.1);
    const auto flinches = [&] {
        const smd::QJSmdAnimState state = Bot().GetMeshModel()->GetAnimController()->GetMergedState();
        return state.CheckModifier(smd::MODIFIER_HITBODY) || state.CheckModifier(smd::MODIFIER_HITHEAD) ||
               state.CheckModifier(smd::MODIFIER_HITLEGS);
    };
    // The two numbers are the health before and after. Neither 50 to 50 nor a gain to 60 may show
    // as a hit, but 50 to 49 does.
    Brain().OnDamage(0, 50, 50, nullptr);
    Brain().OnDamage(0, 50, 60, nullptr);
    EXPECT_FALSE(flinches());
    Brain().OnDamage(0, 50, 49, nullptr);
    EXPECT_TRUE(flinches());
}

struct Mover : PartBench {
    /// The velocity that the mover commands of a body at rest.
    mt::Vector3 Command(BotControlRecord record) {
        // Brings the body to rest first, so a zero result means that the mover gave no command.
        Body().SetVelocity({});
        Brain().GetMover()->Move(record);
        return Body().GetVelocity();
    }
    /// False if that has not come about within three seconds.
    bool WaitUntilFlying(bool flying) {
        // At 10 ms a frame, 300 frames make the three seconds.
        for (int frame = 0; frame < 300 && Body().IsFlying() != flying; ++frame)
            Wait();
        return Body().IsFlying() == flying;
    }
};

/// No script makes a bot sit.
struct WalkerPhysics : MvxMosterBasicPhBody {
    // A pointer to a protected member may be formed only through the derived class, but its type
    // belongs to the base, so it works on a body that is no WalkerPhysics. The cast throws if the
    // body has no such physics.
    static void Sit(IMvxBaseMonsterBody& body) {
        (dynamic_cast<MvxMosterBasicPhBody&>(body).*&WalkerPhysics::m_Body).Sit(true);
    }
};

TEST_F(Mover, HeadsForTheMovePointAtTheSpeedOfItsGait) {
    const struct {
        mt::Vector3 point, direction;
        float request;
        mt::Vector3 velocity;
    } cases[] = {
        {{0, 0, 5}, {}, 0.5f, {0, 0, 2}},
        {{0, 0, 5}, {}, 0.6f, {0, 0, 4}},
        {{0, 0, 5}, {}, 0, {}},
        {{0, 0, -5}, {}, 1, {0, 0, -4}},
        {{3, 1.4f, 0}, {}, 1, {4, 0, 0}},
        {{0, 1.6f, 1.2f}, {}, 0.5f, {0, 1.6f, 1.2f}},
        {{0, 0, 0.009f}, {}, 1, {}},
        {{0, 0, 0.4f}, {3, 0, 0}, 0.5f, {1.2f, 0, 1.6f}},
        {{std::nanf(""), 0, 0}, {}, 1, {}},
    };
    SpawnOn("easy");
    for (const auto& row : cases) {
        const BotControlRecord record{
            .movePoint = row.point, .aimPoint = {}, .moveDirection = row.direction, .speedRequest = row.request};
        EXPECT_THAT(Command(record), IsAbout(row.velocity, 0.001f)) << "row " << &row - cases;
    }
}

TEST_F(Mover, TakesItsSpeedFromItsPostureAndFromWhereTheTargetLies) {
    headless::BotFile file = *headless::FindBotFile("plain");
    float record = 0;
    // Makes each speed tell where it was read: the whole part is the entry, and the tenth is 1 for
    // forward, 2 for sideways and 3 for backward. A result of 5.2 is thus entry 5, sideways.
    for (smd::QJSmdSpeedParam& speeds : file.botItem->speeds) {
        speeds = {.sideways = record + 0.2f, .forward = record + 0.1f, .backward = -record - 0.3f};
        ++record;
    }
    headless::DefineBotFile("varied", file);

    const struct {
        const char* body;
        bool sits;
        float request, degreesAside, speed;
    } cases[] = {
        {"", false, 0.5f, 44, 4.1f},        {"", false, 0.5f, -46, 4.2f},
        {"", false, 1, 134, 5.2f},          {"", false, 1, 136, 5.3f},
        {"", true, 0.5f, 0, 2.1f},          {"", true, 1, 180, 3.3f},
        {"easy", false, 1, 0, 5.1f},        {"worm_body", false, 0.5f, 0, 10.1f},
        {"worm_body", false, 1, 90, 11.2f},
    };
    for (const auto& row : cases) {
        SpawnOn(row.body, "botFilename = 'varied'");
        if (row.sits)
            WalkerPhysics::Sit(Body());
        Wait(0.1);
        // The angle is added to the bot's own yaw, since the choice depends on where the target
        // lies from the way it faces.
        const mt::Vector3 way = mt::AnglesToDirection({.yaw = Bot().GetAngles().yaw + row.degreesAside});
        const mt::Vector3 velocity =
            Command({.movePoint = way * 5, .aimPoint = {}, .moveDirection = {}, .speedRequest = row.request});
        // The climber's direction is held to a wider tolerance, but its speed must be as exact as
        // the others', which the next check sees to.
        EXPECT_THAT(velocity, IsAbout(way * row.speed, row.body == std::string("worm_body") ? 0.25f : 0.001f))
            << "row " << &row - cases;
        EXPECT_NEAR(velocity.Length(), row.speed, 0.001) << "row " << &row - cases;
    }
}

TEST_F(Mover, GivesNoCommandWhileAnAttackPlays) {
    SpawnOn("easy");
    Bot().GetMeshModel()->AddAnimModifier(smd::MODIFIER_ATTACK);
    EXPECT_THAT(Command({.movePoint = {0, 0, 5}, .aimPoint = {}, .moveDirection = {}, .speedRequest = 1}), IsAbout({}));
}

TEST_F(Mover, JumpsToItsTargetOnlyIfTheBotMay) {
    Spawn("botType = 'butcher'");
    Wait(0.5);
    // The same target is refused here and accepted below, so the bot file alone decides. Even the
    // jumper refuses a target only 0.9 away.
    EXPECT_FALSE(Brain().GetMover()->UpdateFlyJump({0, 0, 5}, 8, 500));

    Spawn("botType = 'butcher', botFilename = 'jumper'");
    Wait(0.5);
    EXPECT_FALSE(Brain().GetMover()->UpdateFlyJump({0, 0, 0.9f}, 8, 500));
    ASSERT_TRUE(Brain().GetMover()->UpdateFlyJump({0, 0, 5}, 8, 500));
    // Waits for the take-off first. Waiting only for the landing could end at once, with the bot
    // still on the ground.
    ASSERT_TRUE(WaitUntilFlying(true));
    ASSERT_TRUE(WaitUntilFlying(false));
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({0, 0, 5}, 0.3f));
}

TEST_F(Mover, JumpsAsTheRecordAsksAndElseWalks) {
    const struct {
        const char* file;
        u32 mode;
        float minRange, maxRange;
        bool jumps;
    } cases[] = {
        {"jumper", 0, 2, 6, false}, {"jumper", 1, 2, 6, true},   {"jumper", 1, 5, 6, false},
        {"jumper", 1, 2, 5, false}, {"jumper", 2, -1, -1, true}, {"plain", 2, 2, 6, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Spawn("botType = 'butcher', botFilename = '" + std::string(row.file) + "'");
        Wait(0.5);
        const mt::Vector3 velocity = Command({.movePoint = {0, 0, 5},
                                              .aimPoint = {},
                                              .moveDirection = {},
                                              .speedRequest = 1,
                                              .jumpMinRange = row.minRange,
                                              .jumpMaxRange = row.maxRange,
                                              .jumpMode = row.mode});
        // A bot that jumps gets no walking command in the same call; the others set off at 4.
        EXPECT_EQ(velocity.z, row.jumps ? 0 : 4);
        EXPECT_EQ(WaitUntilFlying(true), row.jumps);
    }
}

TEST_F(Mover, ChasesItsEnemyOntoALedge) {
    // The ledge is 1.5 high and begins at z = 8, so the bot has to jump to come near the hero on
    // top.
    Run("level.box{center = {y = 0.75, z = 12}, size = {x = 60, y = 1.5, z = 8}}; spawn_hero{y = 1.5, z = 10}");
    Spawn("botType = 'butcher', botFilename = 'jumper'");
    Wait(5);
    EXPECT_GT(Bot().GetOrigin().y, 1.4);
}

struct MonsterWeapon : PartBench {
    MonsterWeapon() { Spawn("botFilename = 'armed'"); }

    /// Whether a request at that time starts an attack, which is then seen through.
    bool Request(u32 now) {
        IMvxMonsterWeapon& weapon = Bot().GetWeapon();
        BotControlRecord record{.movePoint = {}, .aimPoint = {1000, 0, 0}, .moveDirection = {}, .attackRequest = 1};
        weapon.Update(record, now);
        const bool started = !weapon.IsReady();
        // Half a second later the weapon is updated without a request, so that this attack does
        // not run on into the next call.
        record.attackRequest = 0;
        weapon.Update(record, now + 500);
        return started;
    }
};

TEST_F(MonsterWeapon, RequestWithinThePauseRestartsIt) {
    EXPECT_FALSE(Request(2000));
    EXPECT_FALSE(Request(4000));
    // A gap of 3000 is not yet enough, and this refused request starts the pause again. The next
    // one comes 3001 later and succeeds.
    EXPECT_FALSE(Request(7000));
    EXPECT_EQ(CountHeard(), 0);
    EXPECT_TRUE(Request(10001));
    EXPECT_EQ(CountHeard(), 1);
    EXPECT_THAT(Eval<mt::Vector3>("bot.direction"), IsAbout({1, 0, 0}));
}

TEST_F(MonsterWeapon, HugePauseDoesNotWrapRoundToNone) {
    ASSERT_TRUE(Request(5000));
    Run("bot:SetAttackPause(3e38)");
    // The pause is far beyond what a u32 can hold in milliseconds. It must be capped, as a wrapped
    // value could let this request through after 95 seconds.
    EXPECT_FALSE(Request(100000));
}

TEST_F(MonsterWeapon, RefusedAttackDoesNotCostAPause) {
    Run("function CreatureClasses.Noter:RequestAttack() return allowed end; allowed = false");
    EXPECT_FALSE(Request(5000));
    Run("allowed = true; spawn_hero{z = 11}; level.wait(0.3)");
    EXPECT_FALSE(Request(6000)) << "the enemy is out of range";
    Run("level.delete(hero); level.wait(0.1)");
    // Only two seconds after the first refusal, less than the usual pause, the attack starts.
    // Neither the handler's no nor the enemy out of range may have begun a pause.
    EXPECT_TRUE(Request(7000));
}

TEST_F(MonsterWeapon, RatesDistancesOnlyWhileItSeesItsEnemy) {
    // With no enemy in sight the answer is 3, even for a distance of 5, which rates 0 once the
    // hero is seen.
    EXPECT_EQ(Bot().GetWeapon().GetRangeQuality(5), 3);
    Run("spawn_hero{z = 20}; level.wait(0.3)");
    for (const auto& [distance, quality] : {std::pair{5.f, 0}, {11.f, 1}, {13.f, 2}, {1200.f, 2}, {1300.f, 3}})
        EXPECT_EQ(Bot().GetWeapon().GetRangeQuality(distance), quality) << distance;
    Run("bot:SetBotParamF('bestAttackRange', 2.4)");
    EXPECT_EQ(Bot().GetWeapon().GetRangeQuality(1), 1);
}

TEST_F(MonsterWeapon, UnarmedBotsGainNoRangeFromAParameter) {
    Spawn();
    Run("bot:SetBotParamF('maxAttackRange', 50); bot:SetBotParamF('CheckFriendlyFire', 1)");
    // Bots without a weapon share one stub, so a parameter sent to one of them must not be kept
    // there. The check after the restart looks at that shared object itself.
    EXPECT_EQ(Bot().GetWeapon().GetMaxRange(), 0);
    Restart();
    EXPECT_FALSE(IMvxMonsterWeapon_Stub::GetShared().IsActive());
}

using SimpleWalkers = PartBench;

TEST_F(SimpleWalkers, OnlyTheSwampyManReportsBeingInTheAir) {
    for (const auto& [type, flying] : {std::pair{"swampyman", true}, {"butcher", false}}) {
        Spawn("origin = {y = 20}, botType = '" + std::string(type) + "'");
        // Both are still falling from a height of 20 at this time, but only one kind passes that
        // on in the record.
        Wait(0.2);
        BotControlRecord record;
        Brain().Think(record);
        EXPECT_EQ(record.flying, flying) << type;
    }
}

TEST_F(SimpleWalkers, FloriusLashesOutOnRequestButNeverMoves) {
    Spawn();
    const auto attacksAt = [&](float request) {
        BotControlRecord record{.movePoint = {}, .aimPoint = {}, .moveDirection = {}, .attackRequest = request};
        Brain().Think(record);
        return Bot().GetMeshModel()->GetAnimController()->GetMergedState().CheckModifier(smd::MODIFIER_ATTACK);
    };
    // The request of zero has to come first, since the attack started by the second one would
    // still show in the animation state.
    EXPECT_FALSE(attacksAt(0));
    EXPECT_TRUE(attacksAt(0.1f));
    // An enemy 8 away for two seconds must not draw it from its place.
    Run("spawn_hero{z = 8}; level.wait(2)");
    EXPECT_THAT(Bot().GetOrigin(), IsAbout({}));
}

}  // namespace
