/*
 * Checks how bodies move among solids by comparing where they end up with values worked out by
 * hand. Scripts build the geometry, Place() sets up a walking or creeping body, and Simulate() or
 * Steer() advances it; frames of the level move the bodies too. Place() has to come first, because
 * a body that is not initialised ignores positions and jumps. Many expected numbers follow from
 * the body's half width of 0.4 and height of 1.8, or from a fall at 9.8. The crates are actors and
 * are mostly observed through scripts.
 */
#include <limits>

#include "binding/archive.h"
#include "binding/math/random.h"
#include "engine/geometry/wg_engine.h"
#include "engine/physics.h"
#include "tests/support/game.h"

namespace {

using mt::Vector3;

// The tolerance for positions and also for unit normals, since IsAt() compares both.
constexpr float NEAR = 0.005f;
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr Vector3 UP{0, 1, 0};

// Prints the actual vector when a match fails, and takes the distance first so that IsAt() can fix
// it.
MATCHER_P2(IsWithin, distance, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return mt::Distance(arg, expected) <= distance;
}
auto IsAt(const Vector3& expected) { return IsWithin(NEAR, expected); }

/// A floor at height 0, and bodies that are 0.8 wide and 1.8 tall.
class Bodies : public Game {
protected:
    Bodies() {
        // Block takes two opposite corners and turns them into the centre and size that level.box
        // wants: heights 0 and 0.45 become centre 0.225 and size 0.45. Ramp spans 20 units in z,
        // so its far edge is 20 times the tangent high. Both are global, as is `floor`, so that
        // tests can use them in their own scripts.
        Run(R"(
            function Block(x0, y0, z0, x1, y1, z1, material)
              return level.box{center = {x = (x0 + x1) / 2, y = (y0 + y1) / 2, z = (z0 + z1) / 2},
                               size = {x = x1 - x0, y = y1 - y0, z = z1 - z0}, material = material}
            end
            -- Rises along z from z = 2.
            function Ramp(degrees)
              local top = 20 * math.tan(math.rad(degrees))
              return level.mesh{vertices = {{x = -9, z = 2}, {x = 9, z = 2}, {x = 9, y = top, z = 22}, {x = -9, y = top, z = 22}},
                                faces = {{1, 2, 3}, {1, 3, 4}}}
            end
            floor = Block(-50, -1, -50, 50, 0, 50))");
    }

    // Initialises the body anew each time, so loops can reuse one body without carrying over its
    // state. The order is fixed: before Init() a position is ignored and Turn() fails.
    static void Place(ph::DPersonBody& body, const Vector3& foot, float braking = 20, u32 filter = eg::EF_EVERYTHING) {
        body.Init({"body", 1.8f, 0.9f, 0.9f, 0.8f, 0.45f, braking, 0.71f, filter, true});
        body.SetFootPosition(foot);
        body.Turn(true);
    }
    static void Simulate(float seconds, float step = 0.01f) {
        // Rounds to whole steps, because a float quotient may come out just below the intended
        // number and a truncated count would lose a step.
        for (long i = std::lround(seconds / step); i > 0; --i)
            ph::DBody::SimulateAll(step);
    }
    /// Commands it in every frame in which it has a footing.
    static void Steer(ph::DPersonBody& body, const Vector3& velocity, float seconds, float step = 0.01f) {
        for (long i = std::lround(seconds / step); i > 0; --i) {
            // In the air the command is left out, so a jump or fall keeps its own velocity.
            if (!body.IsFlying())
                body.SetVelocityImmediatelly(velocity);
            ph::DBody::SimulateAll(step);
        }
    }
    void Save(ph::DBodyAbstr& body) {
        io::MemArchive archive("body", io::MemArchive::Mode::WRITING, &m_saved);
        body.SerializePhysProps(archive);
    }
    // Reads what Save() wrote, or what a test put into the buffer itself. The body must already be
    // initialised by Place().
    void Load(ph::DBodyAbstr& body) {
        m_saved.StartReading();
        io::MemArchive archive("body", io::MemArchive::Mode::READING, &m_saved);
        body.SerializePhysProps(archive);
    }

