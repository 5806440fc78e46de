// One connection's frames: the markers around a body, and the cipher over it.
#pragma once

#include <array>
#include <optional>

#include "sandbox/Options.h"
#include "sandbox/game/Message.h"

namespace brakkon::sandbox {

class Framing {
public:
    // Twice a selector pair and a key half.
    using KeyBlock = std::array<std::uint8_t, 20>;

    explicit Framing(CipherConstants constants) : constants_(constants) {}

    // Bodies travel plain until this is called.
    void setKey(const KeyBlock& block);
    bool hasKey() const { return key_.has_value(); }

    Bytes wrap(const Message& message) const;

    void feed(ByteView bytes) { unread_.insert(unread_.end(), bytes.begin(), bytes.end()); }
    // The next whole body, deciphered. Throws BadFrame when the stream has lost its markers.
    std::optional<Bytes> next();

private:
    void transform(std::span<std::uint8_t> body) const;

    CipherConstants constants_;
    std::optional<std::array<std::uint8_t, 8>> key_;
    Bytes unread_;
};

}  // namespace brakkon::sandbox
