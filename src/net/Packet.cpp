#include "net/Packet.h"

#include <boost/core/demangle.hpp>

#include "engine/Debug.h"

namespace brakkon {

std::string packetName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

ExByteArray Request::getPacket() const {
    Debug::info(packetName(typeid(*this)));
    ExByteArray frame(opcode_, isEncript_);
    write(frame);
    frame.flush();
    return frame;
}

}  // namespace brakkon
