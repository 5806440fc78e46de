/*
 * Runs the TCP listeners, connections and HTTP exchanges on one Asio context, whose handlers run
 * only while poll or wait is being called. A listener wraps an accepted socket in a SocketPeer,
 * lets its owner attach callbacks and then starts the reading. Incoming bytes go to onData, which
 * for HTTP is an Exchange that gathers one request, calls the handler and closes after the
 * response. Outgoing bytes are queued in the peer, so send and close return without waiting for
 * the network.
 */
#include "sandbox/io/Network.h"

#include <array>
#include <csignal>
#include <list>
#include <optional>
#include <sstream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

namespace brakkon::sandbox {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kLargestForm = 64 * 1024;

// Kept alive by its pending read.
class SocketPeer : public Peer, public std::enable_shared_from_this<SocketPeer> {
public:
    explicit SocketPeer(tcp::socket socket) : socket_(std::move(socket)) {
        error_code ignored;
        // Small messages leave at once instead of being held back to be joined with later ones.
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void send(ByteView bytes) override {
        if (isClosing_) return;
        // Bytes on their way must neither move nor change, so new ones gather in a second string.
        // An empty leaving_ means that no write is pending, and only then may one be started here.
        waiting_ += asText(bytes);
        if (leaving_.empty()) write();
    }

    // Lets what is already queued go out before the socket shuts; later sends are ignored.
    void close() override {
        isClosing_ = true;
        if (leaving_.empty()) write();
    }

    void read() {
        socket_.async_read_some(asio::buffer(received_),
                                [self = shared_from_this()](error_code error, std::size_t size) {
                                    if (error) return self->end();
                                    if (!self->isClosing_) self->onData({self->received_.data(), size});
                                    // Reading goes on while the peer is closing, though the data
                                    // is dropped, because the error that ends this loop is what
                                    // leads to onEnd. The captured pointer keeps the peer alive
                                    // until then.
                                    self->read();
                                });
    }

private:
    void write() {
        // A write may take only part of the bytes: if 6 of 10 went out, the next one starts at
        // byte 6. Once all are gone, everything that has gathered meanwhile follows in one piece.
        if (written_ == leaving_.size()) {
            leaving_ = std::exchange(waiting_, {});
            written_ = 0;
        }
        if (leaving_.empty()) return isClosing_ ? shut() : void();
        socket_.async_write_some(asio::buffer(leaving_) + written_,
                                 [self = shared_from_this()](error_code error, std::size_t size) {
                                     if (error) return self->shut();
                                     self->written_ += size;
                                     self->write();
                                 });
    }

    void shut() {
        error_code ignored;
        // Closing the socket makes the pending read fail, so end also runs when this side closes
        // the connection.
        socket_.close(ignored);
    }

    void end() {
        close();
        if (onEnd) onEnd();
    }

    tcp::socket socket_;
    std::array<std::uint8_t, 4096> received_{};
    std::string waiting_;
    std::string leaving_;
    std::size_t written_ = 0;
    bool isClosing_ = false;
};

// One request and its response. The connection is never kept: a client's HTTP library silently repeats a
// request that dies on a reused one, which would hide a drop that a test has ordered.
class Exchange {
public:
    Exchange(const std::shared_ptr<Peer>& peer, HttpHandler handler)
        : peer_(peer), handler_(std::move(handler)) {
        parser_.body_limit(kLargestForm);
        // Lets one call to put go on from the header into the body instead of stopping after the
        // header.
        parser_.eager(true);
    }

