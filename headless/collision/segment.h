#pragma once

#include <algorithm>
#include <optional>

#include "engine/collision/contacts.h"
#include "engine/collision/face.h"
#include "headless/collision/precise.h"

namespace headless {

/// The segment of a pick. A fraction is 0 at `from` and 1 at `from + ray`.
class Segment {
public:
    struct Hit {
        float fraction;
        mt::Vector3 normal;  ///< Of length 1, against the ray.
    };
    /// What becomes of a segment that starts on a box and heads inward.
    enum class FromSurface { MISSES, MEETS };

    Segment(const mt::Vector3& from, const mt::Vector3& ray)
        : m_from(from), m_ray(ray), m_inverse(Reciprocal(ray.x), Reciprocal(ray.y), Reciprocal(ray.z)) {}

    /// One that has no length, or is not finite, meets nothing.
    static bool IsProper(const mt::Vector3& from, const mt::Vector3& ray) {
        return from.IsFinite() && ray.IsFinite() && ray != mt::Vector3{};
    }

    const Precise& GetFrom() const { return m_from; }
    const Precise& GetRay() const { return m_ray; }

    /// Whether it touches the box by that fraction. In doubt it does.
    bool Reaches(const mt::Box3D& box, float fraction) const {
        const Passage passage = Clip(box, SKIN);
        return std::max(passage.enter, 0.0) <= std::min(passage.exit, static_cast<double>(fraction));
    }

    // A segment that starts inside a box or a sphere does not meet it.
    std::optional<Hit> Pick(const mt::Face& face) const;
    std::optional<Hit> Pick(const mt::Box3D& box, FromSurface fromSurface) const;
    std::optional<Hit> Pick(const mt::Sphere3D& sphere) const;
    /// The axes of the box stand at right angles.
    std::optional<Hit> Pick(const mt::Obb& box) const;

private:
    /// So near to a surface is on it.
    static constexpr double SKIN = 1e-4;

    /// The stretch of the endless line that lies in a box; it misses where `enter` is above `exit`.
    struct Passage {
        double enter = -std::numeric_limits<double>::infinity();
        double exit = std::numeric_limits<double>::infinity();
        int enterAxis = 0;
    };

    static double Reciprocal(double value) { return value == 0 ? 0 : 1 / value; }

    Passage Clip(const mt::Box3D& box, double margin) const {
        Passage passage;
        for (int axis = 0; axis < 3; ++axis) {
            const double low = box.min[axis] - margin - m_from[axis], high = box.max[axis] + margin - m_from[axis];
            const double inverse = m_inverse[axis];
            if (inverse == 0) {
                if (low > 0 || high < 0)
                    return {.enter = 1, .exit = 0};
                continue;
            }
            const double enter = (inverse > 0 ? low : high) * inverse;
            if (enter > passage.enter) {
                passage.enter = enter;
                passage.enterAxis = axis;
            }
            passage.exit = std::min(passage.exit, (inverse > 0 ? high : low) * inverse);
        }
        return passage;
    }

    Precise m_from;
    Precise m_ray;
    Precise m_inverse;  ///< 0 along an axis that the ray does not move on.
};

}  // namespace headless
