/*
 * Builds and logs a request's frame around the fields that its write() adds.
 */
#include "net/Packet.h"

#include <boost/core/demangle.hpp>

#include "net/PacketLog.h"

namespace brakkon {

std::string packetName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // "brakkon::Request" gives "Request"; without a colon, npos + 1 wraps to 0 and keeps the whole
    // name.
    return name.substr(name.rfind(':') + 1);
}

ExByteArray Request::getPacket() const {
    logPacket(opcode_, packetName(typeid(*this)));
    ExByteArray frame(opcode_, isEncript_);
    write(frame);
    frame.flush();
    return frame;
}

}  // namespace brakkon
