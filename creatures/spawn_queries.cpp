/*
 * Answers script questions about where a creature can be put: whether a sphere is free, whether a
 * path can be walked, and where around a point something can be summoned. Space is tested against
 * the collision engine, while points and paths are put to the AI manager, and without that manager
 * each answer is false. The search for a summon position tries directions around a circle and
 * takes the first that passes every test.
 */
#include "creatures/spawn_queries.h"

#include <optional>

#include "binding/lua/methods.h"
#include "binding/math/random.h"
#include "creatures/collision_query.h"
#include "engine/ai/ai_manager.h"

namespace mvx {
namespace {

// Goes with the next constant: 10 directions of 0.1 turn make one full circle.
constexpr u32 DIRECTION_COUNT = 10;
constexpr float TURNS_PER_DIRECTION = 0.1f;
constexpr float SEARCH_HEIGHT = 1.0f;   ///< Above the point to summon around.
constexpr float DEEPEST_GROUND = 2.0f;  ///< Below the height of the search, like the next.
// Measured from 1.0 above the given position, so accepted ground lies less than 0.3 above that
// position and at most 1.0 below it.
constexpr float SHALLOWEST_GROUND = 0.7f;
constexpr float GROUND_CLEARANCE = 0.1f;

/// The ground under `candidate`, if nothing stands between that and `start`.
std::optional<mt::Vector3> FindGround(cd2::CDEngine& engine, const mt::Vector3& start, const mt::Vector3& candidate) {
    // Any hit on the way rules the candidate out, so a creature is not summoned behind a wall.
    if (engine.DirRayPickShort(start, candidate - start))
        return std::nullopt;
    mt::PointCollision ground;
    if (!engine.DirRayPickShort(candidate, {0, -DEEPEST_GROUND, 0}, &ground) ||
        mt::Distance(candidate, ground.point) <= SHALLOWEST_GROUND)
        return std::nullopt;
    return ground.point;
}

bool HasRoom(cd2::CDEngine& engine, const mt::Vector3& ground, float width, float height) {
    // The clearance lifts the box so that the floor itself does not count as an obstacle. For a
    // height of 2 the box reaches from 0.1 to 2.1 above the ground.
    const mt::Vector3 center{ground.x, ground.y + height * 0.5f + GROUND_CLEARANCE, ground.z};
    const mt::Box3D room(center, {width, height, width}, mt::Box3D::CENTER_AND_SIZE);
    // One hit settles the question, and a limit of 1 lets the query stop there.
    CollisionHitCollector hits(1);
    return !CollisionQuery::QueryBox(engine, room, room, hits, nullptr);
}

/// The query reads its numbers as they come, unlike arguments: one that is not finite passes, and a size class is
/// cut to a whole number.
double ReadAnyNumber(const lua::ParameterTableLink& parameters, const char* key) {
    return lua::GetTableValue<lua::UncheckedNumber>(parameters, key).value;
}

// These objects register the functions when they are constructed at program start; nothing else
// refers to them.
const lua::ExportFuncEntry s_checkSpawnSphere(lua::InvokeFunction<CheckSpawnSphere>, "A_CheckSpawnSphere", "actors",
                                              "A_CheckSpawnSphere(mt::Vector3 const& vec, float r, int SzClass)");
const lua::ExportFuncEntry s_navCheckPath(lua::InvokeFunction<NavCheckPath>, "A_NavCheckPath", "actors",
                                          "A_NavCheckPath(mt::Vector3 const& v0, mt::Vector3 const& v1, int SzClass)");
const lua::ExportFuncEntry s_getSummonPosition(lua::InvokeFunction<FindSummonPosition>, "A_GetSummonPosition", "actors",
                                               "[bool] A_GetSummonPosition(result [vector3], param [table])");

}  // namespace

bool CheckSpawnSphere(const mt::Vector3& center, float radius, int sizeClass) {
    // The point must suit the size class before the space around it is tested.
    if (!eg::g_pAIManager || !eg::g_pAIManager->CheckPoint(center, sizeClass))
        return false;
    const mt::Sphere3D sphere{center, radius};
    CollisionHitCollector hits(1);
    return !CollisionQuery::QuerySphere(*cd2::CDEngine::GetCDEngine(), sphere, mt::Box3D(sphere), hits, nullptr);
}

bool NavCheckPath(const mt::Vector3& from, const mt::Vector3& to, int sizeClass) {
    return eg::g_pAIManager && eg::g_pAIManager->CheckNavPath(from, to, sizeClass);
}

// Writes to the result table only on success, so on false the script finds it as it was.
bool FindSummonPosition(lua::ParameterTableLink result, lua::ParameterTableLink parameters) {
    const auto start = lua::GetTableValue<mt::Vector3>(parameters, "Position") + mt::Vector3{0, SEARCH_HEIGHT, 0};
    const auto range = static_cast<float>(ReadAnyNumber(parameters, "Range"));
    const auto sizeClass = mt::ToInteger(ReadAnyNumber(parameters, "SizeClass"));
    const auto width = static_cast<float>(ReadAnyNumber(parameters, "Width"));
    const auto height = static_cast<float>(ReadAnyNumber(parameters, "Height"));

    const fpp<cd2::CDEngine> engine = cd2::CDEngine::GetCDEngine();
    helpers::CShuffler directions(DIRECTION_COUNT);
    for (u32 attempt = 0; attempt < DIRECTION_COUNT; ++attempt) {
        // A draw of 3 gives 0.3 of a turn, or 108 degrees. The shuffler makes the order vary, so
        // summons do not favour one side.
        const float angle = static_cast<float>(directions.Get()) * mt::TWO_PI * TURNS_PER_DIRECTION;
        const mt::Vector3 candidate = start + mt::Vector3{std::cos(angle) * range, 0, std::sin(angle) * range};
        const std::optional<mt::Vector3> ground = FindGround(*engine, start, candidate);
        if (!ground || !HasRoom(*engine, *ground, width, height))
            continue;
        // No other direction could pass without the manager, so the search ends here.
        if (!eg::g_pAIManager)
            return false;
        if (eg::g_pAIManager->CheckPoint(*ground, sizeClass)) {
            lua::SetTableValue(result, "x", ground->x);
            // Raised by the same clearance as in HasRoom, which puts the result at the bottom of
            // the box that was tested.
            lua::SetTableValue(result, "y", ground->y + GROUND_CLEARANCE);
            lua::SetTableValue(result, "z", ground->z);
            return true;
        }
    }
    return false;
}

}  // namespace mvx
