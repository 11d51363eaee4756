#pragma once

#include <deque>

namespace headless {

/// Appends to a record of what happened lately; the oldest entries make room, so that it never grows large.
template <class T>
void Remember(std::deque<T>& recent, const T& entry) {
    constexpr std::size_t CAPACITY = 64;
    if (recent.size() == CAPACITY)
        recent.pop_front();
    recent.push_back(entry);
}

}  // namespace headless
