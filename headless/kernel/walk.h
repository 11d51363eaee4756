#pragma once

#include <algorithm>
#include <vector>

namespace headless {

/// Visits the items that a list of pointers has now, though handlers may add to it meanwhile. Gaps are passed over.
template <class Pointer, class Visitor>
void ForEachPresent(const std::vector<Pointer>& list, Visitor visit) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < std::min(count, list.size()); ++i) {
        if (list[i])
            visit(*list[i]);
    }
}

}  // namespace headless
