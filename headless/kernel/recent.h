#pragma once

#include <vector>

namespace headless {

/// A record of what happened lately. The older half makes room, so that it keeps to the storage it starts with.
template <class T>
class Recent {
public:
    Recent() { m_entries.reserve(CAPACITY); }

    void Add(const T& entry) {
        if (m_entries.size() == CAPACITY)
            m_entries.erase(m_entries.begin(), m_entries.begin() + CAPACITY / 2);
        m_entries.push_back(entry);
    }
    void Clear() { m_entries.clear(); }
    /// Oldest first.
    const std::vector<T>& Get() const { return m_entries; }

private:
    static constexpr std::size_t CAPACITY = 128;

    std::vector<T> m_entries;
};

}  // namespace headless
