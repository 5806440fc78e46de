/*
 * Packs numbers and texts into a message body, low byte first, and unpacks them again with a check
 * of the length before each read.
 */
#include "sandbox/game/Message.h"

#include "base/Text.h"

namespace brakkon::sandbox {
namespace {

constexpr std::size_t kLongestText = 127;

}  // namespace

// Shortens the text by whole characters before encoding, so no two-byte character is split. Of 100
// Hangul syllables, 200 bytes in CP949, 63 remain, which take 126 bytes.
Message& Message::text(std::string_view utf8) {
    std::size_t count = kLongestText;
    std::string encoded;
    do {
        encoded = toCp949(firstCharacters(utf8, count--));
    } while (encoded.size() > kLongestText);
    return i8(std::ssize(encoded)).raw(asBytes(encoded));
}

Message& Message::raw(ByteView bytes) {
    body_.insert(body_.end(), bytes.begin(), bytes.end());
    return *this;
}

Message& Message::append(std::int64_t number, int width) {
    for (int i = 0; i < width; ++i) body_.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
    return *this;
}

std::uint32_t Reader::take(std::size_t width) {
    if (rest_.size() < width) throw BadFrame("A frame ends before its last field.");
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < width; ++i) number |= std::uint32_t{rest_[i]} << (8 * i);
    rest_ = rest_.subspan(width);
    return number;
}

}  // namespace brakkon::sandbox
