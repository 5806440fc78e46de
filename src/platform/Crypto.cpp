#include "platform/Crypto.h"

#include <algorithm>

#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "platform/Owned.h"

namespace brakkon {
namespace {

using PublicKey = Owned<EVP_PKEY, EVP_PKEY_free>;

PublicKey readPublicKey(ByteView pem) {
    EVP_PKEY* key = nullptr;
    const Owned<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    const std::uint8_t* data = pem.data();
    std::size_t length = pem.size();
    if (decoder) OSSL_DECODER_from_data(decoder.get(), &data, &length);
    return PublicKey(key);
}

}  // namespace

std::optional<Bytes> rsaEncrypt(std::string_view publicKeyPem, ByteView text) {
    const PublicKey key = readPublicKey(asBytes(publicKeyPem));
    if (!key || EVP_PKEY_get_size(key.get()) <= RSA_PKCS1_PADDING_SIZE) return std::nullopt;
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        return std::nullopt;
    }

    const auto blockSize = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    Bytes cipher;
    while (!text.empty()) {
        const ByteView part = text.first(std::min(text.size(), blockSize - RSA_PKCS1_PADDING_SIZE));
        text = text.subspan(part.size());
        cipher.resize(cipher.size() + blockSize);
        std::size_t length = blockSize;
        if (EVP_PKEY_encrypt(context.get(), &cipher[cipher.size() - blockSize], &length, part.data(),
                             part.size()) <= 0) {
            return std::nullopt;
        }
    }
    return cipher;
}

std::string toBase64(ByteView bytes) {
    // The encoder ends its text with a zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(
        static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(asText(text));
}

}  // namespace brakkon
