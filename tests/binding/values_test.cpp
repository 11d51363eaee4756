/*
 * Fixes the results of the value types used for calculation and storage: shared texts, number
 * conversions, angles, matrices, boxes, random deals and variants. Many cases sit right at a
 * limit, such as a sphere that just touches a box, a number too large for an int or a matrix
 * without an inverse. The cases stand alone, except that the shuffler draws on a global generator,
 * which has to be seeded before each deal.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "binding/math.h"
#include "binding/math/move_tracker.h"
#include "binding/param_map.h"
#include "headless/runtime/log_channels.h"

namespace {

using com::qjstring;

// The tolerance is absolute, whatever the size of the values, and a NaN anywhere makes the
// comparison false.
MATCHER_P(IsNear, expected, "") { return mt::Distance(arg, expected) < 1e-4f; }

// Lets IsNear compare angles. Nothing is wrapped, so 0 and 360 count as far apart.
mt::Vector3 AsVector(const mt::Angles& angles) { return {angles.roll, angles.pitch, angles.yaw}; }

TEST(Text, CopiesShareUntilOneChanges) {
    const qjstring first = "abc";
    qjstring second = first;
    EXPECT_EQ(second.rep(), first.rep());
    // The text is its own source here and shares its storage with first, so it must move to new
    // storage before it writes.
    second += second;
    EXPECT_STREQ(first.c_str(), "abc");
    EXPECT_STREQ(second.c_str(), "abcabc");
    // An emptied text goes back to the one shared empty representation.
    EXPECT_EQ(second.erase(0, qjstring::npos).rep(), &qjstring::nilrep);
}

TEST(Text, ComparesByCharactersAndThenByLength) {
    // When one text begins with the other, the result is the difference in length: 3 - 4 = -1, and
    // 4 - 2 = 2 below.
    EXPECT_EQ(qjstring("abc").compare(qjstring("abcd")), -1);
    EXPECT_EQ(qjstring("abcd").compare(qjstring("ab")), 2);
    EXPECT_GT(qjstring("abd").compare(qjstring("abc")), 0);
    // The count of 2 cuts both sides: "bc" from position 1 is compared with the first two
    // characters of "bcx".
    EXPECT_EQ(qjstring("abcd").compare(qjstring("bcx"), 1, 2), 0);
    EXPECT_EQ(qjstring("abcd").compare("cd", 2), 0);
    EXPECT_THROW(qjstring("ab").compare("", 3), std::out_of_range);
}

TEST(Text, ResizesUpToItsLimit) {
    qjstring text = "a";
    EXPECT_EQ(text.resize(3, 'x'), "axx");
    EXPECT_EQ(text.resize(1), "a");
    EXPECT_THROW(text.resize(500000001), std::length_error);
    // The length is checked before anything is changed, so a refused resize leaves the text as it
    // was.
    EXPECT_EQ(text, "a");
}

TEST(Text, FormattingIsCutToItsBuffer) {
    const std::string huge(100000, 'x');
    EXPECT_THAT(std::string(com::va("%s", huge.c_str())).size(), testing::AllOf(testing::Gt(100), testing::Lt(5000)));
    char buffer[4];
    com::sprintf(buffer, sizeof buffer, "%s", huge.c_str());
    EXPECT_STREQ(buffer, "xxx");
}

TEST(Log, WritesEachValueInItsOwnForm) {
    rtl::CapturedOutput log(rtl::g_pLog);
    *rtl::g_pLog << -1 << " " << 0xFFFFFFFFu << " " << 1.5f << " " << qjstring("100%s") << endl;
    // The %s comes out as it went in, so a logged text must not be used as a format.
    EXPECT_EQ(log.Take(), "-1 4294967295 1.5 100%s\n");
}

TEST(Numbers, AnyFloatBecomesAnInteger) {
    // Fractions are cut towards zero, values out of range stop at the limits of int and NaN gives
    // 0; a plain cast would be undefined for the last two.
    EXPECT_EQ(mt::ToInteger(-1.9), -1);
    EXPECT_EQ(mt::ToInteger(1e30), INT_MAX);
    EXPECT_EQ(mt::ToInteger(-INFINITY), INT_MIN);
    EXPECT_EQ(mt::ToInteger(NAN), 0);
    EXPECT_EQ(mt::ToMilliseconds(-2), 0u);
    // 0.9 milliseconds are cut to 0, not rounded to 1.
    EXPECT_EQ(mt::ToMilliseconds(0.0009f), 0u);
    EXPECT_EQ(mt::ToMilliseconds(1.5f), 1500u);
}

TEST(Angles, FollowFromADirection) {
    // Yaw turns from +z towards +x, and looking up is a negative pitch brought into 0 to 360:
    // straight up is 270, and halfway up is 315. A zero direction has no angles of its own and
    // gives pitch 90.
    const std::pair<mt::Vector3, mt::Angles> cases[] = {
        {{0, 0, 5}, {0, 0, 0}},   {{1, 0, 0}, {0, 0, 90}}, {{0, 0, -1}, {0, 0, 180}}, {{-1, 0, 0}, {0, 0, 270}},
        {{0, 1, 0}, {0, 270, 0}}, {{0, 0, 0}, {0, 90, 0}}, {{0, 1, 1}, {0, 315, 0}},  {{-1, 0, 1}, {0, 0, 315}}};
    for (const auto& [direction, angles] : cases)
        EXPECT_THAT(AsVector(mt::DirectionToAngles(direction)), IsNear(AsVector(angles)));
}

TEST(Angles, ComeBackFromTheirMatrix) {
    const mt::Matrix4 rows = mt::MatrixDirectTransform({}, {10, -20, 130}, {1, 1, 1});
    EXPECT_THAT(AsVector(mt::MatrixToYawPitchRoll(rows)), IsNear(mt::Vector3{10, -20, 130}));
    // At pitch 90 roll and yaw turn about the same axis, so the matrix can't tell them apart; the
    // result must settle on 0 for both.
    const mt::Matrix4 down = mt::MatrixDirectTransform({}, {0, 90, 0}, {1, 1, 1});
    EXPECT_THAT(AsVector(mt::MatrixToYawPitchRoll(down)), IsNear(mt::Vector3{0, 90, 0}));
}

TEST(Angles, SnapToSixteenBits) {
    // One step is 360 / 65536, about 0.0055, and the rest is cut off: 0.003 becomes 0, and -10
    // becomes -1820 steps, which is 360 - 9.99756 = 350.00244.
    for (auto [angle, snapped] : {std::pair{360.0f, 0.0f}, {-90, 270}, {0.003f, 0}, {-10, 350.00244f}, {NAN, 0}}) {
        mt::QuantizeAngle(angle);
        EXPECT_FLOAT_EQ(angle, snapped);
    }
}

TEST(Matrix, InverseUndoesItUnlessItIsSingular) {
    const auto matrix = mt::MatrixAf::MatrixDirectTransform({1, 2, 3}, {10, 20, 30}, {2, 3, 4});
    EXPECT_THAT((*matrix.Inverse() * matrix).TransformPoint({4, 5, 6}), IsNear(mt::Vector3{4, 5, 6}));
    // A scale of 0 flattens one axis, which can't be undone, so there is no result to dereference.
    EXPECT_FALSE(mt::MatrixAf::MatrixDirectTransform({}, {}, {1, 0, 1}).Inverse());
}

TEST(Shapes, TouchingCountsForBoxesButNotForSpheres) {
    const mt::Box3D box({}, {2, 4, 6}, mt::Box3D::CENTER_AND_SIZE);
    EXPECT_EQ(box.max, (mt::Vector3{1, 2, 3}));
    // The box ends at x = 1, just where the sphere begins. The next one is 1 off along both x and
    // y, about 1.41 from the edge, and misses.
    EXPECT_TRUE(box.Intersects(mt::Sphere3D{{2, 0, 0}, 1}));
    EXPECT_FALSE(box.Intersects(mt::Sphere3D{{2, 3, 0}, 1}));
    EXPECT_FALSE(mt::Box3D().Intersects(mt::Sphere3D{{}, INFINITY}));
    EXPECT_FALSE(mt::SpheresOverlap({{}, 1}, {{2, 0, 0}, 1}));
}

TEST(Shapes, ATurnedBoxIsBoundedAnew) {
    // This turn takes {x, y, z} to {10 + z, y, -x}, so the box spans 10 to 13 in x and -1 to 0 in
    // z.
    const auto turn = mt::MatrixAf::MatrixDirectTransform({10, 0, 0}, {.yaw = 90});
    const mt::Box3D box({0, 0, 0}, {1, 2, 3});
    for (const mt::Box3D& bounds : {box.Transformed(turn), mt::Obb(box).Transformed(turn).GetBounds()}) {
        EXPECT_THAT(bounds.min, IsNear(mt::Vector3{10, 0, -1}));
        EXPECT_THAT(bounds.max, IsNear(mt::Vector3{13, 2, 0}));
    }
    EXPECT_TRUE(mt::Obb(box).Transformed(turn).IntersectWithPoint({12.9f, 1, -0.5f}));
    EXPECT_FALSE(mt::Obb(box).Transformed(turn).IntersectWithPoint({11, 1, 0.5f}));
    EXPECT_TRUE(mt::Box3D().Transformed(turn).IsEmpty());
}

TEST(MoveTracker, ReportsOnlyAMoveBeyondItsThreshold) {
    MoveTracker tracker;
    EXPECT_FALSE(tracker.Moved({5, 0, 0}));
    EXPECT_FALSE(tracker.Moved({6, 0, 0}));
    // The distance counts from the last reported place, not from the last call: 6.1 is 1.1 away
    // from 5, though only 0.1 from 6.
    EXPECT_TRUE(tracker.Moved({6.1f, 0, 0}));
    EXPECT_FALSE(tracker.Moved({7, 0, 0}));
}

TEST(Chance, ASeedDecidesHowTheShufflerDealsEachIndexOnce) {
    const auto deal = [](int seed) {
        // Seeding comes before the shuffler is built, so that whatever it draws, then or later,
        // depends on the seed alone.
        mt::g_Rnd.Seed(seed);
        helpers::CShuffler shuffler(10);
        std::vector<u32> order(10);
        std::generate(order.begin(), order.end(), [&] { return shuffler.Get(); });
        return order;
    };
    EXPECT_THAT(deal(1), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(deal(1), deal(1));
    EXPECT_NE(deal(1), deal(2));
}

TEST(Variant, HoldsItsOwnCopyOfTheLastValueSet) {
    EXPECT_EQ(*xti::variant().GetIf<int>(), 0);
    const qjstring text = "rocket";
    {
        ParamMap map;
        map.Set("NAME", 1.5f);
        map.Set("NAME", text);
        const ParamMap copy = map;
        EXPECT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy.Find<float>("NAME"), nullptr);
        EXPECT_EQ(*copy.Find<qjstring>("NAME"), "rocket");
        // The three holders are text itself, the value in map and the one in copy; once both maps
        // are gone, 1 is left.
        EXPECT_EQ(text.rep()->references, 3u);
    }
    EXPECT_EQ(text.rep()->references, 1u);
}

TEST(Variant, ATypeIsRegisteredOnlyOnce) {
    EXPECT_THAT([] { xti::t_type<int> second(xti::t_type<int>::s_instance); },
                testing::ThrowsMessage<xti::exception>("Wrong use t_type<T>::t_type<T>(t_type<T>const&)"));
}

}  // namespace