    cd2::CDPointsCollision m_hits{50};
    io::MemRawBuffer m_saved;
};

class PersonBody : public Bodies {
protected:
    ph::DPersonBody m_body;
};

// No step is simulated between placing and checking, so it is the placing itself that lifts the
// body out of the floor and finds the ground. From 0.1 above, it counts as flying at once.
TEST_F(PersonBody, StandsAtOnceWhenPutOnOrSlightlyInTheFloor) {
    for (const float height : {0.0f, -0.001f, -0.2f}) {
        Place(m_body, {1, height, 1});
        EXPECT_TRUE(m_body.IsOnGround() && !m_body.IsFlying()) << height;
        EXPECT_THAT(m_body.GetFootPosition(), IsAt({1, 0, 1}));
    }
    m_body.SetFootPosition({0, 0.1f, 0});
    EXPECT_TRUE(m_body.IsFlying());
}

TEST_F(PersonBody, WalksWhereItsKneesAndFeetAllowAtAnyFrameLength) {
    const struct {
        const char* level;
        Vector3 velocity;
        // Where the feet are after 2 seconds. A step of 0.45 is climbed, while one of 0.5 stops
        // the body at 2 - 0.4 = 1.6. A step of 0.3 does too if the ceiling is at 2, as 0.3 + 1.8 =
        // 2.1 does not fit. On the 30 degree ramp the front edge at 6.4 carries the body, 4.4 up
        // the slope, hence 4.4 times the tangent. The 50 degree ramp acts as a wall along which
        // the body slides.
        Vector3 end;
        // The last rows cover a wall made of pieces, whose seams must not catch the body, a gap
        // exactly as wide as the body, and a wall 0.001 thick that even a speed of 1e30 must not
        // jump over.
        float tolerance;
    } cases[] = {
        {"Block(-9, 0, 2, 9, 0.45, 20)", {0, 0, 3}, {0, 0.45f, 6}, NEAR},
        {"Block(-9, 0, 2, 9, 0.5, 20)", {0, 0, 3}, {0, 0, 1.6f}, NEAR},
        {"Block(-9, 0, 2, 9, 0.3, 20) Block(-9, 2, -9, 9, 3, 20)", {0, 0, 3}, {0, 0, 1.6f}, NEAR},
        {"for i = 1, 10 do Block(-9, 0, 1 + 0.3 * i, 9, 0.2 * i, 20) end", {0, 0, 3}, {0, 2, 6}, NEAR},
        {"Block(-9, 0, 0.41, 9, 0.2, 20)", {0, 0, 0.05f}, {0, 0.2f, 0.1f}, NEAR},
        {"Ramp(30)", {0, 0, 3}, {0, 4.4f * 0.57735f, 6}, 0.02f},
        {"Ramp(50)", {1, 0, 3}, {2, 0, 1.6f}, 0.02f},
        {"for i = -4, 20 do Block(1, 0, i / 2, 2, 3, (i + 1) / 2) end", {1, 0, 3}, {0.6f, 0, 6}, NEAR},
        {"Block(1, 0, -9, 2, 3, 9) Block(-9, 0, 2, 9, 3, 3)", {3, 0, 3}, {0.6f, 0, 1.6f}, NEAR},
        {"Block(0.4, 0, 1, 2, 3, 3) Block(-2, 0, 1, -0.4, 3, 3)", {0, 0, 3}, {0, 0, 6}, NEAR},
        {"Block(-9, 0, 2, 9, 3, 2.001)", {0, 0, 1e30f}, {0, 0, 1.6f}, NEAR},
    };
    for (const auto& walk : cases) {
        // Wraps level.box and level.mesh while the row's script runs, so that whatever it builds
        // is collected in `made` and can be deleted before the next row. The floor was built
        // earlier and stays.
        Run(std::string("made = {} local box, mesh = level.box, level.mesh\n"
                        "function level.box(o) made[#made + 1] = box(o) end\n"
                        "function level.mesh(o) made[#made + 1] = mesh(o) end\n") +
            walk.level + "\nlevel.box, level.mesh = box, mesh");
        // The end must be the same for short and long frames, so movement may not depend on how
        // the time is divided.
        for (const float step : {0.004f, 0.01f, 0.1f}) {
            Place(m_body, {});
            Steer(m_body, walk.velocity, 2, step);
            EXPECT_THAT(m_body.GetFootPosition(), IsWithin(walk.tolerance, walk.end)) << walk.level << " " << step;
            EXPECT_TRUE(m_body.IsOnGround()) << walk.level << " " << step;
        }
        Run("for _, solid in ipairs(made) do level.delete(solid) end");
    }
}

TEST_F(PersonBody, KeepsToTheGroundDownhillAndRestsOnASlope) {
    Run("Ramp(40)");
    Place(m_body, {0, 8, 6});
    Simulate(3);
    // The front edge of the base at z = 6.4 rests on the slope, 4.4 behind its start, which gives
    // 4.4 times the tangent of 40 degrees. Three seconds without a command must not let it slide
    // down.
    EXPECT_THAT(m_body.GetFootPosition(), IsAt({0, 4.4f * 0.8391f, 6}));
    EXPECT_THAT(m_body.GetGroundNormal(), IsAt({0, 0.766f, -0.6428f}));
    // One step per round, 100 steps of 0.06, lead from z = 6 back to 0. Having ground in each of
    // them means that the body follows the slope instead of taking off in small hops.
    for (int frame = 0; frame < 100; ++frame) {
        Steer(m_body, {0, 0, -6}, 0.01f);
        ASSERT_TRUE(m_body.IsOnGround()) << frame;
    }
    EXPECT_THAT(m_body.GetFootPosition(), IsAt({0, 0, 0}));
}

TEST_F(PersonBody, NeverLeavesOrSticksInARoomFullOfTiltedBoxes) {
    Run(R"(Block(-7, 0, -7, -6, 9, 7) Block(6, 0, -7, 7, 9, 7) Block(-7, 0, -7, 7, 9, -6) Block(-7, 0, 6, 7, 9, 7)
           Block(-7, 8, -7, 7, 9, 7)
           local function Any(range) return (math.random() * 2 - 1) * range end
           for i = 1, 25 do
             level.box{center = {x = Any(6), y = Any(0.5), z = Any(6)}, size = {x = 2, y = 1 + Any(0.9), z = 2},
                       angles = {roll = Any(50), pitch = Any(50), yaw = Any(180)}}
           end)");
    Place(m_body, {0, 5, 0});
    float travelled = 0;
    // Alternates between long and short steps and jumps on every fifth leg, so the body meets the
    // boxes walking, falling and at both frame lengths.
    for (int leg = 0; leg < 150; ++leg) {
        const Vector3 start = m_body.GetFootPosition();
        const Vector3 velocity = mt::AnglesToDirection({.yaw = mt::g_Rnd.Between(0, 360)}) * 6;
        if (leg % 5 == 0)
            m_body.Jump(velocity + UP * 5);
        Steer(m_body, velocity, 0.5f, leg % 2 ? 0.01f : 0.1f);
        ASSERT_TRUE(m_body.IsValidPosition(nullptr)) << leg;
        // The walls stand at 6 and the ceiling at 8, so the feet can reach 6 - 0.4 = 5.6 sideways
        // and 8 - 1.8 = 6.2 upwards, with 0.01 to spare.
        ASSERT_TRUE(mt::Box3D({-5.61f, -0.01f, -5.61f}, {5.61f, 6.21f, 5.61f}).Contains(m_body.GetFootPosition()));
        travelled += mt::Distance(start, m_body.GetFootPosition());
    }
    // An average of more than 1 unit per leg, out of 3 for an unhindered walk. A body stuck in one
    // place would pass the checks in the loop but not this one.
    EXPECT_GT(travelled, 150);
}

TEST_F(PersonBody, JumpsAsHighAsGravityAllows) {
    Place(m_body, {});
    m_body.SetGravityMultiplier(1.4f);
    m_body.Jump({0, 5.25f, 0});
    // Gravity is 9.8 * 1.4 = 13.72, so the top is reached after 5.25 / 13.72, about 0.38 seconds,
    // at a height of roughly 1. Another 0.4 seconds are enough to land.
    Simulate(0.38f);
    EXPECT_NEAR(m_body.GetFootPosition().y, 5.25f * 5.25f / (2 * 9.8f * 1.4f), NEAR);
    Simulate(0.4f);
    EXPECT_TRUE(m_body.IsOnGround());
    EXPECT_EQ(m_body.GetVelocity(), Vector3{});
}

TEST_F(PersonBody, FallsWhenItsFloorGoes) {
    Place(m_body, {});
    // The body belongs to no actor, yet the frames of the level move it. After one second it has
    // fallen 9.8 / 2 = 4.9; the tolerance is about one frame at the final speed.
    Run("level.wait(0.1) level.delete(floor) level.wait(1)");
    EXPECT_NEAR(m_body.GetFootPosition().y, -4.9f, 0.11f);
}

TEST_F(PersonBody, AForceActsForOneFrameAndImpulsesWhenFlushed) {
    Place(m_body, {0, 5, 0});
    m_body.SetGravityEnable(false);
    const float mass = m_body.GetMass();
    // For a single frame of 0.01 seconds this adds a velocity of 1. Five frames are simulated, so
    // a force that stayed would give 5. The force that is not a number has to be dropped without
    // spoiling the sum.
    m_body.AddForce({100 * mass, 0, 0});
    m_body.AddForce({NOT_A_NUMBER, 0, 0});
    Simulate(0.05f);
    EXPECT_THAT(m_body.GetLVel(), IsAt({1, 0, 0}));

    // Accumulated impulses leave the velocity alone until they are flushed; then two of one mass
    // each add 2.
    m_body.AccumulateImpulse({0, 0, mass});
    m_body.AccumulateImpulse({0, 0, mass});
    EXPECT_THAT(m_body.GetLVel(), IsAt({1, 0, 0}));
    m_body.FlushImpulseAccumulator();
    m_body.AddLVel({-1, 0, 0});
    EXPECT_THAT(m_body.GetLVel(), IsAt({0, 0, 2}));
    // The body is in the air at a height of 5, so this box is relative to the feet and not to the
    // world.
    EXPECT_THAT(m_body.GetBaseBox().max, IsAt({0.4f, 1.8f, 0.4f}));
}

TEST_F(PersonBody, ListsTheContactsOfItsLastStep) {
    Run("Block(-9, 0, 2, 9, 3, 3)");
    Place(m_body, {});
    // Held by reference across both walks, as the body updates the same list. The floor is not
    // listed, only the wall, with a normal that points back at the body.
    const PointInfoList& contacts = *m_body.GetCollisionPoints();
    Steer(m_body, {0, 0, 3}, 1);
    ASSERT_EQ(contacts.GetCount(), 1u);
    EXPECT_THAT(contacts[0].normal, IsAt({0, 0, -1}));
    Steer(m_body, {0, 0, -3}, 0.1f);
    EXPECT_EQ(contacts.GetCount(), 0u);
}

TEST(FakeSurface, IsNowhereAndNothingMovesIt) {
    // Stands in where there is no real body: pushes have no effect, its basis sends each point to
    // zero, and it has no list of contacts, so GetCollisionPoints() returns null.
    ph::FakeSurface surface;
    surface.AddForce(UP);
    surface.AddImpulse(UP);
    surface.AddLVel(UP);
    EXPECT_EQ(surface.GetForceAccumulator(), Vector3{});
    EXPECT_EQ(surface.GetLVel(), Vector3{});
    EXPECT_EQ(surface.GetInvMass(), 0);
    EXPECT_EQ(surface.GetBasis().TransformPoint({1, 2, 3}), Vector3{});
    EXPECT_EQ(surface.GetBasisInv(), surface.GetBasis());
    EXPECT_TRUE(surface.GetBaseBox().IsEmpty());
    EXPECT_FALSE(surface.Turn(true) || surface.IsStaticPhantom() || surface.GetCollisionPoints());
}

TEST(BodyLinks, EndWithEitherSide) {
    ph::FakeSurface linker, linked;
    linker.Link(linked);
    // Linking the same pair again must not add a second entry.
    linker.Link(linked);
    {
        // Linked in both directions, so that the end of this scope has to remove it from the
        // linked list of one body and from the linkers of the other.
        ph::FakeSurface passing;
        linker.Link(passing);
        passing.Link(linked);
        EXPECT_THAT(linker.GetLinked(), testing::ElementsAre(&linked, &passing));
        EXPECT_THAT(linked.GetLinkers(), testing::ElementsAre(&linker, &passing));
    }
    EXPECT_THAT(linker.GetLinked(), testing::ElementsAre(&linked));
    EXPECT_THAT(linked.GetLinkers(), testing::ElementsAre(&linker));
    linked.UnlinkAll();
    EXPECT_TRUE(linker.GetLinked().empty() && linked.GetLinkers().empty());
}

TEST_F(PersonBody, BrakesWithoutACommand) {
    // Braking at 20 from speed 4 takes 4 * 4 / (2 * 20) = 0.4 units. Without braking the body just
    // covers 4 units in the second.
    for (const auto& [braking, distance] : {std::pair{20.0f, 0.4f}, {0.0f, 4.0f}}) {
        Place(m_body, {}, braking);
        m_body.SetVelocityImmediatelly({4, 0, 0});
        Simulate(1);
        EXPECT_NEAR(m_body.GetFootPosition().x, distance, 0.03f);
    }
}

TEST_F(PersonBody, StandsUpOnlyWhereThereIsRoom) {
    // The underside is at height 1, which lets the sitting body of 0.9 pass but leaves no room for
    // 1.8.
    Run("Block(-9, 1, 1, 9, 2, 3)");
    Place(m_body, {});
    m_body.Sit(true);
    Steer(m_body, {0, 0, 2}, 1);
    EXPECT_FALSE(m_body.CanStandUp());
    // The wish to stand up is remembered: the body stays low under the slab and rises by itself
    // once the next walk has brought it out, at z = 4.
    m_body.Sit(false);
    EXPECT_FLOAT_EQ(m_body.GetBox().GetSize().y, 0.9f);
    Steer(m_body, {0, 0, 2}, 1);
    EXPECT_THAT(m_body.GetBox().max, IsAt({0.4f, 1.8f, 4.4f}));
}

TEST_F(PersonBody, HangsOnALadderUntilItJumpsOff) {
    Run("level.material('rungs', {climbable = true}) Block(-1, 0, 1, 1, 5, 2, 'rungs')");
    Place(m_body, {});
    Steer(m_body, {0, 0, 2}, 0.5f);
    ASSERT_TRUE(m_body.IsClimbing());
    // Points into the ladder, unlike the normals of the contact list.
    EXPECT_THAT(m_body.GetClimbNormal(), IsAt({0, 0, 1}));
    Steer(m_body, {0, 3, 0}, 1);
    // A zero velocity for a second shows that the body hangs still rather than sinking.
    Steer(m_body, {}, 1);
    EXPECT_THAT(m_body.GetFootPosition(), IsAt({0, 3, 0.6f}));

    // Saved while hanging. Loading after the jump must restore the grip as well as the place, or
    // the last second of simulation would let the body drop.
    Save(m_body);
    m_body.Jump({0, 0, -4.5f});
    Simulate(2);
    EXPECT_TRUE(m_body.IsOnGround() && !m_body.IsClimbing());

    Load(m_body);
    Simulate(1);
    EXPECT_THAT(m_body.GetFootPosition(), IsAt({0, 3, 0.6f}));
}

TEST_F(PersonBody, CollidesWithAnotherOnlyIfBothFiltersSaySoAndPartsFromAnOverlap) {
    Run("a, b = Block(0, -9, 0, 1, -8, 1), Block(0, -9, 0, 1, -8, 1)");  // Only to own the bodies.
    Actor("a").SetContent(eg::EF_CREATURE);
    Actor("b").SetContent(eg::EF_CREATURE | eg::EF_PLAYER);
    ph::DPersonBody other;
    m_body.SetEntity(&Actor("a"));
    other.SetEntity(&Actor("b"));
    // The bodies collide only if each filter admits the whole content of the other's owner. `b` is
    // creature and player, so leaving out the player bit is enough to pass through it, while `a`
    // is no player and the same filter on the other side changes nothing. A collision ends at 2 -
    // 0.8 = 1.2, a free walk at 4. In the last row the bodies start inside each other and must not
    // hold each other fast.
    const struct {
        u32 ownFilter, otherFilter;
        float otherZ, end;
    } cases[] = {{~0u, ~0u, 2, 1.2f},
                 {~eg::EF_PLAYER, ~0u, 2, 4},
                 {~0u, ~eg::EF_CREATURE, 2, 4},
                 {~0u, ~eg::EF_PLAYER, 2, 1.2f},
                 {~0u, ~0u, 0, 4}};
    for (const auto& meeting : cases) {
        Place(other, {0, 0, meeting.otherZ}, 20, meeting.otherFilter);
        Place(m_body, {}, 20, meeting.ownFilter);
        Steer(m_body, {0, 0, 4}, 1);
        EXPECT_THAT(m_body.GetFootPosition(), IsAt({0, 0, meeting.end}));
    }
}

TEST_F(PersonBody, ChecksTellWhatBlocksAWalk) {
    Run("Ramp(30) wall = Block(3, 0, -9, 4, 3, 1) Block(-9, 0, -9, -2, 0.3, 1)");
    Place(m_body, {});
    // Translations from the origin that count as free include a step of 0.3, the way up the ramp
    // and a dip of 0.01 into the floor.
    for (const Vector3& free : {Vector3{0, 0, -9}, {0, -0.01f, -1}, {-5, 0, 0}, {0, 0, 6}, {0, 2.3f, 6}, {0, 3, 0}})
        EXPECT_TRUE(m_body.CheckTranslation(free, m_hits, nullptr)) << free.x << " " << free.y << " " << free.z;

    EXPECT_FALSE(m_body.CheckTranslation({0, -0.3f, 0}, m_hits, nullptr));
    EXPECT_EQ(m_hits.FindNearestEntity().Get(), &Actor("floor"));
    EXPECT_FALSE(m_body.CheckTranslation({5.2f, 0, 0}, m_hits, nullptr));
    EXPECT_EQ(m_hits.FindNearestEntity().Get(), &Actor("wall"));
    // The nearest hit is a fraction of the way: the side at 0.4 has 2.6 units to go to the wall at
    // 3, half of the 5.2 asked for.
    EXPECT_NEAR(m_hits.FindNearest(nullptr), 0.5f, NEAR);

    // This path passes behind the end of the wall at z = -9, whereas the next one crosses it at z
    // = -5.
    EXPECT_TRUE(
        eg::g_pRigidEngine->IterativeTrace(m_body, {{0, 0, -10}, {6, 0, -10}, {6, 0, 0}}, m_hits, nullptr, true));
    EXPECT_FALSE(eg::g_pRigidEngine->IterativeTrace(m_body, {{0, 0, -5}, {6, 0, -5}}, m_hits, nullptr, true));
    EXPECT_EQ(m_hits.FindNearestEntity().Get(), &Actor("wall"));
}

TEST_F(PersonBody, LandsWhereTheBallisticTraceAims) {
    Run("Block(-9, 0, 3, 9, 2.5, 3.5) Block(-9, 0, 7, 9, 1, 12)");
    // The strong braking stops the body almost where it lands; with the usual value it would slide
    // on and miss the target.
    Place(m_body, {}, 1000);
    const Vector3 target{1, 1, 8};
    Vector3 velocity;
    EXPECT_FALSE(eg::g_pRigidEngine->BallisticTrace(m_body, 6, 500, target, velocity, m_hits, 4)) << "too low";
    EXPECT_FALSE(eg::g_pRigidEngine->BallisticTrace(m_body, 10, 3, target, velocity, m_hits, 4)) << "too short";
    // The two calls above fail because one limit is too tight in each. Here the velocity that is
    // returned must clear the wall of 2.5 and, passed to Jump(), come down on the platform.
    ASSERT_TRUE(eg::g_pRigidEngine->BallisticTrace(m_body, 10, 6, target, velocity, m_hits, 4));
    m_body.Jump(velocity);
    Simulate(3);
    EXPECT_THAT(m_body.GetFootPosition(), IsWithin(0.05f, target));
}

TEST_F(PersonBody, RefusesWhatIsNotFiniteAndSurvivesWhatIsHuge) {
    m_body.SetFootPosition({1, 1, 1});
    m_body.Jump({1, 1, 1});
    EXPECT_FALSE(m_body.Turn(true));
    EXPECT_EQ(m_body.GetFootPosition() + m_body.GetVelocity(), Vector3{}) << "not initialised";

    Place(m_body, {});
    // FLOAT_MAX has to come last: values that are not finite are refused and leave the body
    // exactly at the origin, which the last check of the loop relies on, while the huge one does
    // move it.
    for (const float value : {NOT_A_NUMBER, std::numeric_limits<float>::infinity(), mt::FLOAT_MAX}) {
        const Vector3 wild{value, -value, value};
        m_body.SetGravityMultiplier(value);
        m_body.AddImpulse(wild);
        m_body.Jump(wild);
        m_body.CheckTranslation(wild, m_hits, nullptr);
        Simulate(0.1f);
        m_body.SetFootPosition(wild);
        // One single step of a million seconds.
        Simulate(1e6f, 1e6f);
        EXPECT_TRUE(m_body.GetFootPosition().IsFinite() && m_body.GetVelocity().IsFinite());
        EXPECT_EQ(m_body.GetFootPosition() == Vector3{}, !std::isfinite(value));
    }

    // Filling the saved state with such numbers must make the load throw, and the body must not
    // have taken any of them over.
    const std::vector<float> numbers(40, NOT_A_NUMBER);
    m_saved.Append(numbers.data(), static_cast<u32>(numbers.size() * sizeof(float)));
    EXPECT_THROW(Load(m_body), QJException);
    EXPECT_TRUE(m_body.GetFootPosition().IsFinite());
}

class CreepBody : public Bodies {
protected:
    /// The outward normal of the surface that faces the heading, or zero.
    Vector3 FindWallAhead(const Vector3& heading) const {
        for (u32 i = 0; i < m_body.GetPointsCount(); ++i) {
            // The normals of contact points lead from the body into the surface, so a wall ahead
            // has one along the heading, and the sign is turned for the result.
            if (mt::Dot(m_body.GetPoint(i).normal, heading) > 0.6f)
                return -m_body.GetPoint(i).normal;
        }
        return {};
    }

