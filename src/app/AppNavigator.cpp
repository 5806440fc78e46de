/*
 * Makes a new screen for each request and hands it over in one of two ways. Pages become the
 * present scene at once, while the tutorial, the match, the result and the waiting room are held
 * in `loading_` until they put themselves forward. Both ways first drop the scene held before, so
 * at most one is waiting.
 */
#include "app/AppNavigator.h"

#include "engine/VexelView.h"
#include "screens/lobby/charge/ChargePage.h"
#include "screens/lobby/inventory/InventoryPage.h"
#include "screens/lobby/main/MainPage.h"
#include "screens/lobby/setup/CharSelectPage.h"
#include "screens/lobby/tank/TankPage.h"
#include "screens/lobby/versus/VersusPage.h"
#include "screens/match/GameScene.h"
#include "screens/match/result/GameResultScene.h"
#include "screens/match/room/WaitingRoomScene.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon {

void AppNavigator::openMainPage() {
    show(make<MainPage>());
}

void AppNavigator::openVersusPage() {
    show(make<VersusPage>());
}

void AppNavigator::openInventoryPage() {
    show(make<InventoryPage>());
}

void AppNavigator::openTankPage() {
    show(make<TankPage>());
}

void AppNavigator::openChargePage(ChargeTab tab) {
    show(make<ChargePage>(tab));
}

void AppNavigator::openFirstSetup() {
    show(make<CharSelectPage>());
}

void AppNavigator::openTutorial() {
    const auto scene = make<TutorialScene>();
    // Held before the loading starts, so that the scene has an owner while it loads and a later
    // request can drop it.
    keep(scene);
    scene->loadGameResource();
}

void AppNavigator::openMatch(MatchSetup setup) {
    const auto scene = make<GameScene>(std::move(setup));
    keep(scene);
    scene->loadGameResource();
}

void AppNavigator::openResult(std::shared_ptr<ResultInfo> result) {
    const auto scene = make<GameResultScene>(std::move(result));
    keep(scene);
    scene->loadResource();
}

void AppNavigator::openWaitingRoom(bool isSendStart) {
    keep(make<WaitingRoomScene>(isSendStart));
}

void AppNavigator::startGame() {
    show(nullptr);
    ZoGlobals::sv->isLoading = false;
    restart_();
}

void AppNavigator::show(Ref<IDisplayLayer> scene) {
    dropLoadingScene();
    ZoGlobals::sv->changeScene(std::move(scene));
}

void AppNavigator::keep(Ref<IDisplayLayer> scene) {
    dropLoadingScene();
    loading_ = std::move(scene);
}

void AppNavigator::dropLoadingScene() {
    // A held scene that has become the present one is in use, so only the reference to it is let
    // go.
    if (loading_ != ZoGlobals::sv->presentScene) disposeAndReset(loading_);
    loading_.reset();
}

}  // namespace brakkon
