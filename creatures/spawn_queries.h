#pragma once

#include "binding/lua/table_link.h"

// What scripts ask, through the table "actors", before they place a creature. Without an AI manager the
// answer is always no.
namespace mvx {

/// Whether a creature of that size class can stand at the centre, and nothing solid lies in the sphere.
bool CheckSpawnSphere(const mt::Vector3& center, float radius, int sizeClass);
bool NavCheckPath(const mt::Vector3& from, const mt::Vector3& to, int sizeClass);
/// Tries ten places at "Range" around "Position", in random order, for one in sight of it with ground and room
/// for "Width", "Height" and "SizeClass". `result` gets "x", "y" and "z" only if there is one.
bool FindSummonPosition(lua::ParameterTableLink result, lua::ParameterTableLink parameters);

}  // namespace mvx
