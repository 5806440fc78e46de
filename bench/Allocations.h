// Counts the calls of operator new, which is how all of our code reaches the heap.
#pragma once

#include <cstdint>

namespace brakkon::bench {

// On this thread, since the program started.
std::uint64_t allocationCount();

}  // namespace brakkon::bench
