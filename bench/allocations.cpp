#include "bench/allocations.h"

namespace {
std::size_t s_allocations = 0;
}

// The program's own definitions take the place of the C library's, in every library that it has loaded.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    ++s_allocations;
    return __libc_malloc(size);
}

void* realloc(void* block, std::size_t size) {
    ++s_allocations;
    return __libc_realloc(block, size);
}
}

std::size_t CountAllocations() { return s_allocations; }
