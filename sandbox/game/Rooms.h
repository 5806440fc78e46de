// Matchmaking and friend matches: which room a player goes to. Both channels share the rooms.
#pragma once

#include <list>
#include <map>

#include "sandbox/game/Room.h"

namespace brakkon::sandbox {

class Rooms {
public:
    Rooms(World& world, Post post) : world_(world), post_(std::move(post)) {}

    void receive(int wid, Opcode opcode, Reader& fields);
    // The guest has agreed to play with the host.
    void arrange(int hostWid, int guestWid);
    void leave(int wid);

    // Waiting for a match, or in one.
    bool isBusy(int wid);
    Match* latestMatch() const { return latestMatch_.get(); }

private:
    void join(int wid, Reader& fields);
    void follow(int wid, Reader& fields);
    void askRematch(int wid);
    void host(Entrant entrant, int guestWid);
    Entrant enter(int wid, JoinRequest request);
    Room& open(int guestWid);
    Room* roomOf(int wid);

    World& world_;
    Post post_;
    std::list<Room> rooms_;
    int lastNumber_ = 0;
    // Guests by host, from the agreement until the host's join request.
    std::map<int, int> arrangements_;
    std::shared_ptr<Match> latestMatch_;
};

}  // namespace brakkon::sandbox
