#include "base/Url.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace brakkon {

bool isWebAddress(std::string_view address) {
    const std::string start = toLowerAscii(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isUnreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                  (c >= 'a' && c <= 'z') || c == '-' || c == '.' || c == '_' || c == '~';
        result += isUnreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string encodeForm(const Form& form) {
    std::string result;
    for (const auto& [name, value] : form) {
        if (!result.empty()) result += '&';
        result += percentEncode(name) + '=' + percentEncode(value);
    }
    return result;
}

}  // namespace brakkon
