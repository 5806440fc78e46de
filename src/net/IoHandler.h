// What a session tells of its life. The adapter passes every event on to the session's filters.
#pragma once

#include <string_view>

#include "net/IoSession.h"

namespace brakkon {

class IoHandler : public Object {
public:
    virtual void sessionOpened() = 0;
    // By the server or the network.
    virtual void sessionClosed() = 0;
    virtual void sessionIdle(IoSession& session) = 0;
    virtual void exceptionCaught(std::string_view error) = 0;
    virtual void messageReceived(IoSession& session, const ExByteArray& message) = 0;
    virtual void messageSent(IoSession& session, const ExByteArray& message) = 0;

    WeakRef<IoSession> iosession;
};

class IoHandlerAdapter : public IoHandler {
public:
    void sessionOpened() override;
    void sessionClosed() override;
    void sessionIdle(IoSession&) override {}
    void exceptionCaught(std::string_view error) override;
    void messageReceived(IoSession& session, const ExByteArray& message) override;
    void messageSent(IoSession& session, const ExByteArray& message) override;

private:
    template <class Event>
    void tellFilters(Event event) {
        if (iosession) iosession->socketFilterChain.forEach(event);
    }
};

}  // namespace brakkon
