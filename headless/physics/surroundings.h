#pragma once

#include <vector>

#include "headless/physics/sweep.h"

namespace ph {

/// Whether the phantom's entity has any of the content bits.
bool HasContent(const cd2::CDPhantom& phantom, u32 anyOf);

/// The obstacles in one region, gathered once for the several sweeps of a step.
class Surroundings {
public:
    void Gather(const mt::Box3D& region, const cd2::CDUserAbstr& filter);

    /// The first obstacle on the way whose normal's height is at least `minUp`. Bodies that the box is deep
    /// in already let it pass, so that the two can part.
    std::optional<Impact> FindImpact(const Sweep& sweep, float minUp) const;
    /// The deepest overlap at the start, leaving out bodies with any of the `ignored` content bits.
    std::optional<Overlap> FindOverlap(const Sweep& sweep, u32 ignored) const;

private:
    std::vector<cd2::CDPhantom*> m_phantoms;
    std::vector<const cd2::CDPhantom*> m_bodies;  ///< Solid boxes.
    std::vector<mt::Face> m_faces;
    std::vector<const cd2::CDPhantom*> m_faceOwners;
};

}  // namespace ph
