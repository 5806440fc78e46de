#include "net/ZoHandler.h"

#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "net/packets/Receiving.h"

namespace brakkon {
namespace {

constexpr std::size_t kShortestFrame = 10;

}  // namespace

void ZoHandler::sessionOpened() {
    IoHandlerAdapter::sessionOpened();
    iosession->write(PkOP_ENCRYPT_KEY_REQ().getPacket());
}

void ZoHandler::messageReceived(IoSession& session, const ExByteArray& message) {
    IoHandlerAdapter::messageReceived(session, message);
    bufferpool_.writeBytes(message.bytes());

    // A message may close the session, and the frames behind it are under a key that has gone.
    for (ExByteArray body; !session.isDisposed();) {
        const Cut cut = cutFrame(body);
        if (cut == Cut::Incomplete) break;
        if (cut == Cut::Frame) {
            selecter_.select(session, body);
        } else {
            // There is no telling where the next frame begins.
            session.close();
            sessionClosed();
        }
    }
    // Once for the whole burst, so that a frame costs the same however many came with it.
    bufferpool_.discardRead();
}

ZoHandler::Cut ZoHandler::cutFrame(ExByteArray& body) {
    if (bufferpool_.bytesAvailable() < kShortestFrame) return Cut::Incomplete;
    const std::size_t start = bufferpool_.position();
    if (!bufferpool_.checkStart()) return Cut::Broken;

    const int length = bufferpool_.readShort();
    if (length < 0) return Cut::Broken;
    if (bufferpool_.bytesAvailable() < static_cast<std::size_t>(length) + ExByteArray::kMarkerSize) {
        bufferpool_.setPosition(start);
        return Cut::Incomplete;
    }
    body = ExByteArray(bufferpool_.readBytes(static_cast<std::size_t>(length)));
    return bufferpool_.checkEnd() ? Cut::Frame : Cut::Broken;
}

void ZoHandler::sessionClosed() {
    IoHandlerAdapter::sessionClosed();
    MyInfo::getInstance().isChannelOut = false;
    ExByteArray::clear();
    if (present<RoomListener>() || present<MatchListener>()) CommunicationManager::reportLostConnection();
    CommunicationManager::getInstance().disconnected.emit();
}

}  // namespace brakkon
