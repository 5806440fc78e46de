/*
 * Logs a message's name unless its opcode is on a fixed list of silent ones.
 */
#include "net/PacketLog.h"

#include <algorithm>
#include <array>

#include "engine/Debug.h"

namespace brakkon {
namespace {

using enum PacketCommand;

// Requests and received messages share this list, since the lookup goes by opcode alone, not by
// name or direction.
constexpr std::array kUnlogged{OP_PACKET_TEST_REQ,  OP_PACKET_TEST_RES,        OP_ALIVE_PACKET_ACK,
                               OP_GETOUTOFHERE_SND, OP_EVENT_POPUP_REVIEW_SND, OP_GAME_MONEY_BALANCE_SND,
                               GAME_OBJECT_SET_SND};

}  // namespace

void logPacket(PacketCommand opcode, std::string_view name) {
    if (std::ranges::find(kUnlogged, opcode) == kUnlogged.end()) Debug::info(name);
}

}  // namespace brakkon
