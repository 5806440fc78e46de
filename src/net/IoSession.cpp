/*
 * Ties one socket to one handler, turning socket events into handler calls and exceptions into
 * exceptionCaught(). The session owns the handler, which refers back only weakly, so the two do
 * not keep each other alive.
 */
#include "net/IoSession.h"

#include "engine/Debug.h"
#include "net/IoHandler.h"
#include "platform/Platform.h"
#include "platform/TcpSocket.h"

namespace brakkon {

DefaultSession::DefaultSession(SocketAddress address, Ref<IoHandler> handler, SocketFilterChain chain)
    : address_(std::move(address)),
      handler_(std::move(handler)),
      socket_(make<TcpSocket>(address_.ip, address_.port)) {
    lastReadTime = lastWriteTime = platform().clock().now();
    socketFilterChain = std::move(chain);
    // The adapter finds the filters through this reference, so it is set before any socket event
    // is hooked up.
    handler_->iosession = this;
    socket_->connected.connect(this, &DefaultSession::onConnected);
    socket_->closed.connect(this, [this] { handler_->sessionClosed(); });
    socket_->connectFailed.connect(this, [this] { handler_->exceptionCaught("the attempt failed"); });
    socket_->received.connect(this, &DefaultSession::onReceived);
}

DefaultSession::~DefaultSession() = default;

bool DefaultSession::isConnected() const {
    return !isDisposed() && socket_->isConnected();
}

void DefaultSession::onConnected() {
    // The filters hear of the opening before the listeners of the session's own signal do.
    handler_->sessionOpened();
    connected.emit();
}

void DefaultSession::onReceived(ByteView bytes) {
    try {
        // A PacketError from a malformed body, if it gets this far, ends here as an event and does
        // not reach the socket.
        handler_->messageReceived(*this, ExByteArray(bytes));
    } catch (const std::exception& error) {
        Debug::print("메시지 받을때 에러");
        handler_->exceptionCaught(error.what());
    }
}

void DefaultSession::write(const ExByteArray& frame) {
    // Told before the attempt, so the filters also hear of a frame that then fails to go out.
    handler_->messageSent(*this, frame);
    if (isConnected() && socket_->write(frame.bytes())) {
        lastWriteTime = platform().clock().now();
    } else {
        Debug::print("메시지 보낼때 에러");
        handler_->exceptionCaught("not connected");
    }
}

void DefaultSession::onDispose() {
    socket_->dispose();
    IoSession::onDispose();
}

}  // namespace brakkon
