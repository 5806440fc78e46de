/*
 * Loads the few title assets, then creates the layer that does the title screen's work. The
 * layer's upToDate starts the sign-in and its init marks the preload as done. Both results meet in
 * finishIfReady, which either emits COMPLETE_INIT or offers another sign-in.
 */
#include "screens/startup/LoadingScene.h"

#include "engine/PopUp.h"
#include "engine/ResourceLoad.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "screens/startup/LoadingLayer.h"

namespace brakkon {

LoadingScene::LoadingScene() {
    moveTo(HardwareInfo::start());
    loadResource();
}

LoadingScene::~LoadingScene() = default;

// The layer's constructor draws with these sprites and its download step plays this music, so the
// layer is made only in the callback.
void LoadingScene::loadResource() {
    ZoGlobals::sv->addRenderScene(this);
    for (const std::string name : {"first_loading_bg", "first_loading_bar", "loading_tank"}) {
        SpriteManager::getInstance().push("assets/sprite/" + name + ".spr", Source::Package);
    }
    SoundManager::getInstance().push(LoadingLayer::kTitleMusic, Source::Package);
    loadSpritesAndSounds({this, &LoadingScene::createLayer});
}

void LoadingScene::createLayer() {
    loadingLayer_ = make<LoadingLayer>();
    loadingLayer_->upToDate.connect(this, &LoadingScene::signIn);
    loadingLayer_->init.connect(this, [this] {
        isPreloaded_ = true;
        finishIfReady();
    });
}

// Also the way to try again: the last attempt is disposed of and a fresh one made. isPreloaded_
// stays true, so the new result is acted on as soon as it arrives.
void LoadingScene::signIn() {
    disposeAndReset(webDataInitor_);
    webDataInitor_ = make<WebDataInitor>();
    webDataInitor_->COMPLETE_INIT.connect(this, [this](SignInResult result) {
        signedIn_ = result;
        finishIfReady();
    });
    webDataInitor_->start();
}

// A failure waits for the preload too, whose overlay would otherwise come up over the question.
void LoadingScene::finishIfReady() {
    if (!isPreloaded_ || !signedIn_) return;
    if (signedIn_->isError) {
        PopUp::show("접속이 지연되고 있습니다.\n다시 시도하시겠습니까?")
            ->result.connect(this, &LoadingScene::signIn);
    } else {
        COMPLETE_INIT.emit(signedIn_->isNewUser);
    }
}

void LoadingScene::render() {
    if (loadingLayer_) loadingLayer_->render();
}

void LoadingScene::onDispose() {
    disposeAndReset(loadingLayer_);
    disposeAndReset(webDataInitor_);
    // loading_tank is left out because the overlay in sv still uses it after this scene.
    for (const char* key : {"bg_contracts", "check", "scroll_bar", "first_loading_bg", "first_loading_bar"}) {
        SpriteManager::getInstance().dispose(key);
    }
    SoundManager::getInstance().dispose(LoadingLayer::kTitleMusic);
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
