// The far end of a TCP connection, on a free port of 127.0.0.1. Nothing here waits.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brakkon::test {

// Closes the connection at the end of its life.
class Peer {
public:
    explicit Peer(int socket) : socket_(socket) {}
    Peer(const Peer&) = delete;
    ~Peer();

    // What has arrived since the last call.
    std::string read();
    // How many of the bytes have left.
    std::size_t write(std::string_view bytes);
    // Known once read() has come to the end.
    bool hasHungUp() const { return hasHungUp_; }

private:
    int socket_;
    bool hasHungUp_ = false;
};

class Listener {
public:
    Listener();
    Listener(const Listener&) = delete;
    ~Listener();

    int port() const { return port_; }
    // Null when nobody is waiting.
    std::unique_ptr<Peer> accept();

private:
    int socket_;
    int port_ = 0;
};

}  // namespace brakkon::test
