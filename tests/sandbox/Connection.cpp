/*
 * Talks raw bytes over loopback TCP and drains what has arrived without blocking. Only receive()
 * notices the end of the stream, so hasEnded() is as fresh as the last receive().
 */
#include "Connection.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brakkon::test {

Connection::Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in place{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0)
        throw std::runtime_error("Nobody listens.");
}

void Connection::send(std::string_view bytes) const {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Connection::receive() {
    std::string bytes;
    std::array<char, 16384> chunk;
    ssize_t size = 0;
    while ((size = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0)
        bytes.append(chunk.data(), size);
    // EAGAIN means open but idle; zero bytes or any other error counts as the end.
    hasEnded_ = size == 0 || errno != EAGAIN;
    return bytes;
}

void Connection::close() {
    // The exchange makes a second close harmless, since the destructor closes too.
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

}  // namespace brakkon::test
