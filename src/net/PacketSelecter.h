// Hands each received body to the class of its opcode. A body that fails is logged and dropped.
#pragma once

#include <map>
#include <string>

#include "net/Packet.h"

namespace brakkon {

class PacketSelecter {
public:
    PacketSelecter();

    // Takes the body as it came off the wire.
    void select(IoSession& session, ExByteArray& body) const;

    template <class... Packets>
    void add() {
        (table_.emplace(Packets::kOpcode, Entry{packetName(typeid(Packets)), &receive<Packets>}), ...);
    }

private:
    struct Entry {
        std::string name;
        void (*receive)(IoSession&, ExByteArray&);
    };

    template <class Packet>
    static void receive(IoSession& session, ExByteArray& body) {
        Packet().setPacket(session, body);
    }

    std::map<PacketCommand, Entry> table_;
};

}  // namespace brakkon
