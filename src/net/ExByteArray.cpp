/*
 * Builds request frames field by field and reads received bytes through a position that moves
 * forward with each read. Writes append at the end whatever the position is. The constructor puts
 * a length of 0 in the header, because the real one is known only when flush() has the whole body.
 * The keys belong to no buffer: setKey(), changeKey() and clear() alter the one shared cipher,
 * which flush() and decode() then use.
 */
#include "net/ExByteArray.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "net/PacketCipher.h"

namespace brakkon {
namespace {

constexpr std::array<std::uint8_t, ExByteArray::kMarkerSize> kStartMarker{0xFE, 0xFC, 0xFA};
constexpr std::array<std::uint8_t, ExByteArray::kMarkerSize> kEndMarker{0xFB, 0xFD, 0xFE};
constexpr std::size_t kLongestText = 127;
// Two selector bytes and eight of the key.
constexpr std::size_t kKeyHalfSize = 10;

PacketCipher::Key readKeyHalf(ExByteArray& data) {
    const ByteView selectors = data.readBytes(2);
    PacketCipher::Key half{};
    std::ranges::copy(data.readBytes(half.size()), half.begin());
    // Differing lowest bits in the selectors mean reversed key bytes: 0x12 ^ 0x07 is 0x15, which
    // is odd, so the half is turned round.
    if ((selectors[0] ^ selectors[1]) & 1) std::ranges::reverse(half);
    return half;
}

}  // namespace

ExByteArray::ExByteArray(PacketCommand iHeader, bool isEncript) : isEncript_(isEncript) {
    writeBytes(kStartMarker).writeShort(0).writeShort(static_cast<int>(iHeader));
}

ExByteArray& ExByteArray::write(int value, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

ExByteArray& ExByteArray::writeText(std::string_view text) {
    // 127 is the largest count that survives readText(), which takes the length byte as signed.
    const std::string encoded = toCp949(text).substr(0, kLongestText);
    return writeByte(static_cast<int>(encoded.size())).writeBytes(asBytes(encoded));
}

ExByteArray& ExByteArray::writeBytes(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// The end marker is added after enciphering, so it stays plain and outside the length. An opcode
// and one int make a body of 6, length bytes 06 00 and a frame of 14 bytes.
ExByteArray& ExByteArray::flush() {
    const std::span body = std::span(bytes_).subspan(kHeaderSize);
    if (isEncript_) PacketCipher::getInstance().apply(body);
    bytes_[kMarkerSize] = static_cast<std::uint8_t>(body.size());
    bytes_[kMarkerSize + 1] = static_cast<std::uint8_t>(body.size() >> 8);
    position_ = 0;
    return writeBytes(kEndMarker);
}

ByteView ExByteArray::readBytes(std::size_t count) {
    if (count > bytesAvailable()) throw PacketError("the body ends too soon");
    position_ += count;
    // A view into this buffer, not a copy: a later write or discardRead() can invalidate it.
    return bytes().subspan(position_ - count, count);
}

std::uint32_t ExByteArray::read(std::size_t size) {
    const ByteView field = readBytes(size);
    std::uint32_t value = 0;
    // The bytes 34 12 give 0x1234.
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{field[i]} << (8 * i);
    return value;
}

std::string ExByteArray::readText() {
    return fromCp949(asText(readBytes(static_cast<std::size_t>(nonNegative(readByte())))));
}

// Too few bytes for a marker throw PacketError instead of returning false.
bool ExByteArray::checkMarker(ByteView marker, std::size_t positionIfWrong) {
    if (std::ranges::equal(readBytes(marker.size()), marker)) return true;
    setPosition(positionIfWrong);
    return false;
}

bool ExByteArray::checkStart() {
    return checkMarker(kStartMarker, 0);
}

bool ExByteArray::checkEnd() {
    return checkMarker(kEndMarker, kMarkerSize);
}

void ExByteArray::decode() {
    // The position is ignored and the key stream starts at byte 0, so the buffer must hold exactly
    // the enciphered opcode and payload.
    PacketCipher::getInstance().apply(bytes_);
}

void ExByteArray::discardRead() {
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
}

void ExByteArray::setPosition(std::size_t position) {
    position_ = std::min(position, bytes_.size());
}

void ExByteArray::setKey(ExByteArray& data) {
    if (data.bytesAvailable() != 2 * kKeyHalfSize) return;
    // Reading this half leaves exactly the 10 bytes that changeKey() insists on.
    PacketCipher::getInstance().szEternityKey = readKeyHalf(data);
    changeKey(data);
}

void ExByteArray::changeKey(ExByteArray& data) {
    if (data.bytesAvailable() == kKeyHalfSize)
        PacketCipher::getInstance().szVolatilityKey = readKeyHalf(data);
}

void ExByteArray::clear() {
    PacketCipher::getInstance().szEternityKey.reset();
    PacketCipher::getInstance().szVolatilityKey.reset();
}

int nonNegative(int value) {
    if (value < 0) throw PacketError("a count or a size is negative");
    return value;
}

}  // namespace brakkon
