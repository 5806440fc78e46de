// Public-key encryption and Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace brakkon {

// RSA with PKCS#1 v1.5 padding. A text that is longer than one block is encrypted block by block. Gives
// nothing when the key is no PEM public key.
std::optional<Bytes> rsaEncrypt(std::string_view publicKeyPem, ByteView text);

std::string toBase64(ByteView bytes);

}  // namespace brakkon
