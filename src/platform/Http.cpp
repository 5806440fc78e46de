#include "platform/Http.h"

#include <algorithm>

#include <curl/curl.h>

#include "base/Object.h"
#include "platform/Loop.h"
#include "platform/Owned.h"

namespace brakkon {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 10;
// Enough for a request on a fresh connection to be sent, and a quick answer read, within one round.
constexpr int kStepsPerRound = 4;
constexpr long kReadSize = 256 << 10;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://127.0.0.1/");
}

// One request on the wire. It only records what happens: the game is never called from inside libcurl.
class Exchange {
public:
    explicit Exchange(HttpRequest request) : request_(std::move(request)), easy_(curl_easy_init()) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kSchemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        // Or cancelling would wait for a slow name server.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_USERAGENT, "Brakkon");
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        // A large body is read in a quarter of a megabyte at a time, not sixteen kilobytes: from a fast
        // server each read is an event that the loop handles.
        set(CURLOPT_BUFFERSIZE, kReadSize);
        if (isLoopback(request_.url)) set(CURLOPT_PROXY, "");
        if (request_.body) post(*request_.body);
    }

    CURL* easy() const { return easy_.get(); }
    const HttpRequest& request() const { return request_; }
    std::uint64_t received() const { return body_.size(); }

    std::uint64_t expected() const {
        return static_cast<std::uint64_t>(
            std::max<curl_off_t>(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0));
    }

    HttpResponse takeResponse(bool isWhole) {
        const int status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        const char* url = info<const char*>(CURLINFO_EFFECTIVE_URL);
        const char* type = info<const char*>(CURLINFO_CONTENT_TYPE);
        return {(isWhole || isCut_) && status >= 200 && status < 300,
                status,
                url ? url : request_.url,
                std::move(body_),
                type ? type : "",
                isCut_};
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy(), option, value); }

    template <class T>
    T info(CURLINFO name) const {
        T value{};
        curl_easy_getinfo(easy(), name, &value);
        return value;
    }

    void post(const std::string& body) {
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
        // Saves the round trip of asking whether a long body is welcome.
        curl_slist_append(headers_.get(), "Expect:");
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_POSTFIELDS, body.c_str());
    }

    static std::size_t receive(char* data, std::size_t, std::size_t length, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        if (self.body_.size() + length > self.request_.maxSize) {
            if (!self.request_.keepsWhatFits) return CURL_WRITEFUNC_ERROR;
            length = self.request_.maxSize - self.body_.size();
            self.isCut_ = true;
            const ByteView bytes = asBytes({data, length});
            self.body_.insert(self.body_.end(), bytes.begin(), bytes.end());
            return CURL_WRITEFUNC_ERROR;
        }
        // A long body is not copied each time that it outgrows its room: it has what its length says, as far
        // as it may grow.
        if (self.body_.empty())
            self.body_.reserve(
                static_cast<std::size_t>(std::min<std::uint64_t>(self.expected(), self.request_.maxSize)));
        const ByteView bytes = asBytes({data, length});
        self.body_.insert(self.body_.end(), bytes.begin(), bytes.end());
        return length;
    }

    HttpRequest request_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_;
    Bytes body_;
    bool isCut_ = false;
};

}  // namespace

std::string resolveAddress(const std::string& base, const std::string& reference) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* whole = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK) {
        return {};
    }
    return Owned<char, curl_free>(whole).get();
}

class Http::Transfers final : public EventSource, public Owner {
public:
    explicit Transfers(Loop& loop) : loop_(loop), multi_(curl_multi_init()) { loop_.addSource(*this); }

    ~Transfers() override {
        for (const auto transfer : running_) transfer->end();
        loop_.removeSource(*this);
    }

    Handle add(HttpRequest request, Callback<HttpResponse&> onDone) {
        const auto transfer = std::make_shared<Transfer>(*this, std::move(request), std::move(onDone));
        if (transfer->isActive()) {
            curl_multi_add_handle(multi_.get(), transfer->exchange.easy());
            running_.append(transfer);
        }
        return Handle(transfer);
    }

    bool poll() override {
        if (running_.empty()) return false;
        bool happened = perform();
        for (const auto transfer : running_.existing()) {
            if (loop_.exitCode()) break;
            happened |= transfer->report();
            Object::collectGarbage();
        }
        return happened;
    }

    void watch(std::vector<pollfd>& descriptors) override {
        fd_set reading{};
        fd_set writing{};
        fd_set failing{};
        int last = -1;
        curl_multi_fdset(multi_.get(), &reading, &writing, &failing, &last);
        for (int socket = 0; socket <= last; ++socket) {
            if (FD_ISSET(socket, &reading)) descriptors.push_back({socket, POLLIN, 0});
            if (FD_ISSET(socket, &writing)) descriptors.push_back({socket, POLLOUT, 0});
        }
    }

private:
    struct Transfer final : Activity {
        Transfer(Transfers& transfers, HttpRequest request, Callback<HttpResponse&> callback)
            : Activity(callback.owner()),
              host(transfers),
              exchange(std::move(request)),
              onDone(std::move(callback)),
              lastHeard(host.loop_.clock().tick()) {}

        // Tells the sender what is new, and says whether there was anything.
        bool report() {
            const Millis now = host.loop_.clock().tick();
            const bool hasGrown = std::exchange(reported, exchange.received()) != exchange.received();
            if (hasGrown) {
                lastHeard = now;
                if (const auto& onProgress = exchange.request().onProgress)
                    onProgress(reported, exchange.expected());
            }
            if (!isActive() || (!result && now - lastHeard < exchange.request().timeout)) return hasGrown;
            HttpResponse response = exchange.takeResponse(result == CURLE_OK);
            end();
            onDone(response);
            return true;
        }

        void onEnd() override {
            curl_multi_remove_handle(host.multi_.get(), exchange.easy());
            host.running_.removeFirst([this](const auto& transfer) { return transfer.get() == this; });
        }

        Transfers& host;
        Exchange exchange;
        Callback<HttpResponse&> onDone;
        Millis lastHeard;
        std::uint64_t reported = 0;
        std::optional<CURLcode> result;
    };

    // Says whether a socket was ready or a transfer had a step to take, so that another round is worth it.
    // A step that makes a socket ready at once, as a connection on this machine does, is taken in the same
    // round: the request goes out now, not after whatever the loop runs next.
    bool perform() {
        bool happened = false;
        int count = 0;
        for (int round = 0; round < kStepsPerRound; ++round) {
            int readySockets = 0;
            long wait = -1;
            curl_multi_wait(multi_.get(), nullptr, 0, 0, &readySockets);
            curl_multi_timeout(multi_.get(), &wait);
            const bool isDue = readySockets > 0 || wait == 0;
            if (round > 0 && !isDue) break;
            happened |= isDue;
            curl_multi_perform(multi_.get(), &count);
        }
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            for (const auto& transfer : running_.items()) {
                if (transfer->exchange.easy() == message->easy_handle)
                    transfer->result = message->data.result;
            }
        }
        return happened;
    }

    Loop& loop_;
    Owned<CURLM, curl_multi_cleanup> multi_;
    StableList<std::shared_ptr<Transfer>> running_;
};

Http::Http(Loop& loop) : transfers_(std::make_unique<Transfers>(loop)) {}

Http::~Http() = default;

Handle Http::send(HttpRequest request, Callback<HttpResponse&> onDone) {
    return transfers_->add(std::move(request), std::move(onDone));
}

void Http::sendAndForget(HttpRequest request) {
    transfers_->add(std::move(request), {transfers_.get(), [] {}});
}

}  // namespace brakkon
