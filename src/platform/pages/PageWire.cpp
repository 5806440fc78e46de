/*
 * Writes and reads the fields of a frame in one fixed byte order, whatever the machine's own. A
 * Writer reserves the header, appends fields and fills in the length in done(); a Reader takes
 * fields off the front of a view, which must outlive it.
 */
#include "platform/pages/PageWire.h"

namespace brakkon::pageWire {
namespace {

void put(std::string& into, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) into.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

Writer::Writer(Kind kind) {
    frame_.assign(kHeaderSize, '\0');
    frame_.push_back(static_cast<char>(kind));
}

Writer& Writer::number(std::uint32_t value) {
    put(frame_, value);
    return *this;
}

Writer& Writer::text(std::string_view value) {
    put(frame_, static_cast<std::uint32_t>(value.size()));
    frame_.append(value);
    return *this;
}

Writer& Writer::textBefore(std::size_t length) {
    following_ = length;
    return number(static_cast<std::uint32_t>(length));
}

std::string Writer::done() {
    // The length leaves out the header but counts the bytes sent afterwards: a kind and one number
    // give 5. The frame is moved out, so a Writer serves once.
    std::string length;
    put(length, static_cast<std::uint32_t>(frame_.size() - kHeaderSize + following_));
    frame_.replace(0, kHeaderSize, length);
    return std::move(frame_);
}

// Needs at least four bytes; the callers here and in PageRenderer check that first.
std::uint32_t lengthOf(std::string_view header) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(header[i])} << (8 * i);
    return value;
}

std::optional<Kind> Reader::kind() {
    if (!isGood_ || rest_.empty()) {
        isGood_ = false;
        return std::nullopt;
    }
    const auto kind = static_cast<Kind>(static_cast<std::uint8_t>(rest_.front()));
    rest_.remove_prefix(1);
    return kind;
}

// A failed read also gives 0, so isGood() or isAtEnd() must tell the two apart.
std::uint32_t Reader::number() {
    if (!isGood_ || rest_.size() < kHeaderSize) {
        isGood_ = false;
        return 0;
    }
    const std::uint32_t value = lengthOf(rest_);
    rest_.remove_prefix(kHeaderSize);
    return value;
}

std::string Reader::text(std::uint32_t longest) {
    const std::uint32_t length = number();
    if (!isGood_ || length > longest || length > rest_.size()) {
        isGood_ = false;
        return {};
    }
    std::string value(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return value;
}

}  // namespace brakkon::pageWire
