/*
 * XORs bytes with a stream made from a running state, both key halves and the length, so a second
 * pass with the same keys restores them.
 */
#include "net/PacketCipher.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {

PacketCipher::PacketCipher()
    : _keyBase(static_cast<std::uint32_t>(platform().settings().cipherSeed)),
      _keyExpand(static_cast<std::uint32_t>(platform().settings().cipherMultiplier)),
      lengthFactor_(static_cast<std::uint32_t>(platform().settings().cipherLengthFactor)) {}

void PacketCipher::apply(std::span<std::uint8_t> bytes) const {
    if (!szEternityKey || !szVolatilityKey) return;
    const auto lengthByte = static_cast<std::uint8_t>(bytes.size() * lengthFactor_);
    // Each call starts the stream afresh, so a body must be processed whole, at its full length.
    std::uint32_t state = _keyBase;
    for (std::size_t i = 0; i < bytes.size(); ++i, state *= _keyExpand) {
        const std::size_t k = i % szEternityKey->size();
        bytes[i] ^=
            static_cast<std::uint8_t>(state >> 8) ^ (*szEternityKey)[k] ^ (*szVolatilityKey)[k] ^ lengthByte;
    }
}

}  // namespace brakkon