    void receive(ByteView bytes) {
        if (parser_.is_done()) return;
        unread_ += asText(bytes);
        error_code error;
        // The parser reports how many bytes it used. The rest, such as half a header line, stays
        // for the next call, and need_more is therefore no failure. A form over the limit is
        // answered with 400.
        unread_.erase(0, parser_.put(asio::buffer(unread_), error));
        if (error && error != http::error::need_more) return respond(peer_, HttpResponse::error(400));
        if (!parser_.is_done()) return;
        const auto& request = parser_.get();
        handler_(HttpRequest(request.target(), request.body()),
                 [peer = peer_](const HttpResponse& response) { respond(peer, response); });
    }

private:
    static void respond(const std::weak_ptr<Peer>& receiver, const HttpResponse& response) {
        const auto peer = receiver.lock();
        // The reply may come long after the request, when the client has already gone; it is then
        // dropped.
        if (!peer) return;
        if (response.delivery != HttpResponse::Delivery::None) {
            const bool isWhole = response.delivery == HttpResponse::Delivery::Whole;
            peer->send(asBytes(header(response)));
            // The header has announced the full length, so for Half a body of 11 bytes breaks off
            // after 5 and the client sees the connection drop. With None it closes without a
            // single byte.
            peer->send(asBytes(response.body).first(response.body.size() / (isWhole ? 1 : 2)));
        }
        peer->close();
    }

    static std::string header(const HttpResponse& response) {
        http::response<http::empty_body> message;
        message.result(response.status);
        message.set(http::field::content_type, response.type);
        message.content_length(response.body.size());
        message.keep_alive(false);
        std::ostringstream text;
        text << message.base();
        return text.str();
    }

    // Weak, because the peer owns this exchange through onData, and a shared pointer back would
    // keep both alive forever.
    std::weak_ptr<Peer> peer_;
    HttpHandler handler_;
    http::request_parser<http::string_body> parser_;
    std::string unread_;
};

struct Listener {
    void accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) {
                const auto peer = std::make_shared<SocketPeer>(std::move(socket));
                // The owner has to set onData here, before the reading starts, since the peer
                // calls it without a check.
                onAccepted(peer);
                peer->read();
            }
            accept();
        });
    }

    tcp::acceptor acceptor;
    std::function<void(std::shared_ptr<Peer>)> onAccepted;
};

}  // namespace

struct Network::Impl {
    // Declared first and so destroyed last, after the acceptors and the signal set that use it.
    asio::io_context context{1};
    std::list<Listener> listeners;
    std::optional<asio::signal_set> signals;
};

Network::Network() : impl_(std::make_unique<Impl>()) {}
Network::~Network() = default;

int Network::serveHttp(int port, HttpHandler handler) {
    return serveTcp(port, [handler = std::move(handler)](const std::shared_ptr<Peer>& peer) {
        // Held by a shared pointer because std::function needs a callable that can be copied,
        // which a request parser does not allow.
        peer->onData = [exchange = std::make_shared<Exchange>(peer, handler)](ByteView bytes) {
            exchange->receive(bytes);
        };
    });
}

int Network::serveTcp(int port, std::function<void(std::shared_ptr<Peer>)> onAccepted) {
    try {
        const tcp::endpoint place(asio::ip::make_address(kHost), static_cast<std::uint16_t>(port));
        impl_->listeners.push_back({tcp::acceptor(impl_->context, place), std::move(onAccepted)});
    } catch (const boost::system::system_error& failure) {
        if (failure.code() == asio::error::address_in_use) {
            throw std::runtime_error(fmt::format("Port {} is taken. Is another sandbox running?", port));
        }
        throw std::runtime_error(
            fmt::format("Cannot listen on port {}: {}.", port, failure.code().message()));
    }
    Listener& listener = impl_->listeners.back();
    // Started only once the listener is in the list, as the pending accept holds its address and a
    // list does not move its elements.
    listener.accept();
    // For port 0 the system picks a free port, and this returns the one it chose.
    return listener.acceptor.local_endpoint().port();
}

void Network::onTermination(Task task) {
    impl_->signals.emplace(impl_->context, SIGINT, SIGTERM);
    // The task runs as an ordinary handler inside poll or wait, not within the signal itself, and
    // for the first signal only.
    impl_->signals->async_wait([task = std::move(task)](error_code, int) { task(); });
}

bool Network::poll() {
    // Runs what is ready without blocking, and tells whether anything ran.
    return impl_->context.poll() > 0;
}

void Network::wait(Millis span) {
    // Blocks until one handler has run or the span is over, whichever comes first.
    impl_->context.run_one_for(std::chrono::milliseconds(span));
}

}  // namespace brakkon::sandbox
