/*
 * Turns one received body into a call on the packet class registered for it. The constructor fills
 * the table once, and select then decodes, reads the opcode and dispatches, in that order.
 */
#include "net/PacketSelecter.h"

#include <fmt/core.h>

#include "engine/Debug.h"
#include "engine/Diagnostics.h"
#include "net/PacketLog.h"
#include "net/packets/Receiving.h"

namespace brakkon {

PacketSelecter::PacketSelecter() {
    addLinkPackets(*this);
    addLobbyPackets(*this);
    addRoomPackets(*this);
    addTurnPackets(*this);
    addShotPackets(*this);
    addNoticePackets(*this);
    addResultPackets(*this);
}

void PacketSelecter::select(IoSession& session, ExByteArray& body) const {
    // Declared outside the try so that the handler can report it; it is still 0 if decoding itself
    // throws.
    int opcode = 0;
    try {
        body.decode();
        opcode = body.readShort();
        const auto found = table_.find(static_cast<PacketCommand>(opcode));
        if (found == table_.end()) throw PacketError("no such message");
        logPacket(found->first, found->second.name);
        found->second.receive(session, body);
    } catch (const std::exception& error) {
        Debug::error(fmt::format("패킷에러 {} {}", opcode, error.what()));
        Diagnostics::getInstance().packetDropped.emit(opcode, error.what());
    }
}

}  // namespace brakkon
