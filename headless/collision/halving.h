#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "engine/collision/face.h"
#include "headless/collision/precise.h"

namespace headless {

/// Parts things that have faces into two equal halves, across the axis along which they are spread most.
template <class Item, class GetFace>
std::pair<std::span<Item>, std::span<Item>> Halve(std::span<Item> items, GetFace getFace) {
    const auto getCenter = [&getFace](const Item& item) {
        const mt::Face& face = getFace(item);
        return face.vertices[0] / 3 + face.vertices[1] / 3 + face.vertices[2] / 3;
    };
    mt::Box3D spread;
    for (const Item& item : items)
        spread.Extend(getCenter(item));

    const int axis = Precise(spread.GetSize()).GetMainAxis();
    const std::size_t half = items.size() / 2;
    std::nth_element(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(half), items.end(),
                     [&](const Item& a, const Item& b) { return getCenter(a)[axis] < getCenter(b)[axis]; });
    return {items.first(half), items.subspan(half)};
}

}  // namespace headless
