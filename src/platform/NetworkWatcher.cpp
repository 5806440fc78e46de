#include "platform/NetworkWatcher.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Stage.h"

namespace brakkon {

// Where the system refuses the socket, no change is ever reported, and the game does well without.
NetworkWatcher::NetworkWatcher(Loop& loop, Stage& stage)
    : loop_(loop),
      stage_(stage),
      socket_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    const sockaddr_nl links{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_LINK};
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&links), sizeof(links)) == 0) loop_.addSource(*this);
}

NetworkWatcher::~NetworkWatcher() {
    loop_.removeSource(*this);
    close(socket_);
}

bool NetworkWatcher::poll() {
    bool hasChanged = false;
    for (char message = 0; recv(socket_, &message, 1, 0) > 0;) hasChanged = true;
    if (hasChanged) stage_.networkChange.emit();
    return hasChanged;
}

}  // namespace brakkon
