/*
 * Encrypts bytes with a public RSA key and converts Base64 both ways, through OpenSSL. rsaEncrypt
 * makes a key from the PEM text or from the two numbers, then turns each part of the text into one
 * full cipher block. The numbers pass through fromBase64, so a modulus or exponent that it refuses
 * leaves no key. A failure on the way gives an empty result, never part of a cipher.
 */
#include "platform/Crypto.h"

#include <algorithm>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "platform/Owned.h"

namespace brakkon {
namespace {

using PublicKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using Number = Owned<BIGNUM, BN_free>;

PublicKey readPublicKey(ByteView pem) {
    EVP_PKEY* key = nullptr;
    const Owned<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    const std::uint8_t* data = pem.data();
    std::size_t length = pem.size();
    // A failed decoding leaves `key` null, which the caller sees as an empty PublicKey.
    if (decoder) OSSL_DECODER_from_data(decoder.get(), &data, &length);
    return PublicKey(key);
}

Number readNumber(std::string_view base64) {
    const std::optional<Bytes> bytes = fromBase64(base64);
    // No bytes at all would otherwise be read as the number zero.
    if (!bytes || bytes->empty()) return nullptr;
    return Number(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
}

PublicKey makePublicKey(std::string_view modulusBase64, std::string_view exponentBase64) {
    const Number modulus = readNumber(modulusBase64);
    const Number exponent = readNumber(exponentBase64);
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> build(OSSL_PARAM_BLD_new());
    if (!modulus || !exponent || !build ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get())) {
        return nullptr;
    }
    // Until this call the builder holds mere pointers to the two numbers, so both must live at
    // least this long.
    const Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(build.get()));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (params && context && EVP_PKEY_fromdata_init(context.get()) > 0)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get());
    return PublicKey(key);
}

}  // namespace

std::optional<Bytes> rsaEncrypt(const RsaPublicKey& publicKey, ByteView text) {
    const PublicKey key = publicKey.pem.empty() ? makePublicKey(publicKey.modulus, publicKey.exponent)
                                                : readPublicKey(asBytes(publicKey.pem));
    // The padding takes 11 bytes of each block. A key of 11 bytes or fewer leaves no room for
    // text, and the subtraction below would reach zero or wrap around.
    if (!key || EVP_PKEY_get_size(key.get()) <= RSA_PKCS1_PADDING_SIZE) return std::nullopt;
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        return std::nullopt;
    }

    const auto blockSize = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    Bytes cipher;
    while (!text.empty()) {
        // A 2048-bit key has blocks of 256 bytes and takes 245 bytes at a time, so a text of 300
        // bytes is split into 245 and 55 and gives 512. An empty text gives an empty cipher, which
        // is not a failure.
        const ByteView part = text.first(std::min(text.size(), blockSize - RSA_PKCS1_PADDING_SIZE));
        text = text.subspan(part.size());
        // Grows before the address of the new block is taken, since growing may move the bytes.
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
    // The returned length leaves out the closing zero: 4 bytes need room for 9 characters, and 8
    // remain.
    text.resize(
        static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(asText(text));
}

std::optional<Bytes> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(text.data()),
                                       static_cast<int>(text.size()));
    // The decoder gives a zero for each "=".
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The failure value -1 has to be caught before the cast makes it huge. "AQ==" decodes to 3
    // bytes, and taking off 2 for the padding leaves 1.
    if (length < 0 || static_cast<std::size_t>(length) < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace brakkon
