/*
 * Keeps one RSA key pair in OpenSSL's EVP form and decrypts, signs and verifies with it. The
 * constructor settles the key, from the PEM file or freshly generated, and the const methods then
 * work on that shared key. Cipher texts and signatures pass through the Base64 helpers. Failed
 * setup calls throw through check(), while input that does not fit the key comes back as an empty
 * optional or as false.
 */
#include "sandbox/io/RsaKey.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "base/Bytes.h"
#include "sandbox/core/Files.h"

namespace brakkon::sandbox {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// A modulus of several small primes is found many times sooner, and its public half looks the same.
constexpr int kBitsPerPrime = 1024;

// OpenSSL reports failure as 0 or as a negative number, so a test for 0 alone would let a -2 pass.
void check(int result) {
    if (result <= 0) throw std::runtime_error("An RSA operation failed.");
}

// The caller owns the result. RSA needs at least two primes, hence the floor: 1024 and 2048 bits
// both get 2, 4096 bits get 4.
EVP_PKEY* generate(int bits) {
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    check(EVP_PKEY_keygen_init(context.get()));
    check(EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits));
    check(EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), std::max(2, bits / kBitsPerPrime)));
    check(EVP_PKEY_generate(context.get(), &key));
    return key;
}

EVP_PKEY* parse(const std::string& pem) {
    const Bio source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr);
}

std::string writtenBy(const auto& write) {
    const Bio sink(BIO_new(BIO_s_mem()), BIO_free);
    check(write(sink.get()));
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(sink.get(), &text));
    return {text, size};
}

std::string toBase64(ByteView bytes) {
    // EVP_EncodeBlock ends its text with a zero byte, which needs room and is then cut off: 256
    // bytes take 344 characters plus 1.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(asText(text));
}

// Empty for what is not Base64.
Bytes fromBase64(std::string_view text) {
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), asBytes(text).data(), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the padding as decoded bytes and returns -1 on failure. "QQ==" gives
    // 3, less 1 for each "=", so 1 byte is left; a failure ends at 0.
    bytes.resize(std::max(0, size - text.ends_with('=') - text.ends_with("==")));
    return bytes;
}

}  // namespace

RsaKey::RsaKey(const std::filesystem::path& file, int bits)
    : key_(parse(readFile(file).value_or("")), EVP_PKEY_free) {
    if (key_) return;
    // The bits count only here: a key read from the file keeps the size it was made with.
    key_.reset(generate(bits), EVP_PKEY_free);
    writePrivateFile(file, writtenBy([&](BIO* sink) {
                         return PEM_write_bio_PrivateKey(sink, key_.get(), nullptr, nullptr, 0, nullptr,
                                                         nullptr);
                     }));
}

std::string RsaKey::publicPem() const {
    return writtenBy([&](BIO* sink) { return PEM_write_bio_PUBKEY(sink, key_.get()); });
}

// Repeatable because sign() uses RSA's default PKCS#1 v1.5 padding, which has no random part.
// Another padding or digest there would change the texts derived from an existing key.
std::string RsaKey::deriveText(std::string_view purpose) const {
    const std::string secret = sign(purpose);
    std::array<std::uint8_t, 48> digest{};
    check(EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_sha384(), nullptr));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> RsaKey::decrypt(std::string_view base64) const {
    const Bytes blocks = fromBase64(base64);
    const auto blockSize = static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()));
    if (blocks.empty() || blocks.size() % blockSize != 0) return std::nullopt;

    const KeyContext context(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    check(EVP_PKEY_decrypt_init(context.get()));
    check(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING));
    std::string text;
    Bytes chunk(blockSize);
    for (std::size_t start = 0; start < blocks.size(); start += blockSize) {
        // EVP_PKEY_decrypt reads this as the room in the chunk and overwrites it with the length
        // of the plain text, so each block needs it set anew.
        std::size_t size = blockSize;
        if (EVP_PKEY_decrypt(context.get(), chunk.data(), &size, &blocks[start], blockSize) <= 0)
            return std::nullopt;
        text += asText(chunk).substr(0, size);
    }
    return text;
}

std::string RsaKey::sign(std::string_view text) const {
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(EVP_PKEY_get_size(key_.get()));
    std::size_t size = signature.size();
    check(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()));
    check(EVP_DigestSign(context.get(), signature.data(), &size, asBytes(text).data(), text.size()));
    return toBase64(signature);
}

bool RsaKey::hasSigned(std::string_view text, std::string_view signature) const {
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const Bytes bytes = fromBase64(signature);
    check(EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()));
    // A mismatch gives 0 and other failures may give a negative number, so only 1 counts as
    // signed.
    return EVP_DigestVerify(context.get(), bytes.data(), bytes.size(), asBytes(text).data(), text.size()) ==
           1;
}

}  // namespace brakkon::sandbox
