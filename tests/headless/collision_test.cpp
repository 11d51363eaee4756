/*
 * Tests the collision engine's ray picks and volume queries, first against a plain pass over the
 * same triangles, then on hand-placed shapes whose distances can be worked out. Phantoms are the
 * shapes that the engine searches: the fixture places one, turns it on and holds a reference to
 * it, and Count runs a query and returns how many were collected. The last tests move up to the
 * level's world picks, which merge hit boxes, bodies and meshes into one list by distance, and to
 * the errors for bad level geometry.
 */
#include <random>

#include "creatures/collision_query.h"
#include "engine/geometry.h"
#include "engine/physics/body.h"
#include "tests/support/game.h"

namespace {

using cd2::CDPhantom;
using mt::Vector3;
using testing::HasSubstr;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Takes the box around a sphere, so the second argument is half a side: Cube({12, 0, 0}, 1) spans
// 11 to 13 in x.
mt::Box3D Cube(const Vector3& center, float half) { return mt::Box3D(mt::Sphere3D{center, half}); }

class Collision : public Game {
protected:
    // Places the phantom before turning it on, and keeps a reference so that it lives until the
    // test ends. The result refers to the phantom and not to the vector's slot, so it stays valid
    // when the vector grows.
    CDPhantom& Add(const fpp<CDPhantom>& phantom, const mt::MatrixAf& placement = {}) {
        phantom->SetTransform(placement);
        phantom->Turn(true);
        return *m_phantoms.emplace_back(phantom);
    }
    u32 Count(const mt::Sphere3D& sphere, u32 limit = 500) {
        CollisionHitCollector hits(limit);
        CollisionQuery::QuerySphere(*m_pEngine, sphere, mt::Box3D(sphere), hits, nullptr);
        return hits.GetCount();
    }
    u32 Count(const mt::Box3D& box) {
        CollisionHitCollector hits(500);
        CollisionQuery::QueryBox(*m_pEngine, box, box, hits, nullptr);
        return hits.GetCount();
    }

    fpp<cd2::CDEngine> m_pEngine = cd2::CDEngine::GetCDEngine();
    std::vector<fpp<CDPhantom>> m_phantoms;
};

/// Meshes of many sizes, moved about, beside the same triangles as plain lists.
class RandomScene : public Collision {
protected:
    RandomScene() {
        for (int i = 0; i < 600; ++i) {
            // One mesh in ten is large, with 30 faces drawn from 6 units either way. The others
            // have three small faces, so the search has to cope with mixed sizes.
            const float reach = i % 10 == 0 ? 6.0f : 0.6f;
            std::vector<mt::Face> faces(i % 10 == 0 ? 30 : 3);
            for (mt::Face& face : faces)
                face = {{Draw(reach), Draw(reach), Draw(reach)}};
            // The mesh is turned on up to 500 units away and then moved to within 25, so a search
            // that kept the first place would miss it.
            CDPhantom& phantom = Add(CDPhantom::CreateMesh({}, faces, 0), mt::MatrixAf::FromTranslation(Draw(500)));
            phantom.SetTransform(mt::MatrixAf::FromTranslation(Draw(25)));
            // Lets go of 86 of the 600 meshes and leaves them out of the plain lists too. A query
            // that still found a removed phantom would then disagree with the plain pass.
            if (i % 7 == 0) {
                m_phantoms.pop_back();
                continue;
            }
            for (mt::Face& face : faces)
                face = face.Transformed(phantom.GetTransform());
            m_meshes.push_back(faces);
        }
    }

    Vector3 Draw(float reach) {
        std::uniform_real_distribution<float> coordinate(-reach, reach);
        // Braces fix the order of the three calls from left to right, which function arguments
        // would not. The scene depends on that order as well as on the seed.
        return {coordinate(m_random), coordinate(m_random), coordinate(m_random)};
    }

    /// Where the segment crosses a triangle's plane, on the inner side of all three edges.
    float PickEveryFace(const Vector3& from, const Vector3& ray) const {
        // Fractions run from 0 at the start to 1 at the end of the ray, so 2 stands for no hit. A
        // parallel ray or a face without area divides by zero, and the resulting infinity or NaN
        // fails the range test below.
        float nearest = 2;
        for (const auto& faces : m_meshes) {
            for (const mt::Face& face : faces) {
                const auto& [a, b, c] = face.vertices;
                const Vector3 normal = Cross(b - a, c - a);
                const float fraction = Dot(a - from, normal) / Dot(ray, normal);
                const Vector3 p = from + ray * fraction;
                // The point is inside when it lies on the same side of all three edges as the
                // normal shows. The normal comes from the same vertex order, so either winding
                // works.
                if (fraction >= 0 && fraction <= 1 && Dot(Cross(b - a, p - a), normal) >= 0 &&
                    Dot(Cross(c - b, p - b), normal) >= 0 && Dot(Cross(a - c, p - c), normal) >= 0)
                    nearest = std::min(nearest, fraction);
            }
        }
        return nearest;
    }

