#pragma once

#include "engine/collision/face.h"

// Exact tests, in all of which touching counts.
namespace headless {

bool HasArea(const mt::Face& face);
bool Overlap(const mt::Obb& box, const mt::Face& face);
/// The axes of the box stand at right angles.
bool Overlap(const mt::Obb& box, const mt::Sphere3D& sphere);

}  // namespace headless
