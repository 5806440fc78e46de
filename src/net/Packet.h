// One class for each message. A request builds its frame in getPacket(); a received message is made for
// one frame, and reads and acts in setPacket().
#pragma once

#include <string>
#include <typeinfo>

#include "net/ExByteArray.h"

namespace brakkon {

class IoSession;

class IPacket {
public:
    virtual ~IPacket() = default;

    virtual ExByteArray getPacket() const = 0;
    // The body is deciphered and positioned after the opcode. Throws when it does not fit the layout.
    virtual void setPacket(IoSession& session, ExByteArray& body) = 0;
};

class BasicPacket : public IPacket {
public:
    ExByteArray getPacket() const override { return ExByteArray(); }
    void setPacket(IoSession&, ExByteArray&) override {}
};

// A packet class's name, for the log.
std::string packetName(const std::type_info& type);

// A message that the client sends. Without an override of write() it has no payload.
class Request : public BasicPacket {
public:
    ExByteArray getPacket() const final;

protected:
    explicit Request(PacketCommand opcode, bool isEncript = true) : opcode_(opcode), isEncript_(isEncript) {}

    virtual void write(ExByteArray& /*frame*/) const {}

private:
    PacketCommand opcode_;
    bool isEncript_;
};

template <PacketCommand Opcode>
class RequestOf : public Request {
protected:
    RequestOf() : Request(Opcode) {}
};

// A message that the client receives. Without an override of setPacket() it is only logged.
template <PacketCommand Opcode>
struct Received : BasicPacket {
    static constexpr PacketCommand kOpcode = Opcode;
};

}  // namespace brakkon
