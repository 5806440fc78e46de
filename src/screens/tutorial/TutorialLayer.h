// The lesson's tanks. The turn never passes by itself: after each shot the same tank is armed again, and the
// script is told whether it hit.
#pragma once

#include "battle/BattleLayer.h"

namespace brakkon {

class TutorialScene;

class TutorialLayer final : public BattleLayer {
public:
    explicit TutorialLayer(TutorialScene& scene);

    void createGame();
    // Undoes the player's driving: the demonstrations are aimed from where the tanks started.
    void lineUp();
    void leaveGame();

    void waitTurn(int wid) override;
    void endCheck() override;

    // The running shot has hit the enemy.
    bool isAttack = false;

private:
    TutorialScene& scene_;
};

}  // namespace brakkon
