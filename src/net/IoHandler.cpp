/*
 * Passes a session's events to its filter chain, reaching the session through a weak reference, so
 * once that is empty the filters hear nothing.
 */
#include "net/IoHandler.h"

#include "platform/Platform.h"

namespace brakkon {

void IoHandlerAdapter::sessionOpened() {
    tellFilters([&](ISocketFilter& filter) { filter.sessionOpened(*iosession); });
}

void IoHandlerAdapter::sessionClosed() {
    tellFilters([&](ISocketFilter& filter) { filter.sessionClosed(*iosession); });
}

void IoHandlerAdapter::exceptionCaught(std::string_view error) {
    tellFilters([&](ISocketFilter& filter) { filter.exceptionCaught(error, *iosession); });
}

void IoHandlerAdapter::messageReceived(IoSession& session, const ExByteArray& message) {
    // Stamped before the filters run, so that they already see the new time, and stamped even if
    // the chain is not reached.
    session.lastReadTime = platform().clock().now();
    tellFilters([&](ISocketFilter& filter) { filter.messageReceived(session, message); });
}

void IoHandlerAdapter::messageSent(IoSession& session, const ExByteArray& message) {
    tellFilters([&](ISocketFilter& filter) { filter.messageSent(session, message); });
}

}  // namespace brakkon
