// An RSA key pair that lives in a file. Cipher texts and signatures are Base64.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace brakkon::sandbox {

class RsaKey {
public:
    // Makes the key, and the file, when the file does not hold one.
    RsaKey(const std::filesystem::path& file, int bits);

    std::string publicPem() const;
    // 96 hexadecimal digits that only the key's holder can work out.
    std::string deriveText(std::string_view purpose) const;

    // PKCS#1 v1.5 blocks, one after the other.
    std::optional<std::string> decrypt(std::string_view base64) const;
    std::string sign(std::string_view text) const;
    bool hasSigned(std::string_view text, std::string_view signature) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace brakkon::sandbox
