// How much memory a piece of work asks for, as the address sanitizer sees every allocation, SDL's and the
// decoders' included.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace brakkon::test {

// Whether this build sees allocations at all; a test whose point is memory skips, visibly, where it does not.
bool allocationsAreCounted();
// The largest single block asked for while `work` runs; nothing in a build without the address sanitizer.
std::optional<std::size_t> largestAllocation(const std::function<void()>& work);
// The same, of the blocks that the calling thread asks for: what the loop's thread takes while the other
// threads work.
std::optional<std::size_t> largestAllocationOnThisThread(const std::function<void()>& work);
// How many blocks of at least `size` bytes are asked for while `work` runs, on any thread; nothing without
// the address sanitizer.
std::optional<int> allocationsOfAtLeast(std::size_t size, const std::function<void()>& work);
// The same, of blocks from `least` to `most` bytes: a size that only one copy of a text has, say.
std::optional<int> allocationsBetween(std::size_t least, std::size_t most, const std::function<void()>& work);
// How much more memory is held after `work` than before; nothing without the address sanitizer.
std::optional<std::ptrdiff_t> memoryKeptBy(const std::function<void()>& work);

}  // namespace brakkon::test
