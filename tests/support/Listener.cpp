/*
 * Gives tests the server's side of loopback TCP connections over sockets that never block, where
 * each accepted connection becomes a peer that owns its descriptor and closes it.
 */
#include "support/Listener.h"

#include <algorithm>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brakkon::test {

Peer::~Peer() {
    close(socket_);
}

std::string Peer::read() {
    std::string bytes;
    char buffer[16 << 10];
    ssize_t count = 0;
    while ((count = recv(socket_, buffer, sizeof(buffer), 0)) > 0) bytes.append(buffer, buffer + count);
    // Only an orderly end of the stream yields 0; the -1 of an empty socket leaves the flag alone.
    hasHungUp_ |= count == 0;
    return bytes;
}

std::size_t Peer::write(std::string_view bytes) {
    // A failed send, as into a full buffer, counts as 0 bytes.
    return static_cast<std::size_t>(
        std::max<ssize_t>(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0));
}

Listener::Listener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof(address);
    if (bind(socket_, generic, length) != 0 || listen(socket_, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    // The address was bound with port 0, so the port that the system chose is read back here.
    getsockname(socket_, generic, &length);
    port_ = ntohs(address.sin_port);
}

Listener::~Listener() {
    close(socket_);
}

std::unique_ptr<Peer> Listener::accept() {
    const int socket = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK);
    if (socket < 0) return nullptr;
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return std::make_unique<Peer>(socket);
}

}  // namespace brakkon::test
