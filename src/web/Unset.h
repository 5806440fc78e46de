// What a number of the lobby holds until an answer has filled it.
#pragma once

#include <limits>

namespace brakkon {

inline constexpr int kUnset = std::numeric_limits<int>::min();

}  // namespace brakkon
