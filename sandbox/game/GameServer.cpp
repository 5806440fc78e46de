/*
 * Carries the game's protocol from the socket to the lobby and the rooms. Bytes pass through the
 * link's Framing in receive(), receiveBody() journals each body and applies an ordered fault, and
 * serve() turns what dispatch() throws into an answer or a closed connection. A client has to ask
 * for a key, then certify with a password issued by World, before its other requests are let
 * through. A link's wid is 0 while no member is signed in on it, and linkOf() finds members by
 * that field.
 */
#include "sandbox/game/GameServer.h"

#include "sandbox/core/Refusal.h"

namespace brakkon::sandbox {
namespace {

// The answer that tells a client that its request was refused, where the protocol has one.
std::optional<Message> refusalOf(const Bytes& body, int code) {
    Reader fields(body);
    switch (Opcode{fields.i16()}) {
        case Opcode::Certify:
            return Message(Opcode::Certified).i16(code);
        case Opcode::MoveChannel:
            // Repeats the asked channel ahead of the code, as moveChannel() does on success: a
            // refused move to channel 2 reads 2, 2020, a granted one 2, 0 and then the new
            // address.
            return Message(Opcode::ChannelMoved).raw(fields.rest()).i16(code);
        case Opcode::AskFriendMatch:
            return Message(Opcode::FriendMatchAnswer).raw(fields.rest()).i8(code);
        case Opcode::Join:
        case Opcode::Follow:
        case Opcode::AskRematch:
            return Message(Opcode::JoinRefused).i16(code);
        case Opcode::UseItem:
            // Skips one byte, so that the answer repeats only the fields after it.
            fields.i8();
            return Message(Opcode::ItemAnswer).raw(fields.rest()).i16(code);
        case Opcode::Fire:
            return Message(Opcode::FireRefused).i16(code);
        case Opcode::StepOnMine:
            return Message(Opcode::MineRefused).i16(code);
        case Opcode::ChargeItems:
            return Message(Opcode::ItemsCharged).i16(code);
        case Opcode::ApplyStreak:
            return Message(Opcode::StreakApplied).i16(code);
        case Opcode::RegisterRaceScore:
            return Message(Opcode::RaceScoreRegistered).i16(code);
        default:
            // The callers then send nothing, so the client gets no word of the refusal.
            return std::nullopt;
    }
}

}  // namespace

GameServer::GameServer(World& world, Network& network)
    : world_(world),
      rooms_(world, std::bind_front(&GameServer::push, this)),
      lobby_(world, rooms_, std::bind_front(&GameServer::push, this)) {
    int channel = 0;
    // The port that serveTcp() returns replaces the asked one in the shared options, where
    // moveChannel() reads it. Channels are numbered from 1.
    for (int& port : world.options.channelPorts)
        port = network.serveTcp(port, std::bind_front(&GameServer::accept, this, ++channel));
}

void GameServer::push(int wid, const Message& message) {
    // A member without a link is passed over in silence, so callers need not check first.
    if (const Link* link = linkOf(wid)) link->send(message);
}

void GameServer::pushBytes(int wid, ByteView bytes) {
    if (const Link* link = linkOf(wid)) link->peer->send(bytes);
}

void GameServer::disconnect(int wid) {
    if (const Link* link = linkOf(wid)) link->peer->close();
}

void GameServer::accept(int channel, const std::shared_ptr<Peer>& peer) {
    const int id = ++lastLinkId_;
    links_.emplace(id, Link{peer, channel, Framing(world_.options.cipher)});
    peer->onData = std::bind_front(&GameServer::receive, this, id);
    peer->onEnd = [this, id] {
        // Done while the link still exists, because signOut() needs its wid to free the channel
        // and leave the room.
        signOut(links_.at(id));
        links_.erase(id);
    };
}

void GameServer::receive(int linkId, ByteView bytes) {
    Link& link = links_.at(linkId);
    link.framing.feed(bytes);
    try {
        while (const std::optional<Bytes> body = link.framing.next()) receiveBody(linkId, *body);
    } catch (const BadFrame&) {
        link.peer->close();
    }
}

void GameServer::receiveBody(int linkId, const Bytes& body) {
    const Link& link = links_.at(linkId);
    Reader fields(body);
    const int opcode = fields.i16();
    // Recorded before a fault is looked up, so the journal also has the frames that are then
    // dropped or refused.
    world_.journal.add(ReceivedFrame{link.wid, opcode, {fields.rest().begin(), fields.rest().end()}});

    const std::optional<Fault> fault = world_.faults.take(opcode);
    if (!fault) return serve(linkId, body);
    // The task keeps its own copy of the body and goes straight to serve(), so a delayed frame
    // does not use up a second fault.
    if (fault->kind == Fault::Kind::Delay)
        world_.scheduler.after(fault->number, [=, this] { serve(linkId, body); });
    if (fault->kind == Fault::Kind::Garble) link.peer->send(asBytes("this is no frame"));
    if (fault->kind == Fault::Kind::CutOff) link.peer->close();
    if (fault->kind == Fault::Kind::Refuse) {
        if (const auto answer = refusalOf(body, static_cast<int>(fault->number))) link.send(*answer);
    }
}

void GameServer::serve(int linkId, const Bytes& body) {
    const auto found = links_.find(linkId);
    // A delayed frame can outlive its connection. Link ids only count up, so it finds nothing
    // then, and not a newer link.
    if (found == links_.end()) return;
    Link& link = found->second;
    try {
        Reader fields(body);
        dispatch(link, Opcode{fields.i16()}, fields);
    } catch (const Refusal& refused) {
        if (const auto answer = refusalOf(body, refused.number())) link.send(*answer);
    } catch (const BadFrame&) {
        link.peer->close();
    }
}

void GameServer::dispatch(Link& link, Opcode opcode, Reader& fields) {
    if (opcode == Opcode::KeyRequest) return exchangeKey(link);
    if (opcode == Opcode::Certify) return certify(link, fields);
    if (opcode == Opcode::KeepAlive) return link.send(Message(Opcode::Alive));
    // The key exchange, certification and keep-alive above work without a member; everything below
    // relies on a wid.
    require(link.wid != 0, Code::NotCertified);
    if (opcode == Opcode::MoveChannel) return moveChannel(link, fields.i16());
    if (!lobby_.receive(link.wid, opcode, fields)) rooms_.receive(link.wid, opcode, fields);
}

void GameServer::exchangeKey(Link& link) {
    // A repeated request is ignored, so a connection keeps its first key.
    if (link.framing.hasKey()) return;
    Framing::KeyBlock block;
    for (std::uint8_t& byte : block) byte = static_cast<std::uint8_t>(world_.dice.bits());
    // Sent before setKey(), because the client needs this block in plain to work out the key.
    link.send(Message(Opcode::Key).raw(block));
    link.framing.setKey(block);
}

void GameServer::certify(Link& link, Reader& fields) {
    const int wid = fields.i32();
    const int password = fields.i32();
    const auto issued = world_.passwords.find(wid);
    require(link.framing.hasKey() && link.wid == 0, Code::NotCertified);
    require(issued != world_.passwords.end() && issued->second == password, Code::NotCertified);
    // A password is good for one login; the next one needs a newly issued password.
    world_.passwords.erase(issued);

    // The older connection stays open: were it closed, its client would come back and oust this one.
    if (Link* older = linkOf(wid)) {
        // A link that has been told to change channels expects to be replaced, so it gets no
        // warning.
        if (!older->isMovingAway) older->send(Message(Opcode::DuplicateLogin));
        // Has to come before this link takes the wid, since signOut() erases the channel entry
        // that is set again below.
        signOut(*older);
    }
    link.wid = wid;
    world_.channels[wid] = link.channel;
    link.send(Message(Opcode::Certified).i16(0));
    lobby_.welcome(wid);
}

void GameServer::moveChannel(Link& link, int channel) {
    require(channel != link.channel, Code::SameChannel);
    require(channel >= 1 && channel <= kChannels, Code::GameServerFault);
    // The member stays signed in on this link until a new connection certifies with the password
    // issued below, or until this one ends.
    link.isMovingAway = true;
    link.send(Message(Opcode::ChannelMoved)
                  .i16(channel)
                  .i16(0)
                  .text(Network::kHost)
                  .i32(world_.options.channelPorts[channel - 1])
                  .i32(world_.issuePassword(link.wid)));
}

void GameServer::signOut(Link& link) {
    // Clearing the wid makes a second call do nothing. When a replaced connection ends later, it
    // therefore cannot erase the channel entry of the newer one or pull the member out of a room.
    const int wid = std::exchange(link.wid, 0);
    if (wid == 0) return;
    world_.channels.erase(wid);
    rooms_.leave(wid);
}

GameServer::Link* GameServer::linkOf(int wid) {
    const auto found = std::ranges::find(links_, wid, [](const auto& entry) { return entry.second.wid; });
    // Links without a member all have wid 0, so a search for 0 must not return one of them.
    return wid == 0 || found == links_.end() ? nullptr : &found->second;
}

}  // namespace brakkon::sandbox
