// The game server's two channels: it keys and certifies connections, and hands their requests on to the
// lobby and the rooms.
#pragma once

#include <map>
#include <memory>

#include "sandbox/game/Framing.h"
#include "sandbox/game/Lobby.h"
#include "sandbox/io/Network.h"

namespace brakkon::sandbox {

class GameServer {
public:
    GameServer(World& world, Network& network);

    // 0 unless the member is certified on a channel.
    int channelOf(int wid) const { return world_.channelOf(wid); }
    // The match that began last, running or over; null before the first.
    Match* match() const { return rooms_.latestMatch(); }

    // These do nothing for a member who is not connected.
    void push(int wid, const Message& message);
    // As they are: neither framed nor enciphered.
    void pushBytes(int wid, ByteView bytes);
    void kick(int wid) { push(wid, Message(Opcode::Kick)); }
    void disconnect(int wid);

    // A friend whom the computer plays asks the member for a match.
    void challenge(int residentWid, int wid) { lobby_.askFriendMatch(residentWid, wid); }

private:
    struct Link {
        void send(const Message& message) const { peer->send(framing.wrap(message)); }

        std::shared_ptr<Peer> peer;
        int channel;
        Framing framing;
        // 0 until certified.
        int wid = 0;
        bool isMovingAway = false;
    };

    void accept(int channel, const std::shared_ptr<Peer>& peer);
    void receive(int linkId, ByteView bytes);
    void receiveBody(int linkId, const Bytes& body);
    void serve(int linkId, const Bytes& body);
    void dispatch(Link& link, Opcode opcode, Reader& fields);

    void exchangeKey(Link& link);
    void certify(Link& link, Reader& fields);
    void moveChannel(Link& link, int channel);
    void signOut(Link& link);
    Link* linkOf(int wid);

    World& world_;
    std::map<int, Link> links_;
    int lastLinkId_ = 0;
    Rooms rooms_;
    Lobby lobby_;
};

}  // namespace brakkon::sandbox
