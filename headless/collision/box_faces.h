#pragma once

#include <array>

#include "engine/collision/face.h"

namespace headless {

constexpr u32 BOX_FACE_COUNT = 12;

/// Wound so that (b - a) x (c - a) points out.
inline std::array<mt::Face, BOX_FACE_COUNT> GetBoxFaces(const mt::Box3D& box) {
    // A corner's bits 0, 1 and 2 are set where it lies at the maximum of X, Y and Z.
    constexpr int SIDES[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const auto corner = [&box](int bits) {
        return mt::Vector3{(bits & 1 ? box.max : box.min).x, (bits & 2 ? box.max : box.min).y,
                           (bits & 4 ? box.max : box.min).z};
    };
    std::array<mt::Face, BOX_FACE_COUNT> faces;
    std::size_t count = 0;
    for (const auto& side : SIDES) {
        faces[count++] = {{corner(side[0]), corner(side[1]), corner(side[2])}};
        faces[count++] = {{corner(side[0]), corner(side[2]), corner(side[3])}};
    }
    return faces;
}

}  // namespace headless
