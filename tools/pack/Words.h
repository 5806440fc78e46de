// Words and numbers as manifests write them. Unlike the game's loose readers, these refuse what they cannot
// read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon::pack {

// The non-empty, trimmed parts between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ");

std::optional<double> parseNumber(std::string_view text);
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);

// At most four decimals, so that the last bits of a sine never reach a fingerprint.
std::string formatNumber(double number);

}  // namespace brakkon::pack
