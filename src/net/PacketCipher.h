// The cipher of the game server's link, and the process's one working key, which the server hands out in
// two halves after each connect.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/Singleton.h"

namespace brakkon {

class PacketCipher : public Singleton<PacketCipher> {
public:
    using Key = std::array<std::uint8_t, 8>;

    // Enciphers and deciphers alike. Without a key it leaves the bytes as they are.
    void apply(std::span<std::uint8_t> bytes) const;

    std::optional<Key> szEternityKey;
    std::optional<Key> szVolatilityKey;

private:
    friend Singleton;
    PacketCipher();

    std::uint32_t _keyBase;
    std::uint32_t _keyExpand;
    std::uint32_t lengthFactor_;
};

}  // namespace brakkon
