/*
 * Splits text into words and converts between text and numbers. parseNumber reports failure as
 * nullopt, and toNumber turns that into a ValueError, which toNumbers passes on at the first bad
 * word.
 */
#include "pack/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "pack/Element.h"

namespace brakkon::pack {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        // Parts that are empty or only spaces are dropped, so "a, b,,c" split at commas gives "a",
        // "b" and "c".
        if (const auto first = part.find_first_not_of(' '); first != part.npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
        }
        start = end + 1;
    }
    return parts;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be consumed, so "12px" is refused. from_chars also reads "inf" and
    // "nan", hence the test for finiteness.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    const auto number = parseNumber(text);
    if (!number) throw ValueError(fmt::format("'{}' is not a number", text));
    return *number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& word : split(text, " ,")) numbers.push_back(toNumber(word));
    return numbers;
}

std::string formatNumber(double number) {
    constexpr double kPrecision = 1e4;
    if (!std::isfinite(number)) throw ValueError("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0);
}

}  // namespace brakkon::pack
