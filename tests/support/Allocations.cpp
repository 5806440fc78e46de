/*
 * Measures a piece of work through a hook that the address sanitizer calls for each allocation.
 * The counting functions all end in allocationsBetween, which resets the shared totals, switches
 * watching on around the work and reads the result afterwards. memoryKeptBy instead compares the
 * sanitizer's own byte total before and after. The totals are global, so measurements must neither
 * nest nor overlap. Without the sanitizer the work still runs, but no number comes back.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <atomic>
#include <limits>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAKKON_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define BRAKKON_ADDRESS_SANITIZER 1
#endif

#ifdef BRAKKON_ADDRESS_SANITIZER
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*,
                                                                              std::size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brakkon::test {
namespace {

std::atomic<bool> isWatching = false;
std::atomic<std::size_t> largest = 0;
std::atomic<std::size_t> countFrom = 0;
std::atomic<std::size_t> countTo = 0;
std::atomic<int> counted = 0;
std::atomic<bool> isOneThreadOnly = false;
// Constant initialization lets the hook read this flag on a new thread without running an
// initializer first.
constinit thread_local bool isWatchedThread = false;

[[maybe_unused]] void onAllocation(const volatile void*, std::size_t size) {
    if (!isWatching || (isOneThreadOnly && !isWatchedThread)) return;
    if (size >= countFrom && size <= countTo) ++counted;
    std::size_t seen = largest;
    // A failed exchange reloads the stored value: with 100 stored and 300 arriving, another
    // thread's 500 ends the loop and stays.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}

[[maybe_unused]] void onFree(const volatile void*) {}

}  // namespace

bool allocationsAreCounted() {
#ifdef BRAKKON_ADDRESS_SANITIZER
    return true;
#else
    return false;
#endif
}

std::optional<std::size_t> largestAllocation(const std::function<void()>& work) {
    // The count only tells whether this build measures at all; the largest size is kept whatever
    // the range.
    return allocationsOfAtLeast(0, work) ? std::optional(largest.load()) : std::nullopt;
}

std::optional<std::size_t> largestAllocationOnThisThread(const std::function<void()>& work) {
    isWatchedThread = true;
    isOneThreadOnly = true;
    const std::optional<std::size_t> result = largestAllocation(work);
    isOneThreadOnly = false;
    isWatchedThread = false;
    return result;
}

std::optional<int> allocationsOfAtLeast(std::size_t size, const std::function<void()>& work) {
    return allocationsBetween(size, std::numeric_limits<std::size_t>::max(), work);
}

std::optional<int> allocationsBetween([[maybe_unused]] std::size_t least, [[maybe_unused]] std::size_t most,
                                      const std::function<void()>& work) {
#ifdef BRAKKON_ADDRESS_SANITIZER
    // Static, since installing again would add a second pair of hooks and count each block twice.
    [[maybe_unused]] static const int installed =
        __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
    largest = 0;
    countFrom = least;
    countTo = most;
    counted = 0;
    isWatching = true;
    work();
    isWatching = false;
    return counted.load();
#else
    work();
    return std::nullopt;
#endif
}

std::optional<std::ptrdiff_t> memoryKeptBy(const std::function<void()>& work) {
#ifdef BRAKKON_ADDRESS_SANITIZER
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    work();
    // Signed, so work that frees more than it takes gives a negative result: 1000 bytes before and
    // 400 after are -600.
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes()) -
           static_cast<std::ptrdiff_t>(before);
#else
    work();
    return std::nullopt;
#endif
}

}  // namespace brakkon::test
