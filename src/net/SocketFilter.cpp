/*
 * Prints a session's events to the debug output, one line each, headed by the remote address and
 * port. Messages are printed with their read position and a full hex dump.
 */
#include "net/SocketFilter.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "net/IoSession.h"

namespace brakkon {
namespace {

void log(const IoSession& session, std::string_view what) {
    Debug::print(
        fmt::format("{}:{} {}", session.getRemoteAddress().ip, session.getRemoteAddress().port, what));
}

// Dumps all the bytes, including those already read, and leaves the position alone. Bytes 1, 10
// and 255 at position 1 give "position 1, 2 left of 3: 01 0a ff".
std::string describe(const ExByteArray& message) {
    return fmt::format("position {}, {} left of {}: {:02x}", message.position(), message.bytesAvailable(),
                       message.bytes().size(), fmt::join(message.bytes(), " "));
}

}  // namespace

void DefaultSocketLoger::sessionOpened(IoSession& session) {
    log(session, "opened");
}

void DefaultSocketLoger::sessionClosed(IoSession& session) {
    log(session, "closed");
}

void DefaultSocketLoger::exceptionCaught(std::string_view error, IoSession& session) {
    log(session, error);
}

void DefaultSocketLoger::messageReceived(IoSession& session, const ExByteArray& message) {
    log(session, "read " + describe(message));
}

void DefaultSocketLoger::messageSent(IoSession& session, const ExByteArray& message) {
    log(session, "wrote " + describe(message));
}

}  // namespace brakkon
