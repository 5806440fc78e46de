/*
 * Cuts a connection's byte stream into message bodies, and wraps outgoing ones. Bytes collect in
 * unread_ through feed(), and a call of next() takes at most one whole frame off the front. Both
 * directions share transform(), which leaves bodies as they are until setKey() has been called.
 */
#include "sandbox/game/Framing.h"

#include <algorithm>

namespace brakkon::sandbox {
namespace {

constexpr std::array<std::uint8_t, 3> kStart{0xFE, 0xFC, 0xFA};
constexpr std::array<std::uint8_t, 3> kEnd{0xFB, 0xFD, 0xFE};
constexpr std::size_t kHeaderSize = kStart.size() + 2;

}  // namespace

void Framing::setKey(const KeyBlock& block) {
    auto& key = key_.emplace();
    for (const std::size_t start : {0, 10}) {
        // The key starts as zeros and both halves are XORed into it. Selectors 5 and 4 differ in
        // their lowest bit, so that half goes in backwards, its first byte into key[7].
        const bool isReversed = ((block[start] ^ block[start + 1]) & 1) != 0;
        for (std::size_t i = 0; i < key.size(); ++i)
            key[isReversed ? key.size() - 1 - i : i] ^= block[start + 2 + i];
    }
}

Bytes Framing::wrap(const Message& message) const {
    const Bytes& body = message.body();
    Bytes frame{kStart[0], kStart[1], kStart[2], static_cast<std::uint8_t>(body.size()),
                static_cast<std::uint8_t>(body.size() >> 8)};
    std::ranges::copy(body, std::back_inserter(frame));
    // Only the body is ciphered. The header stays plain, so that the receiver can read the length
    // before it deciphers.
    transform(std::span(frame).subspan(kHeaderSize));
    std::ranges::copy(kEnd, std::back_inserter(frame));
    return frame;
}

std::optional<Bytes> Framing::next() {
    const ByteView stream = unread_;
    if (stream.size() < kHeaderSize) return std::nullopt;
    const int length = Reader(stream.subspan(kStart.size())).i16();
    if (!std::ranges::equal(stream.first(kStart.size()), kStart) || length < 0)
        throw BadFrame("No frame starts here.");
    const std::size_t end = kHeaderSize + length;
    // With a body of 3 bytes, end is 8 and 11 bytes must have arrived; until then nothing is
    // consumed.
    if (stream.size() < end + kEnd.size()) return std::nullopt;
    if (!std::ranges::equal(stream.subspan(end, kEnd.size()), kEnd)) throw BadFrame("A frame lacks its end.");

    // Copied out before the erase, because stream is only a view of unread_.
    Bytes body(stream.begin() + kHeaderSize, stream.begin() + end);
    unread_.erase(unread_.begin(), unread_.begin() + end + kEnd.size());
    transform(body);
    return body;
}

void Framing::transform(std::span<std::uint8_t> body) const {
    if (!key_) return;
    const auto lengthByte = body.size() * static_cast<std::uint32_t>(constants_.lengthFactor);
    // Starts from the seed again for each body, so no frame depends on an earlier one. As the
    // bytes are only XORed, the same call ciphers and deciphers.
    auto state = static_cast<std::uint32_t>(constants_.seed);
    for (std::size_t i = 0; i < body.size(); ++i) {
        body[i] ^= static_cast<std::uint8_t>((state >> 8) ^ (*key_)[i % key_->size()] ^ lengthByte);
        state *= static_cast<std::uint32_t>(constants_.multiplier);
    }
}

}  // namespace brakkon::sandbox
