// The computer opponent: it thinks for a moment, may drive and use an item, and fires with an error that
// depends on its skill.
#pragma once

#include "sandbox/match/Flight.h"

namespace brakkon::sandbox {

class Match;

class Computer {
public:
    Computer(Match& match, Scheduler& scheduler, Skill skill, std::uint32_t seed);

    void playTurn();
    void stop() { timer_.stop(); }

private:
    void drive();
    void arm();
    void fire(bool isAssisted);
    const Tank& chooseTarget();
    int powerError();

    Match& match_;
    Timer timer_;
    Skill skill_;
    Dice dice_;
};

}  // namespace brakkon::sandbox
