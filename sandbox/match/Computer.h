// The computer opponent: it thinks for a moment, may drive and use an item, and fires with an error that
// depends on its skill.
#pragma once

#include "sandbox/match/Flight.h"

namespace brakkon::sandbox {

class Match;

// How many units of power an unassisted shot of the computer is off, facing a player of that league.
int computerPowerError(Skill skill, int league, Dice& dice);

class Computer {
public:
    // The league is the player's whom it meets.
    Computer(Match& match, Scheduler& scheduler, Skill skill, int league, std::uint32_t seed);

    void playTurn();
    void stop() { timer_.stop(); }

private:
    void drive();
    void arm();
    void fire(bool isAssisted);
    const Tank& chooseTarget();

    Match& match_;
    Timer timer_;
    Skill skill_;
    int league_;
    Dice dice_;
};

}  // namespace brakkon::sandbox