    // Counts a mesh once however many of its faces pass, because a query collects a phantom once.
    template <class Test>
    u32 CountMeshes(Test test) const {
        return std::ranges::count_if(m_meshes, [&](const auto& faces) { return std::ranges::any_of(faces, test); });
    }

    std::mt19937 m_random{7};
    std::vector<std::vector<mt::Face>> m_meshes;
};

TEST_F(RandomScene, PicksAgreeWithAPassOverEveryTriangle) {
    int hitCount = 0;
    for (int i = 0; i < 300; ++i) {
        // Alternates between short rays, up to 6 along an axis, and long ones of up to 40 that can
        // cross the whole scene.
        const Vector3 from = Draw(25), ray = Draw(i % 2 ? 40 : 6);
        const float expected = PickEveryFace(from, ray);
        mt::PointCollision hit;
        ASSERT_EQ(m_pEngine->DirRayPickShort(from, ray, &hit), expected <= 1) << i;
        if (expected <= 1) {
            ++hitCount;
            EXPECT_NEAR(hit.fraction, expected, 1e-3) << i;
            // The random faces are wound both ways, yet the reported normal must point back
            // against the ray.
            EXPECT_LT(Dot(hit.normal, ray), 0) << i;
        }
    }
    // Without enough hits, the agreement above could come from misses alone.
    EXPECT_GT(hitCount, 50);
}

TEST_F(RandomScene, QueriesAgreeWithAPassOverEveryTriangle) {
    u32 total = 0;
    for (int i = 0; i < 60; ++i) {
        // One round in three runs with the grid switched off, so both ways of searching must give
        // the counts of the plain pass.
        Run(i % 3 ? "console.set('cd_enableGridOptimization', '1')" : "console.set('cd_enableGridOptimization', '0')");
        const mt::Sphere3D sphere{Draw(25), 2.5f};
        const mt::Box3D box(sphere.center, sphere.center + Draw(8));
        EXPECT_EQ(Count(sphere), CountMeshes([&](const mt::Face& f) {
                      return mt::IntersectSphereTriangle_(f.vertices[0], f.vertices[1], f.vertices[2], sphere, true);
                  }));
        EXPECT_EQ(Count(box), CountMeshes([&](const mt::Face& f) { return cd2::IntersectBoxFace(box, f, true); }));
        total += Count(sphere);
    }
    EXPECT_GT(total, 30u);
}

TEST_F(Collision, ShapesTouchATriangleOnlyWhereItIs) {
    // The first face is a right triangle at y = 0 whose long edge is the line x + z = 4. The
    // second has its corners on one line, so it has no area and must not be hit.
    const mt::Face faces[] = {{{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}}, {{{0, 0, 0}, {3, 0, 3}, {6, 0, 6}}}};
    Add(CDPhantom::CreateMesh({}, faces, 0));
    // At (2.7, 0, 2.7) the long edge is (5.4 - 4) / 1.414 = 0.99 away, within the sphere's radius;
    // at 2.9 it is 1.27 away. The cube there still reaches in with its corner at 1.9 + 1.9 = 3.8,
    // but at 3.1 that corner sums to 4.2 and misses. Off the corner, the sphere is 1.13 away while
    // the cube overlaps by 0.2.
    const struct {
        const char* where;
        Vector3 center;
        u32 sphereHits;
        u32 cubeHits;
    } cases[] = {
        {"resting on it", {1, 1, 1}, 1, 1},
        {"above it", {1, 1.01f, 1}, 0, 0},
        {"over its long edge", {2.7f, 0, 2.7f}, 1, 1},
        {"within a cube's corner of that edge", {2.9f, 0, 2.9f}, 0, 1},
        {"beyond it, on the face without area", {3.1f, 0, 3.1f}, 0, 0},
        {"off a corner", {-0.8f, 0, -0.8f}, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Count(mt::Sphere3D{c.center, 1}), c.sphereHits) << c.where;
        EXPECT_EQ(Count(Cube(c.center, 1)), c.cubeHits) << c.where;
    }
}

TEST_F(Collision, ASphereMustOverlapASpherePrimitiveWhereABoxNeedOnlyTouch) {
    // Centers 2 apart equal the sum of the radii, which is touching and does not count; 1.9 apart
    // does. The cube at 12 begins at x = 11, where the sphere ends, and that counts. The last
    // cube's nearest corner is 0.9 off in both x and y, so 1.27 from the center and outside the
    // radius.
    Add(CDPhantom::CreateSphere({}, {{}, 1}, 0), mt::MatrixAf::FromTranslation({10, 0, 0}));
    EXPECT_EQ(Count(mt::Sphere3D{{12, 0, 0}, 1}), 0u);
    EXPECT_EQ(Count(mt::Sphere3D{{11.9f, 0, 0}, 1}), 1u);
    EXPECT_EQ(Count(Cube({12, 0, 0}, 1)), 1u);
    EXPECT_EQ(Count(Cube({11.9f, 1.9f, 0}, 1)), 0u);

    mt::PointCollision hit;
    ASSERT_TRUE(m_pEngine->DirRayPickShort({}, {18, 0, 0}, &hit));
    EXPECT_FLOAT_EQ(hit.point.x, 9);
}

TEST_F(Collision, AQueryStopsWhenItsCollectorIsFull) {
    for (int i = 0; i < 310; ++i)
        Add(CDPhantom::CreateBox({}, Cube({}, 5), 0));
    // All the boxes overlap the sphere, so a collector of one is full after the first test, and
    // the counter shows that the query went no further. The collector that asks for 500 still
    // stops at 300 of the 310.
    const u32 before = CDPhantom::g_phStats.phantomTests;
    EXPECT_EQ(Count(mt::Sphere3D{{}, 1}, 1), 1u);
    EXPECT_EQ(CDPhantom::g_phStats.phantomTests - before, 1u);
    EXPECT_EQ(Count(mt::Sphere3D{{}, 1}, 500), 300u);
}

TEST_F(Collision, AMeshOfMoreFacesThanSixteenBitsCountIsWhole) {
    // The 66000 faces exceed the 65535 that sixteen bits can count. The rays go through single
    // faces at both ends, at the middle and just past that limit, so a truncated or wrapped index
    // would show up as a miss.
    std::vector<mt::Face> faces;
    for (float x = 0; x < 66000; ++x)
        faces.push_back({{{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}}});
    Add(CDPhantom::CreateMesh({}, faces, 0));
    for (const float x : {0.f, 32999.f, 33000.f, 65536.f, 65999.f})
        EXPECT_TRUE(m_pEngine->DirRayPickShort({x + 0.25f, 1, 0.25f}, {0, -2, 0})) << x;
}

TEST_F(Collision, HugeAndUndefinedPlacesAreSurvived) {
    // The box at NaN must not be found by any query here, while the one at 1e30 and the huge slab
    // must both be found by a cube of nearly the largest float. The last ray is 1e30 long and has
    // to meet the slab just one unit below its start.
    Add(CDPhantom::CreateBox({}, Cube({}, 1), 0), mt::MatrixAf::FromTranslation({NOT_A_NUMBER, 0, 0}));
    Add(CDPhantom::CreateBox({}, Cube({}, 1), 0), mt::MatrixAf::FromTranslation({0, 1e30f, 0}));
    Add(CDPhantom::CreateBox({}, mt::Box3D({-1e30f, -2, -1e30f}, {1e30f, -1, 1e30f}), 0));
    EXPECT_EQ(Count(Cube({}, 3e38f)), 2u);
    EXPECT_EQ(Count(Cube({NOT_A_NUMBER, 0, 0}, 1)), 0u);
    EXPECT_FALSE(m_pEngine->DirRayPickShort({}, {0, NOT_A_NUMBER, 0}));
    EXPECT_TRUE(m_pEngine->DirRayPickShort({}, {0, -1e30f, 0}));
}

TEST_F(Collision, APickFromTheFeetMeetsTheFloorButNotTheBodyAbove) {
    // The picks start at y = 0, which is both the top of the floor and the underside of the box
    // above. The downward pick must report the floor although it starts on it, and the upward one
    // must not report the box.
    Run("level.box{center = {y = -0.5}, size = {x = 9, y = 1, z = 9}}");
    Add(CDPhantom::CreateBox({}, Cube({0, 1, 0}, 1), 0));
    EXPECT_TRUE(m_pEngine->DirRayPickShort({}, {0, -1, 0}));
    EXPECT_FALSE(m_pEngine->DirRayPickShort({}, {0, 5, 0}));
    EXPECT_FALSE(m_pEngine->DirRayPickShort({}, {5, 0, 0}));
}

TEST(ContactList, ReportsTheEarliestOfTheNearestAndIsBlockedWhenFull) {
    cd2::CDPointsCollision list(4);
    u32 index = 9;
    // An empty list answers 1.1, beyond the fractions of 0 to 1 that a ray can have. Of the two
    // hits at 0.4 the earlier wins, at index 1. The fourth hit fills the list, which then answers
    // 0, as if blocked at the start. A list of capacity 0 is full from the beginning, and a
    // capacity of 1000 is cut to 300.
    EXPECT_EQ(list.FindNearest(&index), 1.1f);
    cd2::CDPointsCollision::Hit hit;
    for (const float fraction : {0.7f, 0.4f, 0.4f}) {
        hit.contact.fraction = fraction;
        list.Append(hit);
    }
    EXPECT_EQ(list.FindNearest(&index), 0.4f);
    EXPECT_EQ(index, 1u);
    list.Append(hit);
    EXPECT_EQ(list.FindNearest(nullptr), 0);
    EXPECT_EQ(cd2::CDPointsCollision(0).FindNearest(&index), 0);
    EXPECT_EQ(cd2::CDPointsCollision(1000).GetCapacity(), 300u);
}

using WorldPicks = Game;

TEST_F(WorldPicks, TellWhatLiesAlongTheRayNearestFirst) {
    Run(R"(level.material("glass", {absorption = 0.25})
           pane = level.mesh{vertices = {{x = -9, y = -9, z = 8}, {x = 9, y = -9, z = 8}, {y = 9, z = 8}},
                             faces = {{1, 2, 3}}, material = "glass"}
           wall = level.box{center = {z = 6}, size = {x = 2, y = 9, z = 9}, angles = {yaw = 90}}
           holder = level.spawn("sensor", {origin = {z = 50}}))");
    const mt::Obb boxes[] = {mt::Obb(Cube({0, 0, 1}, 0.25f)), mt::Obb(Cube({}, 0.25f))};
    // The set goes on reading this matrix: it is moved after Vorn_SetInfo, and Vorn_Update picks
    // up the new place. It is declared before the set so that it outlives it.
    mt::MatrixAf placement;
    const fpp<wgd::WGObbSet> hitBoxes = wgd::WGObbSet::Create(&Actor("holder"));
    hitBoxes->Vorn_SetInfo(boxes, placement);
    hitBoxes->Vorn_SetPhysMaterials({physmat::MAT_BASE_MEAT});
    hitBoxes->Turn(true);
    placement.SetTranslation({0, 0, 2});
    hitBoxes->Vorn_Update();

    std::vector<wgd::WGIntersectPoint> hits;
    ASSERT_TRUE(wgd::WGEngine::Get().DirRayPickLong({}, {0, 0, 10}, hits, nullptr));
    // The hit boxes give one entry, for the nearer box 1, whose front is at 2 - 0.25 = 1.75. The
    // yaw turns the wall's 2-unit side along Z, so its front is at 6 - 1 = 5, and the pane follows
    // at 8.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].point.z, 1.75f);
    EXPECT_EQ(hits[0].hitBox, 1);
    EXPECT_EQ(hits[0].physMaterial->name, physmat::MAT_BASE_MEAT);
    EXPECT_NEAR(hits[1].point.z, 5, 1e-4);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-4);
    EXPECT_EQ(ph::FindBodyAt(hits[1]), Actor("wall").QueryPhysBody());
    EXPECT_EQ(hits[2].entity.Get(), &Actor("pane"));
    EXPECT_EQ(hits[2].physMaterial->absorption, 0.25f);

