/*
 * Runs a sandbox in the test's own process and speaks to it as a client would. The sandbox
 * advances when settle() polls it, so exchange() polls between reads and pass() after each step of
 * the clock. A request goes down through call(), encrypt(), post() and exchange(), and its answer
 * comes back up as JSON.
 */
#include "SandboxFixture.h"

#include <fmt/core.h>
#include <openssl/pem.h>

#include "Connection.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace brakkon::test {

SandboxFixture::SandboxFixture()
    : options(Options::forBuild(buildFolder(), folder.path() / "data", [this] { return now; })) {
    restart();
    wid = services->registerPlayer(1);
}

void SandboxFixture::restart() {
    // emplace destroys the old sandbox before it builds the new one, so the two never hold the
    // data folder together.
    services.emplace(options);
}

void SandboxFixture::settle() {
    while (services->poll()) {
    }
}

void SandboxFixture::pass(sandbox::Millis span, sandbox::Millis step) {
    // The last step is cut to what is left: 120 in steps of 50 moves the clock by 50, 50 and 20. A
    // step must be above zero, or the loop has no end.
    for (; span > 0; span -= step) {
        now += std::min(span, step);
        settle();
    }
}

int SandboxFixture::webPort() const {
    return parseInt32(split(services->address(), ":").back());
}

SandboxFixture::Response SandboxFixture::exchange(const std::string& request) {
    constexpr int kPatience = 1000;
    Connection connection(webPort());
    connection.send(request);
    std::string text;
    // Bounded by rounds, so a request that gets no answer ends with status 0 instead of hanging
    // the test.
    for (int round = 0; round < kPatience && !connection.hasEnded(); ++round) {
        settle();
        text += connection.receive();
    }
    const std::size_t gap = text.find("\r\n\r\n");
    if (gap == std::string::npos) return {};
    return {parseInt32(split(text, " ").at(1)), text.substr(0, gap), text.substr(gap + 4)};
}

SandboxFixture::Response SandboxFixture::post(const std::string& path, const Form& form) {
    const std::string body = encodeForm(form);
    return exchange(fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body));
}

std::string SandboxFixture::encrypt(const std::string& text) const {
    const std::string pem =
        services->settings(1)[text.size() <= 100 ? "shortTextKey" : "longTextKey"].toText();
    const std::shared_ptr<BIO> source(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    const std::shared_ptr<EVP_PKEY> key(PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr),
                                        EVP_PKEY_free);
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_encrypt_init(context.get());

    std::size_t size = EVP_PKEY_get_size(key.get());
    Bytes blocks;
    // PKCS #1 v1.5 padding takes 11 bytes of each block. With a 128-byte key, a text of 300 bytes
    // is cut into 117, 117 and 66, and gives three blocks of 128.
    for (std::size_t start = 0; start < text.size(); start += size - 11) {
        const std::string chunk = text.substr(start, size - 11);
        blocks.resize(blocks.size() + size);
        EVP_PKEY_encrypt(context.get(), &blocks[blocks.size() - size], &size, asBytes(chunk).data(),
                         chunk.size());
    }
    Bytes base64(blocks.size() * 2);
    base64.resize(EVP_EncodeBlock(base64.data(), blocks.data(), static_cast<int>(blocks.size())));
    return std::string(asText(base64));
}

JsonValue SandboxFixture::call(const std::string& operation, const JsonValue::Members& parameters,
                               Form plain) {
    JsonValue::Members all = {{"wid", wid}, {"kid", me().messengerId}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    plain.emplace_back("data", encrypt(JsonValue::object(all).dump()));
    return JsonValue::parse(post("/Json/" + operation + ".ashx", plain).body);
}

int SandboxFixture::codeOf(const std::string& operation, const JsonValue::Members& parameters) {
    const JsonValue code = call(operation, parameters)["ErrorCode"];
    EXPECT_TRUE(code.exists()) << operation;
    return code.toInt();
}

Account SandboxFixture::friendWho(const std::function<bool(const Account&)>& fits) {
    // The temporary account lives until the loop ends, because the range is bound to its member.
    for (const Friendship& tie : me().friends) {
        if (Account other = services->accounts().player(tie.friendWid); fits(other)) return other;
    }
    throw std::runtime_error("There is no such friend.");
}

}  // namespace brakkon::test
