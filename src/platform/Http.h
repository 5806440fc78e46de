// HTTP and HTTPS transfers, and no other scheme, not even after a redirect. Certificates are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "platform/Clock.h"

namespace brakkon {

class Loop;

struct HttpRequest {
    std::string url;
    // With a body the request is a POST.
    std::optional<std::string> body;
    std::string contentType = "application/x-www-form-urlencoded";
    // The transfer fails when nothing has arrived for this long, by the platform's clock.
    Millis timeout = 20s;
    std::size_t maxSize = 16 << 20;
    // A body longer than maxSize is kept as far as it fits, and the answer is whole all the same (isCut);
    // otherwise the transfer fails there.
    bool keepsWhatFits = false;
    // Bytes received and bytes expected, 0 while that is unknown.
    std::function<void(std::uint64_t, std::uint64_t)> onProgress;
};

struct HttpResponse {
    // The whole body arrived, with a status of 200 to 299.
    bool ok = false;
    int status = 0;
    // Where the redirects ended.
    std::string url;
    Bytes body;
    // The answer's Content-Type header as the server sent it, with its charset; empty when it sent none.
    std::string contentType;
    // The body was cut at the request's maxSize.
    bool isCut = false;
};

// The whole address that a reference on the page at `base` means; empty when it means none.
std::string resolveAddress(const std::string& base, const std::string& reference);

class Http {
public:
    explicit Http(Loop& loop);
    ~Http();

    // The answer is always a later event, even for an address that cannot be asked. It is the callback's to
    // keep: the body may be moved out of it.
    Handle send(HttpRequest request, Callback<HttpResponse&> onDone);
    // For a request whose answer nobody reads. It outlives whoever sent it.
    void sendAndForget(HttpRequest request);

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace brakkon
