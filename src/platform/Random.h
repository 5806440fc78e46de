// The one source of chance in the game. The same seed gives the same numbers on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace brakkon {

class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    static std::uint64_t freshSeed();

    // Uniform in [0, 1).
    double next();
    // Uniform among 0 to count - 1.
    std::size_t index(std::size_t count);

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace brakkon