    ph::DCreepBody m_body;
};

TEST_F(CreepBody, CrawlsAroundInnerAndOuterCornersWithoutLettingGo) {
    // Up a wall, along the underside of a shelf, around its edge and over its top.
    Run("Block(-9, 0, 2, 9, 9, 3) Block(-9, 3, -1, 9, 4, 2)");
    for (const float step : {0.01f, 0.1f}) {
        Place(m_body, {});
        Vector3 up = UP, heading{0, 0, 1};
        std::vector<Vector3> surfaces;
        // Ends after the fifth change of surface, or after 30 seconds if the body gets nowhere.
        for (float time = 0; time < 30 && surfaces.size() < 5; time += step) {
            ASSERT_TRUE(m_body.HasContact()) << time;
            const Vector3 wall = FindWallAhead(heading);
            // Without a wall ahead, the last contact point tells which surface the body is on.
            const Vector3 next = wall != Vector3{} ? wall : -m_body.GetPoint(m_body.GetPointsCount() - 1).normal;
            if (mt::Dot(next, up) < 0.5f) {
                // At an inner corner the new normal opposes the heading, so the body goes on along
                // the old normal: from the floor up the wall. At an outer corner both agree and it
                // goes against the old normal, around the edge. This needs the old `up`, so it
                // must precede the line below.
                heading = up * -mt::Dot(next, heading);
                surfaces.push_back(up = next);
            }
            // The small part against the normal presses the body to its surface while it moves.
            Steer(m_body, (heading - up * 0.2f).Normalized(), step, step);
        }
        EXPECT_THAT(surfaces,
                    testing::ElementsAre(IsAt({0, 0, -1}), IsAt(-UP), IsAt({0, 0, -1}), IsAt(UP), IsAt({0, 0, -1})));
    }
}

TEST_F(CreepBody, SeesNoWallInTheSeamsOfAFloorAndDropsOffALedge) {
    Run("for i = -1, 5 do Block(-9, 0, i, 9, 1, i + 1) end");
    Place(m_body, {0, 1, 0});
    for (int frame = 0; frame < 400; ++frame) {
        // Steered only while it touches something, so it flies off the end of the blocks at z = 6
        // with the speed it had. With 2 units a second for 4 seconds it arrives at 8.
        if (m_body.HasContact())
            m_body.SetVelocityImmediatelly({0, -0.2f, 2});
        Simulate(0.01f);
        ASSERT_EQ(FindWallAhead({0, 0, 1}), Vector3{}) << frame;
    }
    EXPECT_THAT(m_body.GetFootPosition(), IsWithin(0.05f, Vector3{0, 0, 8}));
}

TEST_F(CreepBody, IsKnockedOffAWallForOneFrame) {
    Run("Block(-9, 0, 0.415, 9, 3, 3)");
    Place(m_body, {});
    // The wall is 0.015 away from the body and a frame moves it by 0.02, so the first frame
    // already touches floor and wall. The second loses the wall contact, and from the third on it
    // holds.
    for (const u32 points : {2, 1, 2, 2}) {
        Steer(m_body, {0, -0.2f, 2}, 0.01f);
        EXPECT_EQ(m_body.GetPointsCount(), points);
    }
}

TEST_F(CreepBody, SticksToTheCeilingThatItJumpsToAndDropsWhenItLetsGo) {
    Run("Block(-9, 5, -9, 9, 6, 9)");
    Place(m_body, {});
    // Off for the jump, and on again below once the ceiling has been touched, so that the body can
    // hold on there.
    m_body.SetMagneticEnable(false);
    m_body.Jump({0, 17, 0});
    for (int frame = 0; frame < 5 && !m_body.HasContact(); ++frame)
        Simulate(0.1f, 0.1f);
    ASSERT_EQ(m_body.GetPointsCount(), 1u);
    m_body.SetMagneticEnable(true);

    Save(m_body);
    // Switched off, as `loaded` is about to take over its place. `loaded` starts elsewhere, so
    // both its position and its hold on the ceiling must come from the save.
    m_body.Turn(false);
    ph::DCreepBody loaded;
    Place(loaded, {5, 0, 5});
    Load(loaded);
    Simulate(1);
    // The ceiling at 5 less the height of 1.8.
    EXPECT_THAT(loaded.GetFootPosition(), IsAt({0, 3.2f, 0}));
    EXPECT_THAT(loaded.GetPoint(0).normal, IsAt(UP));

    loaded.SetMagneticEnable(false);
    Simulate(1);
    EXPECT_THAT(loaded.GetFootPosition(), IsAt({}));
    EXPECT_THAT(loaded.GetPoint(0).normal, IsAt(-UP));
}

class Crates : public Bodies {
protected:
    Crates() { Run("UNIT = {x = 1, y = 1, z = 1}"); }
};

TEST_F(Crates, FallThroughASensorAndStack) {
    Run(R"(heard = ""
           for _, signal in ipairs{"evt_entered", "evt_left"} do
             level.on(signal, function() heard = heard .. signal .. " " end)
           end
           level.spawn("sensor", {origin = {y = 5}, isUBoxEnter = true})
           low = level.crate{center = {y = 2}, size = UNIT}
           high = level.crate{center = {x = 0.2, y = 9}, size = UNIT}
           level.wait(3))");
    // Only the upper crate passes the sensor at 5, since the lower one starts beneath it, so each
    // signal is heard once.
    EXPECT_EQ(Eval<std::string>("heard"), "evt_entered evt_left ");
    EXPECT_THAT(Eval<Vector3>("low.origin"), IsAt({0, 0.5f, 0}));
    // Resting on the lower crate puts its centre at 1 + 0.5, and when that crate is deleted it
    // must fall to 0.5 without moving sideways.
    EXPECT_THAT(Eval<Vector3>("high.origin"), IsAt({0.2f, 1.5f, 0}));
    Run("level.delete(low) level.wait(1)");
    EXPECT_THAT(Eval<Vector3>("high.origin"), IsAt({0.2f, 0.5f, 0}));
}

TEST_F(Crates, TakeImpulsesWherePicksFindThemAndCarryWhatIsOnThem) {
    Run(R"(crate = level.crate{center = {y = 0.5}, size = UNIT, mass = 20}
           sensor = level.spawn("sensor", {origin = {y = 3}}, crate))");
    ph::DPersonBody passenger;
    Place(passenger, {0, 1, 0});
    wgd::WGIntersectPoint hit;
    ASSERT_TRUE(wgd::WGEngine::Get().DirRayPickShort({0, 0.5f, -3}, {0, 0, 5}, &hit, nullptr));
    // The impulse of 120 on a mass of 20 gives a speed of 6. Losing 6 each second, the crate stops
    // after one second and 6 / 2 = 3 units, well within the wait.
    ph::FindBodyAt(hit)->AddImpulse({0, 0, 120});
    Wait(2);

    const Vector3 center = Eval<Vector3>("crate.origin");
    EXPECT_THAT(center, IsWithin(0.05f, Vector3{0, 0.5f, 3})) << "6 units a second, losing 6 each second";
    EXPECT_THAT(passenger.GetFootPosition(), IsWithin(0.1f, Vector3{0, 1, 3}));
    mt::Box3D sensorBox;
    Actor("sensor").QueryBox(sensorBox);
    EXPECT_THAT(sensorBox.GetCenter(), IsAt(center + UP * 3));
    // A second pick must hit the front face at its new place, so the geometry for picks has to
    // follow the body.
    ASSERT_TRUE(wgd::WGEngine::Get().DirRayPickShort({0, 0.5f, -3}, {0, 0, 9}, &hit, nullptr));
    EXPECT_NEAR(hit.point.z, center.z - 0.5f, NEAR);
}

TEST_F(Crates, GoOnFallingAfterALoad) {
    Run(R"(level.set(level.crate{center = {y = 30}, size = {x = 1, y = 2, z = 3}, usable = true}, {uniqueName = "c"})
           level.wait(1)
           local saved = level.save()
           level.wait(1)
           before = level.find("c").origin
           assert(level.load(saved))
           level.wait(1)
           crate = level.find("c"))");
    // Compared exactly: the second after the load must repeat the one after the save, which
    // requires the falling speed to be saved too. From 30 the fall takes about 2.4 seconds, so the
    // crate is still in the air here and lies on the floor after the third.
    EXPECT_EQ(Eval<Vector3>("crate.origin"), Eval<Vector3>("before"));
    EXPECT_EQ(Actor("crate").GetContent(), eg::EF_USABLE);
    Wait(1);
    EXPECT_THAT(Eval<Vector3>("crate.origin"), IsAt({0, 1, 0}));
}

TEST_F(Crates, HurtWhomTheyFallOnAndTellOfTheirUse) {
    // The underside starts at 6.7, which leaves a fall of 4.9 to a height of 1.8: one second,
    // ending at a speed of 9.8. For a user other than the hero, the handler would join a boolean
    // to the text, which is an error in Lua.
    Run(R"(level.bot_file("hero", {})
           hero = level.spawn("Player2", {botFilename = "hero"})
           level.crate{center = {y = 2.3 + 4.9}, size = UNIT}
           button = level.crate{center = {y = 1, z = 1.5}, size = {x = 1, y = 2, z = 1}, usable = true}
           heard = ""
           for _, handler in ipairs{"OnFocusIn", "OnUsePress", "OnUseRelease", "OnFocusOut"} do
             button[handler] = function(self, user) heard = heard .. (user == hero and handler) .. " " end
           end
           function hero:OnApplyDamage(damage) hurt = damage.f_amount end
           level.wait(2)
           input.set{buttons = input.USE} level.wait(0.1)
           input.set{} level.wait(0.1)
           input.set{yaw = 180} level.wait(0)
           input.set{} level.wait(0.1))");
    // Works out to 29 for the impact speed of 9.8.
    EXPECT_NEAR(Eval<float>("hurt"), (9.8f - 4) * 10 / 2, 1);
    EXPECT_EQ(Eval<std::string>("heard"), "OnFocusIn OnUsePress OnUseRelease OnFocusOut ");
}

TEST_F(Crates, AreMetByASensorThatRidesAPlayerWhoseBodyWasRebuilt) {
    // The sensor is attached before the hero gets another bot file, so it has to follow the new
    // body. The crate's near face is at 8.5, and with a reach of 4 the signal is due when the hero
    // is at 4.5.
    Run(R"(level.bot_file("hero", {})
           level.bot_file("twin", {})
           local hero = level.spawn("Player2", {botFilename = "hero"})
           level.spawn("sensor", {origin = {y = 1, z = 3}, isPlayerEnter = false, isUBoxEnter = true}, hero)
           level.crate{center = {y = 0.5, z = 9}, size = UNIT}
           level.set(hero, {botFilename = "twin"})
           level.on("evt_entered", function() where = hero.origin.z end)
           input.set{forward = 1}
           level.wait(2))");
    EXPECT_NEAR(Eval<float>("where"), 8.5f - 4, 0.05f) << "the sensor reaches 4 ahead of the hero";
}

TEST_F(Crates, RefuseBadSettingsByName) {
    // One setting is wrong in each row, and the error must name it. In Lua 0 / 0 is not a number,
    // which reaches the check for finite coordinates.
    for (const auto& [options, named] : {std::pair{"size = {x = -1}", "size"},
                                         {"size = UNIT, mass = 0", "mass"},
                                         {"size = UNIT, material = 'cheese'", "cheese"},
                                         {"size = UNIT, center = {x = 0 / 0}", "center"}})
        EXPECT_THAT(ErrorOf(std::string("level.crate{") + options + "}"), testing::HasSubstr(named));
}

}  // namespace
