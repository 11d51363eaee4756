#pragma once

#include "binding/math/vector3.h"

/// Tells when something has moved far enough from where it was last noted.
struct MoveTracker {
    mt::Vector3 position;
    float threshold = 1.0f;  ///< A squared distance.
    bool started = false;

    /// The first call only notes the position.
    bool Moved(const mt::Vector3& to) {
        const bool moved = started && (to - position).LengthSquared() > threshold;
        if (moved || !started)
            position = to;
        started = true;
        return moved;
    }
};
