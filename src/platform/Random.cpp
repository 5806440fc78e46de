#include "platform/Random.h"

#include <random>

namespace brakkon {

struct Random::Engine {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

std::uint64_t Random::freshSeed() {
    return std::random_device()();
}

double Random::next() {
    // The standard's distributions differ from one library to the next; the top 53 bits do not.
    return static_cast<double>(engine_->bits() >> 11) * 0x1p-53;
}

std::size_t Random::index(std::size_t count) {
    return static_cast<std::size_t>(next() * static_cast<double>(count));
}

}  // namespace brakkon