    const wgd::WGActorIDSkipper skipper(&Actor("holder"));
    wgd::WGIntersectPoint nearest;
    ASSERT_TRUE(wgd::WGEngine::Get().DirRayPickShort({}, {0, 0, 10}, &nearest, &skipper));
    EXPECT_EQ(nearest.entity.Get(), &Actor("wall"));

    // The wall begins at z = 5. A look that ends at 5.5 goes 0.5 into it, more than the 0.3
    // allowed, but one that ends at 5.2 stays within that.
    eg::TestTracer tracer;
    EXPECT_FALSE(tracer.TraceLook({0, 0, 3}, {0, 0, 5.5f}, {}, 0.3f));
    EXPECT_TRUE(tracer.TraceLook({0, 0, 3}, {0, 0, 5.2f}, {}, 0.3f));
}

using LevelGeometry = Game;

TEST_F(LevelGeometry, BadInputIsAnErrorThatSaysWhich) {
    // Pairs a script with words that its error must contain. Vertices and faces are numbered from
    // 1, so index 0 is refused, and so is index 4 of three vertices. The expression 0/0 gives NaN.
    const std::pair<const char*, const char*> cases[] = {
        {"level.box{size = {x = -1, y = 1, z = 1}}", "size"},
        {"level.box{size = {x = 0/0}}", "size"},
        {"level.box{size = {}, material = 'cheese'}", "cheese"},
        {"level.mesh{vertices = {{}, {}, {}}, faces = {{1, 2, 3}, {1, 2, 4}}}", "index 4 of face 2"},
        {"level.mesh{vertices = {{}, {}, {}}, faces = {{0, 1, 2}}}", "index 0 of face 1"},
        {"level.mesh{vertices = {{}, {}, {}}, faces = {{1, 2}}}", "three indices"},
    };
    for (const auto& [script, named] : cases)
        EXPECT_THAT(ErrorOf(script), HasSubstr(named)) << script;
}

}  // namespace
