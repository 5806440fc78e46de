#include "base/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Text.h"

namespace brakkon {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T, class Format>
bool readWhole(std::string_view text, T& value, Format format) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, format);
    return result.ec == std::errc() && result.ptr == end;
}

double parseUnsigned(std::string_view text) {
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint64_t whole = 0;
        return readWhole(text.substr(2), whole, 16) ? static_cast<double>(whole) : kNaN;
    }
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.find_first_of("0123456789.") != 0) return kNaN;
    double value = 0;
    return readWhole(text, value, std::chars_format::general) ? value : kNaN;
}

}  // namespace

std::int32_t detail::wrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    if (text.front() == '-') return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.substr(text.front() == '+' ? 1 : 0));
}

std::int64_t parseInt64(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (std::int64_t whole = 0; readWhole(text, whole, 10)) return whole;
    const double value = parseNumber(text);
    return std::abs(value) < 0x1p63 ? static_cast<std::int64_t>(value) : 0;
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    const bool isPlain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer.data(), result.ptr};
}

std::string groupDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

}  // namespace brakkon
