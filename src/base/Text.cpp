#include "base/Text.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include <iconv.h>

namespace brakkon {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string convert(std::string_view text, const char* from, const char* to,
                    void (*skip)(std::string_view&)) {
    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) throw std::runtime_error("CP949 is not available");

    std::string result(text.size() * 3, '\0');
    char* out = result.data();
    std::size_t outLeft = result.size();
    while (!text.empty()) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        iconv(converter, &in, &inLeft, &out, &outLeft);
        text.remove_prefix(text.size() - inLeft);
        if (text.empty()) break;
        skip(text);
        *out++ = '?';
        --outLeft;
    }
    iconv_close(converter);
    result.resize(result.size() - outLeft);
    return result;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    if (character > 0x10FFFF) character = kReplacement;
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(0xFF80u >> following | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

int wellFormedLength(std::string_view text) {
    // For each lead byte: the length of its sequence and the range of the byte after it, which rules out
    // long forms, surrogates and what lies beyond U+10FFFF.
    struct Lead {
        int length;
        unsigned char low, high;
    };
    const auto lead = static_cast<unsigned char>(text.front());
    const Lead form = lead < 0x80    ? Lead{1, 0, 0}
                      : lead < 0xC2  ? Lead{0, 0, 0}
                      : lead < 0xE0  ? Lead{2, 0x80, 0xBF}
                      : lead == 0xE0 ? Lead{3, 0xA0, 0xBF}
                      : lead == 0xED ? Lead{3, 0x80, 0x9F}
                      : lead < 0xF0  ? Lead{3, 0x80, 0xBF}
                      : lead == 0xF0 ? Lead{4, 0x90, 0xBF}
                      : lead < 0xF4  ? Lead{4, 0x80, 0xBF}
                      : lead == 0xF4 ? Lead{4, 0x80, 0x8F}
                                     : Lead{0, 0, 0};
    if (form.length == 0) return -1;
    for (int i = 1; i < form.length; ++i) {
        if (static_cast<std::size_t>(i) >= text.size()) return -i;
        const auto next = static_cast<unsigned char>(text[i]);
        const bool fits = i == 1 ? next >= form.low && next <= form.high : (next & 0xC0) == 0x80;
        if (!fits) return -i;
    }
    return form.length;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string toLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const std::size_t at = text.find(from); at != std::string_view::npos)
        result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string toCp949(std::string_view utf8) {
    return convert(utf8, "UTF-8", "CP949", [](std::string_view& rest) { takeCharacter(rest); });
}

std::string fromCp949(std::string_view cp949) {
    return convert(cp949, "CP949", "UTF-8", [](std::string_view& rest) { rest.remove_prefix(1); });
}

}  // namespace brakkon
