/*
 * Splits a request's target into path and query, and gathers the fields of the query and then of
 * the form body into one object.
 */
#include "sandbox/io/Http.h"

#include <charconv>

#include "base/Text.h"

namespace brakkon::sandbox {
namespace {

constexpr std::size_t kMostFields = 64;

// A "%" that starts no escape stays as it is.
std::string percentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hexadecimal digits. "%41" becomes "A", while in "%4G" the parser
        // stops after one digit and the text stays.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

void addFields(std::string_view form, JsonValue::Members& fields) {
    // Splitting and replacing "+" come before decoding, so an escaped sign remains part of its
    // value: "a=1%262%2B" gives "1&2+".
    for (const std::string& pair : split(replaceAll(form, "+", " "), "&")) {
        const std::size_t sign = pair.find('=');
        // Pairs without "=" are skipped, and so is everything after 64 fields, counting query and
        // form together.
        if (sign == std::string::npos || fields.size() == kMostFields) continue;
        fields.emplace_back(percentDecode(pair.substr(0, sign)), percentDecode(pair.substr(sign + 1)));
    }
}

}  // namespace

HttpRequest::HttpRequest(std::string_view target, std::string_view body) {
    const std::size_t mark = target.find('?');
    path = percentDecode(target.substr(0, mark));
    JsonValue::Members members;
    if (mark != std::string_view::npos) addFields(target.substr(mark + 1), members);
    addFields(body, members);
    fields = JsonValue::object(members);
}

}  // namespace brakkon::sandbox
