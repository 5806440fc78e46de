// Plays a match by touches, and asks the referee only where to aim. At the start of every turn it checks that
// the two agree on hit points, positions and craters.
#pragma once

#include <string>
#include <vector>

#include "sandbox/Sandbox.h"
#include "sandbox/match/Match.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"
#include "support/Harness.h"

namespace brakkon::test {

class MatchPlayer {
public:
    MatchPlayer(Harness& game, sandbox::Sandbox& server) : game_(game), server_(server) {}

    // Waits for a match that has been asked for.
    void awaitMatch();
    // False once the match is over.
    bool awaitOwnTurn();
    void awaitResult();
    // All three, with a shot at the enemy in every turn.
    void playOut();

    void drive(const char* button, int frames);
    // These pull back from empty sky, and hold.
    void aim(sandbox::Aim shot);
    void aimAtEnemy() { aim(shotAtEnemy()); }
    void release();
    // The same, without waiting for the shot to begin.
    void letGo() { game_.release(finger_); }

    void saveWhenShown(const char* sprite, int framesLater, const std::string& name);

    sandbox::Match& referee();
    // For whichever tank has the turn.
    sandbox::Aim shotAtEnemy();
    // Where a finger goes down and where it lets go, for that shot.
    static std::pair<Point, Point> strokeFor(sandbox::Aim shot);
    static GameScene* scene();
    static Tank& tank() { return scene()->layer().turnTank(); }

private:
    void noteHitPoints();
    void expectAgreement();
    int differingPixels(const sandbox::Crater& crater);

    Harness& game_;
    sandbox::Sandbox& server_;
    Point finger_;
    std::vector<int> hitPoints_;
    int turnsSeen_ = 0;
};

}  // namespace brakkon::test
