// Public-key encryption and Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace brakkon {

// A public RSA key, as a PEM text or as its two numbers: the modulus and the public exponent, each
// big-endian bytes written in Base64 ("AQAB" is 65537). The PEM text is taken when there is one.
struct RsaPublicKey {
    std::string pem;
    std::string modulus;
    std::string exponent;
};

// RSA with PKCS#1 v1.5 padding. A text that is longer than one block is encrypted block by block. Gives
// nothing when the key cannot be used.
std::optional<Bytes> rsaEncrypt(const RsaPublicKey& key, ByteView text);

std::string toBase64(ByteView bytes);
// Nothing for a text that is not Base64 with its padding.
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace brakkon
