// Plays the tutorial by touches. It reads the script's step only to know when to stop.
#pragma once

#include <functional>

#include "screens/tutorial/TutorialGameUILayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialScene.h"
#include "support/Harness.h"

namespace brakkon::test {

class TutorialPlayer {
public:
    // Pulls that the main tank misses with, and that it hits with in calm air.
    static constexpr Point kShortPull{-30, 25};
    static constexpr Point kCalmPull{-50, 42};
    // The drag, in design pixels, that gives full power.
    static constexpr double kFullPull = 150;

    // Waits for a tutorial that has been asked for.
    explicit TutorialPlayer(Harness& game);

    // Goes on, and hits at every trial, until that step waits for the player. Fails if a demonstration
    // misses.
    void playTo(LessonStep goal);
    // To the end, and out by its button.
    void finish();

    // Pulls back from empty sky, and lets go.
    void pull(Point by);
    // Until the next button or a trial waits for the player. Says whether the enemy was hit meanwhile.
    bool awaitTurn();
    bool shoot(Point by);

    static TutorialScene* scene();
    static LessonStep step() { return scene()->hud().script.tutorialStep(); }
    static Tank& tank() { return scene()->layer().turnTank(); }

    // Runs at each step that playTo() passes or reaches.
    std::function<void()> onStep = [] {};

private:
    void takeStep();

    Harness& game_;
};

}  // namespace brakkon::test
