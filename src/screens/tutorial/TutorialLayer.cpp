/*
 * Sets up the lesson's tanks and turns the end of each shot into a result for the script. The two
 * overrides stand in for the passing of turns: waitTurn arms the current tank again and lets the
 * player fire, and endCheck reports the hit.
 */
#include "screens/tutorial/TutorialLayer.h"

#include "screens/tutorial/TutorialGameUILayer.h"
#include "screens/tutorial/TutorialScene.h"
#include "screens/tutorial/TutorialTank.h"
#include "ui/Navigator.h"

namespace brakkon {

TutorialLayer::TutorialLayer(TutorialScene& scene) : BattleLayer(scene), scene_(scene) {}

void TutorialLayer::createGame() {
    for (const auto& info : scene_.tanks) tanks.push_back(make<TutorialTank>(scene_, info));
}

void TutorialLayer::lineUp() {
    for (const auto& tank : tanks) {
        tank->position = tank->ti->startPosition;
        tank->_isFlipX = tank->ti->way == TutorialTankInfo::kFacesRight;
    }
    tankReset();
}

void TutorialLayer::leaveGame() {
    navigator().openMainPage();
}

void TutorialLayer::waitTurn(int) {
    turnTank().setTurn();
    scene_.hud().isShoot = false;
}

void TutorialLayer::endCheck() {
    resetDamageCounts();
    // Taking the hit also clears it, so the next shot counts as a miss until it strikes.
    scene_.hud().script.judge(std::exchange(isAttack, false));
}

}  // namespace brakkon
