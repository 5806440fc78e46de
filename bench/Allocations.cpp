/*
 * Replaces the global operator new and delete with malloc and free, and counts each request in a
 * counter of the calling thread.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::uint64_t& count() {
    thread_local std::uint64_t calls = 0;
    return calls;
}

}  // namespace

std::uint64_t brakkon::bench::allocationCount() {
    return count();
}

void* operator new(std::size_t size) {
    ++count();
    // malloc(0) may return null, which would be taken for a lack of memory here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
