/*
 * Replaces the global operator new and delete with versions on malloc and free that count calls to
 * new per thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

int64_t bench::AllocationCount() { return allocationCount; }

void* operator new(size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would look like a failure, so one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
