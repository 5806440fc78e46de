// Opens sessions.
#pragma once

#include <stdexcept>

#include "net/IoHandler.h"

namespace brakkon {

class IIoConnector {
public:
    // Virtual, so that a connector can be destroyed through this interface.
    virtual ~IIoConnector() = default;

    virtual Ref<IoSession> connect(const SocketAddress& address, const Ref<IoHandler>& handler,
                                   const SocketFilterChain& chain) = 0;
};

// Only checks its arguments: it throws std::invalid_argument with the name of one that is missing.
class BaseIoConnector : public IIoConnector {
public:
    Ref<IoSession> connect(const SocketAddress& address, const Ref<IoHandler>& handler,
                           const SocketFilterChain&) override {
        if (address.ip.empty()) throw std::invalid_argument("address");
        if (!handler) throw std::invalid_argument("handler");
        // There is no session to give at this level; a subclass calls this for the checks alone.
        return nullptr;
    }
};

// Adds the actual session to the inherited argument checks.
class SocketConnector final : public BaseIoConnector {
public:
    Ref<IoSession> connect(const SocketAddress& address, const Ref<IoHandler>& handler,
                           const SocketFilterChain& chain) override {
        // Runs first, so a bad argument throws before a session exists. The null that it returns
        // is dropped on purpose.
        BaseIoConnector::connect(address, handler, chain);
        return make<DefaultSession>(address, handler, chain);
    }
};

}  // namespace brakkon
