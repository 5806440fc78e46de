// What the game server does for a player outside a room: friends, leagues, balances and streaks.
#pragma once

#include <map>

#include "sandbox/game/Rooms.h"

namespace brakkon::sandbox {

class Lobby {
public:
    Lobby(World& world, Rooms& rooms, Post post) : world_(world), rooms_(rooms), post_(std::move(post)) {}

    // What a player is told unasked after the certification.
    void welcome(int wid);
    // Returns whether the request was one of the lobby's.
    bool receive(int wid, Opcode opcode, Reader& fields);

    void askFriendMatch(int wid, int friendWid);

private:
    struct Question {
        int askerWid;
        Scheduler::Ticket expiry;
    };

    void sendPositions(int wid);
    void sendPosition(int wid, int friendWid);
    void answerFriendMatch(int friendWid, int askerWid, int answer);
    void sendLeagueRank(int wid);
    void sendRaceRank(int wid, Message head);
    void answerReview(int wid, bool hasGone);
    void applyStreak(int wid, int goodsIndex);

    World& world_;
    Rooms& rooms_;
    Post post_;
    // By the friend who has been asked.
    std::map<int, Question> questions_;
};

}  // namespace brakkon::sandbox
