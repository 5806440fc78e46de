// The line that the log gets for a message that is sent or received.
#pragma once

#include <string_view>

#include "net/PacketCommand.h"

namespace brakkon {

// A few messages are passed over in silence.
void logPacket(PacketCommand opcode, std::string_view name);

}  // namespace brakkon
