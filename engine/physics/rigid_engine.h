#pragma once

#include <vector>

#include "engine/physics/person_body.h"

namespace ph {

/// Traces of bodies along whole paths.
class DRigidEngine {
public:
    /// Whether the body could pass from where it is along the points; if not, `hits` says what is in the way.
    bool IterativeTrace(const DPersonBody& body, const std::vector<mt::Vector3>& points, cd2::CDPointsCollision& hits,
                        const cd2::CDUserAbstr* filter, bool stopAtFirst) const;
    /// Looks for a free jump to `target` within the two speeds, testing each arc in at least `steps` pieces.
    /// To run into a creature that stands on the target is to arrive.
    bool BallisticTrace(const DPersonBody& body, float maxUpSpeed, float maxForwardSpeed, const mt::Vector3& target,
                        mt::Vector3& velocity, cd2::CDPointsCollision& hits, int steps) const;

private:
    struct Arc;

    static bool TraceArc(const DPersonBody& body, const Arc& arc, int pieces, cd2::CDPointsCollision& hits);
};

}  // namespace ph

namespace eg {
/// Null while the engine does not run.
extern ph::DRigidEngine* g_pRigidEngine;
}  // namespace eg
