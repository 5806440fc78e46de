/*
 * Changes the scenes of the start-up: the terms, the notice, the title screen and, once the player
 * is signed in, the first set-up or the main page. The terms and the notice are added as render
 * scenes before they become the present one; the title screen is only changed to.
 */
#include "app/ZoView.h"

#include "data/OptionInfo.h"
#include "screens/startup/AgreementScene.h"
#include "screens/startup/LoadingScene.h"
#include "screens/startup/NoticeScene.h"
#include "ui/Navigator.h"

namespace brakkon {

void ZoView::startAgreement() {
    // With the terms already accepted no scene is made, and the caller's handler runs before this
    // returns.
    if (OptionInfo::getInstance().isAgreementRead) return init.emit();
    const auto scene = make<AgreementScene>();
    scene->init.connect(this, [this] { init.emit(); });
    show(scene);
}

void ZoView::startNotice() {
    show(make<NoticeScene>());
}

void ZoView::show(const Ref<IDisplayLayer>& scene) {
    addRenderScene(scene);
    changeScene(scene);
}

void ZoView::startGame() {
    const auto scene = make<LoadingScene>();
    scene->COMPLETE_INIT.connectOnce(this, &ZoView::onSignedIn);
    changeScene(scene);
}

void ZoView::onSignedIn(bool isNewUser) {
    isLoading = false;
    if (isNewUser) {
        navigator().openFirstSetup();
    } else {
        navigator().openMainPage();
    }
}

}  // namespace brakkon
