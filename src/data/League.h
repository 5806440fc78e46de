// The leagues by name. The server numbers them from 1, the lowest.
#pragma once

#include <array>

namespace brakkon {

// "D" to "S", which is also the league's label in every sprite that shows one.
constexpr const char* leagueLetter(int leagueType, const char* withoutLeague) {
    constexpr std::array kLetters{"D", "C", "B", "A", "S"};
    const auto index = static_cast<std::size_t>(leagueType) - 1;
    return index < kLetters.size() ? kLetters[index] : withoutLeague;
}

}  // namespace brakkon
