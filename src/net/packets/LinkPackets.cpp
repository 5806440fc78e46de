// The messages that set the link up and keep it: key, certification, channel move and kick.

#include <fmt/core.h>

#include "data/MyInfo.h"
#include "engine/Debug.h"
#include "net/CommunicationManager.h"
#include "net/packets/Receiving.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

using enum PacketCommand;

constexpr int kDuplicateLoginMessage = 5000;
// A result that still counts as a success for meeting the friend, though no new connection is
// made.
constexpr int kAlreadyOnThatChannel = 2020;

struct pkOP_ENCRYPT_KEY_RES : Received<OP_ENCRYPT_KEY_RES> {
    void setPacket(IoSession& session, ExByteArray& body) override {
        // The key has to be in place before the write below, since the certification request is
        // enciphered.
        ExByteArray::setKey(body);
        const MyInfo& me = MyInfo::getInstance();
        // The flag is negated: a fresh login sends true, a connection made for a channel move
        // sends false.
        session.write(PkOP_CERTIFICATION_REQ(me.wid, me.otp, !me.isChannelMove).getPacket());
    }
};

// Reads a boolean, a short and an int, prints them and sends the test request again, so the
// exchange goes on for as long as the server answers.
struct pkOP_PACKET_TEST_RES : Received<OP_PACKET_TEST_RES> {
    void setPacket(IoSession& session, ExByteArray& body) override {
        const bool flag = body.readBoolean();
        const int shortValue = body.readShort();
        const int intValue = body.readInt();
        Debug::print(flag ? "true" : "false");
        Debug::print(std::to_string(shortValue));
        Debug::print(std::to_string(intValue));
        session.write(pkOP_PACKET_TEST_REQ().getPacket());
    }
};

struct PkOP_CERTIFICATION_RES : Received<OP_CERTIFICATION_RES> {
    void setPacket(IoSession& session, ExByteArray& body) override {
        const int iErrorCode = body.readShort();
        Debug::info(fmt::format("result {}", iErrorCode));
        // The link is dropped before the message is shown, and the return keeps certified from
        // being emitted for a refused login.
        if (iErrorCode != 0) {
            CommunicationManager::getInstance().disconnect();
            showMessage(iErrorCode);
            return;
        }
        CommunicationManager::getInstance().certified.emit();
        if (auto* lobby = present<LobbyListener>()) {
            MyInfo& me = MyInfo::getInstance();
            // Reads the flag and clears it in one step, so one move leads to one friend request
            // and a later plain login gets loginMessage instead.
            if (std::exchange(me.isChannelMove, false)) {
                session.write(pkOP_FRIEND_WITH_REQ(me.gameWithFriend).getPacket());
            } else {
                lobby->loginMessage();
            }
        }
    }
};

struct pkOP_DISCONNECT_OVERLAP_WID : Received<OP_DISCONNECT_OVERLAP_WID> {
    void setPacket(IoSession&, ExByteArray&) override {
        // The exit sits in the callback given to askMessage; nothing is closed by the handler
        // itself.
        askMessage(kDuplicateLoginMessage, PopUp::DEFAULT, [] { platform().exit(); });
    }
};

struct pkOP_CHANNEL_MOVE_RES : Received<OP_CHANNEL_MOVE_RES> {
    void setPacket(IoSession& session, ExByteArray& body) override {
        MyInfo& me = MyInfo::getInstance();
        const int channel = body.readShort();
        const int result = body.readShort();
        // The player is where the friend is, so the friend is asked over the present session. The
        // code is not 0, so the next line then returns without reading an address.
        if (result == kAlreadyOnThatChannel)
            session.write(pkOP_FRIEND_WITH_REQ(me.gameWithFriend).getPacket());
        if (result != 0) return;

        // Braces fix the order of evaluation from left to right, so the text is read before the
        // port. With parentheses around a call's arguments that would not be guaranteed.
        const SocketAddress address{body.readText(), body.readInt()};
        me.otp = body.readInt();
        // Both otp and this flag must be set before connect, because the key answer on the new
        // connection builds its certification request from them.
        me.isChannelMove = true;
        me.channelID = channel;
        CommunicationManager::getInstance().connect(address.ip, address.port);
    }
};

// Does nothing, but has to be registered: without an entry in the table the selecter would report
// each one as a dropped packet.
struct pkOP_ALIVE_PACKET_ACK : Received<OP_ALIVE_PACKET_ACK> {};

// Gives up the present channel. In a room, a match or a result it only leaves a note in
// isChannelOut, which ZoHandler::sessionClosed clears again; elsewhere it reconnects at once.
struct pkOP_GETOUTOFHERE_SND : Received<OP_GETOUTOFHERE_SND> {
    void setPacket(IoSession&, ExByteArray&) override {
        CommunicationManager& link = CommunicationManager::getInstance();
        link.removeChannel();
        if (present<MatchListener>() || present<RoomListener>() || present<ResultListener>()) {
            // The match is played out; the main page moves on when it next starts.
            MyInfo::getInstance().isChannelOut = true;
            return;
        }
        // Outside a match there is nothing to wait for, so the lobby, if present, is told first
        // and the new connection follows.
        if (auto* lobby = present<LobbyListener>()) lobby->activate_play_btn();
        link.connect();
    }
};

}  // namespace

// Lists a request among the answers: pkOP_ALIVE_PACKET_SND is here so that one sent back by the
// server finds an entry.
void addLinkPackets(PacketSelecter& selecter) {
    selecter
        .add<pkOP_ENCRYPT_KEY_RES, pkOP_PACKET_TEST_RES, PkOP_CERTIFICATION_RES, pkOP_DISCONNECT_OVERLAP_WID,
             pkOP_CHANNEL_MOVE_RES, pkOP_ALIVE_PACKET_SND, pkOP_ALIVE_PACKET_ACK, pkOP_GETOUTOFHERE_SND>();
}

}  // namespace brakkon
