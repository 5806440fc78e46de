// Two seats, from the waiting room through a match and, between friends, to a rematch.
#pragma once

#include <memory>

#include "sandbox/match/Match.h"

namespace brakkon::sandbox {

class Room {
public:
    enum class Stage { Waiting, Playing, Results, Closed };

    // With no guest named, the room is open to matchmaking.
    Room(World& world, Post post, int number, int guestWid,
         std::function<void(std::shared_ptr<Match>)> onMatch);

    int number() const { return number_; }
    Stage stage() const { return stage_; }
    Match* match() const { return match_.get(); }
    bool holds(int wid) const;
    // Whether the free seat is kept for that guest; 0 stands for anybody.
    bool awaits(int guestWid) const {
        return stage_ == Stage::Waiting && seats_.size() == 1 && guestWid_ == guestWid;
    }

    void admit(Entrant entrant);
    void leave(int wid);
    // Throws a Refusal, after taking the player out, when the player cannot afford another match.
    void askRematch(int wid);

private:
    struct Seat {
        int wid() const { return entrant.account.wid; }

        Entrant entrant;
        bool isAtResult = false;
    };

    void broadcast(const Message& message) const;
    Message info() const;
    void search(int secondsLeft);
    void prepare();
    void countDown(int count);
    void startMatch();
    void finishMatch();
    // Sends those who are waiting back to the lobby.
    void close();

    World& world_;
    Post post_;
    int number_;
    int guestWid_;
    std::function<void(std::shared_ptr<Match>)> onMatch_;
    Dice dice_;
    Timer timer_;
    Stage stage_ = Stage::Waiting;
    std::vector<Seat> seats_;
    int mapId_ = 0;
    std::shared_ptr<Match> match_;
};

}  // namespace brakkon::sandbox
