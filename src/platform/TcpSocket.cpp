/*
 * Runs a client connection without blocking: Asio does the connecting, then non-blocking reads and
 * writes follow, all driven by poll() as an event source of the loop. Handlers only store their
 * result in attempt_, and signals are emitted from within poll(), so neither the constructor nor
 * write() emits one. TcpSocket is a thin shell over a shared Connection. On dispose it lets go of
 * the connection, which lives on in a list if it still has bytes to send.
 */
#include "platform/TcpSocket.h"

#include <array>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "base/Singleton.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr Millis kConnectTimeout = 20s;
constexpr int kLastPort = 65535;

// Keeps the connections whose socket has gone while they still had bytes to send.
class Lingering : public Singleton<Lingering> {
public:
    // Held by base type because Connection is private to TcpSocket; onDispose casts back.
    std::vector<std::shared_ptr<EventSource>> connections;

private:
    friend Singleton;
    Lingering() = default;
};

}  // namespace

class TcpSocket::Connection final : public EventSource {
public:
    Connection(TcpSocket& owner, const std::string& host, int port)
        : owner_(&owner), loop_(platform().loop()), deadline_(loop_.clock().tick() + kConnectTimeout) {
        // Registered before the port is checked, so that a bad port such as 0 or 65536 is also
        // reported by a later poll() as connectFailed, when the owner has had time to attach its
        // listeners.
        loop_.addSource(*this);
        if (port > 0 && port <= kLastPort) {
            lookUp(host, static_cast<std::uint16_t>(port));
        } else {
            attempt_ = asio::error::invalid_argument;
        }
    }

    ~Connection() override { close(); }

    bool isConnected() const { return state_ == State::Connected; }
    bool isClosed() const { return state_ == State::Closed; }

    void write(ByteView bytes) {
        // Appended behind older bytes to keep the order. Whatever the system does not take at once
        // waits for the next poll().
        unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
        send();
    }

    // The owner hears nothing more; the connection closes once its bytes have left.
    void abandon() {
        owner_ = nullptr;
        // While connecting nothing can be queued, since TcpSocket::write refuses, so an unfinished
        // attempt is closed here. That is why pollAttempt can use owner_ without a check.
        if (unsent_.empty()) close();
    }

    bool poll() override {
        if (state_ == State::Connecting) return pollAttempt();
        const bool hasSent = send();
        if (!owner_ && unsent_.empty()) {
            close();
            return true;
        }
        // Reading goes on without an owner too: the bytes are dropped, but a broken connection is
        // still noticed and closed.
        return receive() || hasSent;
    }

    void watch(std::vector<pollfd>& descriptors) override {
        if (!socket_.is_open()) return;
        // A finished connect shows as writability. Once connected, POLLOUT is asked for only with
        // bytes waiting, as an idle socket is nearly always writable and would wake the loop for
        // nothing.
        const bool wantsToWrite = state_ == State::Connecting || !unsent_.empty();
        descriptors.push_back(
            {socket_.native_handle(), static_cast<short>(POLLIN | (wantsToWrite ? POLLOUT : 0)), 0});
    }

private:
    enum class State { Connecting, Connected, Closed };

    void lookUp(const std::string& host, std::uint16_t port) {
        error_code isName;
        const asio::ip::address address = asio::ip::make_address(host, isName);
        // A numeric address needs no resolver and goes straight to connecting.
        if (!isName) return connect(std::array{tcp::endpoint(address, port)});
        resolver_.async_resolve(host, std::to_string(port), [this](error_code error, const auto& endpoints) {
            error ? void(attempt_ = error) : connect(endpoints);
        });
    }

    void connect(const auto& endpoints) {
        asio::async_connect(socket_, endpoints,
                            [this](error_code error, const tcp::endpoint&) { attempt_ = error; });
    }

    bool pollAttempt() {
        const bool hasAdvanced = io_.poll() > 0;
        if (!attempt_ && loop_.clock().tick() < deadline_) return hasAdvanced;
        // An empty attempt_ means the deadline has passed. It compares unequal to a success code,
        // so a timeout takes the failure branch along with real errors.
        if (attempt_ == error_code{}) {
            error_code ignored;
            socket_.non_blocking(true, ignored);
            socket_.set_option(tcp::no_delay(true), ignored);
            state_ = State::Connected;
            owner_->connected.emit();
        } else {
            close();
            owner_->connectFailed.emit();
        }
        return true;
    }

    // A broken connection shows on the reading side as well, and is reported from there.
    bool send() {
        if (unsent_.empty()) return false;
        error_code error;
        const std::size_t count = socket_.write_some(asio::buffer(unsent_), error);
        if (error && error != asio::error::would_block) unsent_.clear();
        // A partial write keeps the rest: of 10 bytes with 4 taken, 6 stay. After an error count
        // is 0, so this erases nothing from the cleared buffer.
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(count));
        return count > 0;
    }

    bool receive() {
        error_code error;
        const std::size_t count = socket_.read_some(asio::buffer(arrived_), error);
        if (error == asio::error::would_block) return false;
        // Closed before the signal, so isConnected() is already false in a closed listener. The
        // end of the stream arrives as an error too.
        if (error) close();
        if (owner_) error ? owner_->closed.emit() : owner_->received.emit({arrived_.data(), count});
        return true;
    }

    void close() {
        // The exchange makes a second call, such as the destructor's, return before it removes the
        // source again.
        const State before = std::exchange(state_, State::Closed);
        if (before == State::Closed) return;
        loop_.removeSource(*this);
        unsent_.clear();
        resolver_.cancel();
        error_code ignored;
        if (before == State::Connected) {
            // Closing over unread bytes resets the connection, which may cost the peer our last ones.
            Bytes unread(socket_.available(ignored));
            socket_.read_some(asio::buffer(unread), ignored);
        }
        socket_.close(ignored);
    }

    TcpSocket* owner_;
    Loop& loop_;
    Millis deadline_;
    // Declared before the resolver and the socket, which use it and so must be destroyed first.
    asio::io_context io_{1};
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
    State state_ = State::Connecting;
    // How the attempt to connect ended, once it has.
    std::optional<error_code> attempt_;
    Bytes unsent_;
    std::array<std::uint8_t, 16 << 10> arrived_;
};

TcpSocket::TcpSocket(const std::string& host, int port)
    : connection_(std::make_shared<Connection>(*this, host, port)) {}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::isConnected() const {
    // A disposed socket's connection may still be connected while it sends its last bytes, hence
    // the first test.
    return !isDisposed() && connection_->isConnected();
}

bool TcpSocket::write(ByteView bytes) {
    if (!isConnected()) return false;
    connection_->write(bytes);
    return true;
}

void TcpSocket::onDispose() {
    connection_->abandon();
    if (!connection_->isClosed()) {
        auto& lingering = Lingering::getInstance().connections;
        // Finished connections are dropped here, when another one joins the list, not at the
        // moment they close.
        std::erase_if(lingering,
                      [](const auto& other) { return static_cast<Connection&>(*other).isClosed(); });
        lingering.push_back(connection_);
    }
    Object::onDispose();
}

}  // namespace brakkon
