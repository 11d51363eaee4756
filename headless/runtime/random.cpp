#include "binding/math/random.h"

#include <numeric>
#include <utility>

constinit mt::fast_random_generator mt::g_Rnd;

u32 mt::fast_random_generator::rand() {
    // A counter, stirred: every state is a good one, and neighbouring seeds give unrelated games.
    std::uint64_t bits = m_uiState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<u32>(bits >> 32);
}

helpers::CShuffler::CShuffler(u32 count) : m_indices(count) { std::iota(m_indices.begin(), m_indices.end(), 0); }

u32 helpers::CShuffler::Get() {
    const auto count = static_cast<u32>(m_indices.size());
    const u32 next = m_uiDealt++ % count;
    std::swap(m_indices[next], m_indices[next + mt::g_Rnd.rand() % (count - next)]);
    return m_indices[next];
}
