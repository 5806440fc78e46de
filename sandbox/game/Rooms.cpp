/*
 * Decides which room a player enters and passes play requests on to the match in that room.
 * Entering goes through enter, which turns away busy players and takes the others out of a room
 * they left at its results. A player who names no guest joins an open room or gets a new one. A
 * friend match goes from arrange to the host's join, which opens a room and calls the guest, who
 * then comes in through follow.
 */
#include "sandbox/game/Rooms.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

constexpr int kHighestNumber = 32767;

JoinRequest readTanks(Reader& fields) {
    // Initialisers in braces run from left to right, so the fields are read in the order in which
    // they arrive.
    return {.mainTank = fields.i16(), .supportTank = fields.i16(), .lenderWid = fields.i32()};
}

}  // namespace

void Rooms::receive(int wid, Opcode opcode, Reader& fields) {
    if (opcode == Opcode::Join) return join(wid, fields);
    if (opcode == Opcode::Follow) return follow(wid, fields);
    if (opcode == Opcode::AskRematch) return askRematch(wid);
    if (opcode == Opcode::Leave) {
        leave(wid);
        return post_(wid, Message(Opcode::Left).i16(0));
    }
    const Room* room = roomOf(wid);
    require(room && room->stage() == Room::Stage::Playing, Code::BadPlay);
    room->match()->receive(wid, opcode, fields);
}

void Rooms::arrange(int hostWid, int guestWid) {
    // A resident sends no join request, so its room is opened at once. For a person the agreement
    // waits for the join that names the same guest.
    if (world_.accounts.player(hostWid).isResident) return host(Entrant::of(world_, hostWid), guestWid);
    arrangements_[hostWid] = guestWid;
}

void Rooms::leave(int wid) {
    if (Room* room = roomOf(wid)) room->leave(wid);
}

bool Rooms::isBusy(int wid) {
    const Room* room = roomOf(wid);
    return room && room->stage() != Room::Stage::Results;
}

void Rooms::join(int wid, Reader& fields) {
    JoinRequest request = readTanks(fields);
    const int guestWid = fields.i32();
    for (int count = fields.i8(); count > 0; --count) request.buffs.push_back(fields.i16());
    Entrant entrant = enter(wid, std::move(request));
    if (guestWid != 0) {
        // Any join that names a guest uses up the agreement, even if it names the wrong one. A
        // host without an agreement finds 0 here, which cannot equal the guest.
        require(std::exchange(arrangements_[wid], 0) == guestWid, Code::NoRoom);
        return host(std::move(entrant), guestWid);
    }
    const auto found = std::ranges::find_if(rooms_, [](const Room& room) { return room.awaits(0); });
    (found == rooms_.end() ? open(0) : *found).admit(std::move(entrant));
}

void Rooms::follow(int wid, Reader& fields) {
    Entrant entrant = enter(wid, readTanks(fields));
    Room* room = findBy(rooms_, &Room::number, fields.i16());
    require(room && room->awaits(wid), Code::NoRoom);
    room->admit(std::move(entrant));
}

void Rooms::askRematch(int wid) {
    if (Room* room = roomOf(wid)) return room->askRematch(wid);
    // The friend has gone, and the result screen waits for some answer.
    post_(wid, Message(Opcode::Left).i16(static_cast<int>(Code::PartnerLeft)));
}

void Rooms::host(Entrant entrant, int guestWid) {
    Room& room = open(guestWid);
    room.admit(std::move(entrant));
    // The host is seated by now, so a resident guest fills the second seat and the count begins. A
    // person is sent the room's number, to be returned in a Follow request.
    if (world_.accounts.player(guestWid).isResident) return room.admit(Entrant::of(world_, guestWid));
    post_(guestWid, Message(Opcode::CallToRoom).i16(room.number()));
}

Entrant Rooms::enter(int wid, JoinRequest request) {
    require(!isBusy(wid), Code::AlreadyPlaying);
    // A result screen can be left by way of the shop, without a word to the server.
    leave(wid);
    return Entrant::of(world_, wid, std::move(request));
}

Room& Rooms::open(int guestWid) {
    // Not sooner: a room closes from inside its own calls.
    rooms_.remove_if([](const Room& room) { return room.stage() == Room::Stage::Closed; });
    // Runs from 1 to 32767 and then starts again at 1, since 32767 % 32767 + 1 is 1. The number
    // has to fit the signed 16-bit field that follow reads.
    lastNumber_ = lastNumber_ % kHighestNumber + 1;
    // The list never moves its rooms, which matters because their timers and matches hold the
    // room's address.
    return rooms_.emplace_back(world_, post_, lastNumber_, guestWid,
                               [this](std::shared_ptr<Match> match) { latestMatch_ = std::move(match); });
}

Room* Rooms::roomOf(int wid) {
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) { return room.holds(wid); });
    return found == rooms_.end() ? nullptr : &*found;
}

}  // namespace brakkon::sandbox
