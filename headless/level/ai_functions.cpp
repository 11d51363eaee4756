/*
 * Gives level scripts a `waypoint` function, which passes a name and a position to the AI manager.
 */
#include "headless/ai/ai_manager.h"
#include "headless/level/functions.h"

namespace headless {
namespace {

void WayPoint(const com::qjstring& name, const mt::Vector3& position) { GetAIManager().SetWayPoint(name, position); }

const LevelFunctions s_functions{"level", {{"waypoint", lua::InvokeFunction<WayPoint>}}};

}  // namespace
}  // namespace headless
