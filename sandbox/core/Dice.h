// Seeded chance that comes out the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace brakkon::sandbox {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(engine_()); }
    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(bits() % (high - low + 1U)); }
    bool oneIn(int count) { return between(1, count) == 1; }
    int sign() { return oneIn(2) ? 1 : -1; }

    const auto& pick(const auto& items) { return items[bits() % std::size(items)]; }

private:
    std::mt19937 engine_;
};

}  // namespace brakkon::sandbox
