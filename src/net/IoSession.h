// One connection, from its attempt to its end; it is never used again. It turns its socket's events into
// calls on a handler.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "net/ExByteArray.h"
#include "net/SocketFilter.h"
#include "platform/Clock.h"

namespace brakkon {

class IoHandler;
class TcpSocket;

struct SocketAddress {
    std::string ip;
    int port = 0;
};

class IoSession : public Object {
public:
    virtual bool isConnected() const = 0;
    virtual const SocketAddress& getRemoteAddress() const = 0;
    // A frame that cannot be sent is lost, and only the handler hears of it.
    virtual void write(const ExByteArray& frame) = 0;
    // The handler's sessionClosed() does not follow.
    void close() { dispose(); }

    Millis lastReadTime{};
    Millis lastWriteTime{};
    // Free for the session's user.
    std::any Attachment;
    SocketFilterChain socketFilterChain;

    Signal<> connected;
};

class DefaultSession final : public IoSession {
public:
    // Starts connecting at once.
    DefaultSession(SocketAddress address, Ref<IoHandler> handler, SocketFilterChain chain);
    ~DefaultSession() override;

    bool isConnected() const override;
    const SocketAddress& getRemoteAddress() const override { return address_; }
    void write(const ExByteArray& frame) override;

private:
    void onConnected();
    void onReceived(ByteView bytes);
    void onDispose() override;

    SocketAddress address_;
    Ref<IoHandler> handler_;
    Ref<TcpSocket> socket_;
};

}  // namespace brakkon
