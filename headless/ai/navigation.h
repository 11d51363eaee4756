#pragma once

#include <optional>

#include "binding/math/vector3.h"

namespace headless {

/// Answers, from the level's geometry alone, where a creature of one size class can stand and walk.
class Navigator {
public:
    /// What is higher takes a jump.
    static constexpr float HIGHEST_STEP = 0.6f;

    /// Class 0 is of a man's size, and each further class, up to 4, larger by half a man.
    explicit Navigator(int sizeClass);

    /// The floor a little below the point, if there is one with room to stand on it.
    std::optional<mt::Vector3> FindFooting(const mt::Vector3& point) const;
    /// Whether the straight walk is free.
    bool CanWalk(const mt::Vector3& from, const mt::Vector3& to) const;

private:
    bool HasRoom(const mt::Vector3& floor) const;

    float m_fRadius;
    float m_fHeight;
};

}  // namespace headless
