// Conversions between numbers and text. None of them fails, and none depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brakkon {

namespace detail {
std::int32_t wrapToInt32(double value);
}

// Truncates toward zero and wraps to 32 bits; NaN and the infinities give 0. A cast of a computed double
// is undefined outside the integer's range, so every such cast goes through here.
inline std::int32_t toInt32(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);
    return detail::wrapToInt32(value);
}

// A decimal number, or a hexadecimal one after "0x", with white space around it ignored. Blank text is 0
// and anything else NaN.
double parseNumber(std::string_view text);

inline std::int32_t parseInt32(std::string_view text) {
    return toInt32(parseNumber(text));
}

// Keeps every digit of a whole number; 0 for what is no number or does not fit.
std::int64_t parseInt64(std::string_view text);

// The shortest decimal text that reads back as the same number: "3", "1.1", "NaN".
std::string numberText(double value);

// "1,234,567"
std::string groupDigits(std::int64_t value);

}  // namespace brakkon
