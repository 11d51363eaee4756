#pragma once

#include <vector>

#include "binding/numeric.h"

namespace mt {

/// The source of all chance in the game. Draw once per statement: compilers order arguments differently.
class fast_random_generator {
public:
    void Seed(std::uint64_t seed) { m_uiState = seed; }
    std::uint64_t GetState() const { return m_uiState; }

    u32 rand();
    /// From `low` up to `high`.
    float Between(float low, float high) {
        constexpr float TO_UNIT_RANGE = 2.3283064e-10f;
        return static_cast<float>(rand()) * ((high - low) * TO_UNIT_RANGE) + low;
    }
    bool FlipCoin() { return rand() <= 0x7FFFFFFF; }

private:
    std::uint64_t m_uiState = 1;
};

extern fast_random_generator g_Rnd;

}  // namespace mt

namespace helpers {

/// Deals the indices below `count`, each once, in random order; then it starts over.
class CShuffler {
public:
    explicit CShuffler(u32 count);
    u32 Get();

private:
    std::vector<u32> m_indices;
    u32 m_uiDealt = 0;
};

}  // namespace helpers
