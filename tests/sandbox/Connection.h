// A bare TCP connection to this machine, so that the sandbox is tested without the game's own wire code.
#pragma once

#include <string>
#include <string_view>

namespace brakkon::test {

class Connection {
public:
    explicit Connection(int port);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    void send(std::string_view bytes) const;
    // What has arrived since the last call.
    std::string receive();
    bool hasEnded() const { return hasEnded_; }
    void close();

private:
    int socket_;
    bool hasEnded_ = false;
};

}  // namespace brakkon::test
