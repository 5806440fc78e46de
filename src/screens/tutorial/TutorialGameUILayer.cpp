#include "screens/tutorial/TutorialGameUILayer.h"

#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon {

TutorialGameUILayer::TutorialGameUILayer(TutorialScene& scene) : BattleHud(scene), script(scene, *overlay_) {
    // No shot of the player's until the lesson lets go of the tank after the first demonstration.
    isShoot = true;
    overlay_->nextPressed.connect(this, [this] { script.next(); });
    overlay_->endPressed.connect(this, [&scene] { scene.layer().leaveGame(); });
}

void TutorialGameUILayer::chooseFirstItem() {
    chooseItem(*btnSlots.front());
}

void TutorialGameUILayer::onItemChosen(int itemIndex) {
    gameScene.gameLayer->useItem(TutorialScene::kOwnTank, itemIndex);
}

// Only presses are held back. A release always arrives, or a tank would drive on by itself.
void TutorialGameUILayer::touchBeginHandler(const TouchEvent& event) {
    if (UIElement* button = overlay_->elementAt(event.viewPoint())) {
        captureSlot(event) = button;
        button->press(event);
    } else if (!script.isTutorial() && !isShoot) {
        BattleHud::touchBeginHandler(event);
    }
}

void TutorialGameUILayer::render() {
    BattleHud::render();
    overlay_->render();
}

void TutorialGameUILayer::onDispose() {
    overlay_->dispose();
    BattleHud::onDispose();
}

}  // namespace brakkon
