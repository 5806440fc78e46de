// The game's end of one connection: asks for the key, cuts the stream into frames and dispatches them, and
// leads the player out of a room or a match whose connection is lost.
#pragma once

#include "net/IoHandler.h"
#include "net/PacketSelecter.h"

namespace brakkon {

class ZoHandler final : public IoHandlerAdapter {
public:
    void sessionOpened() override;
    void sessionClosed() override;
    void messageReceived(IoSession& session, const ExByteArray& message) override;

private:
    enum class Cut { Frame, Incomplete, Broken };

    Cut cutFrame(ExByteArray& body);

    ExByteArray bufferpool_;
    PacketSelecter selecter_;
};

}  // namespace brakkon
