/*
 * Queues the packaged pictures of the terms screen, builds the agreement layer once they have
 * loaded, and passes the layer's completion on as init. Before that, and again after acceptance,
 * there is no layer and render draws nothing.
 */
#include "screens/startup/AgreementScene.h"

#include "engine/SpriteManager.h"
#include "screens/startup/AgreementLayer.h"

namespace brakkon {

AgreementScene::AgreementScene() {
    moveTo(HardwareInfo::start());
    SpriteManager& sprites = SpriteManager::getInstance();
    for (const std::string name : {"btn_close", "popup_bg", "btn_gray_s", "check", "bg_contracts"}) {
        sprites.push("assets/sprite/" + name + ".spr", Source::Package);
    }
    // Connected before load(), so that a batch that finishes at once still reaches onLoaded.
    sprites.complete.connectOnce(this, &AgreementScene::onLoaded);
    sprites.load();
}

AgreementScene::~AgreementScene() = default;

void AgreementScene::onLoaded() {
    agreementLayer_ = make<AgreementLayer>();
    agreementLayer_->parentLayer = this;
    agreementLayer_->complete.connect(this, &AgreementScene::onAgreed);
}

void AgreementScene::onAgreed() {
    disposeAndReset(agreementLayer_);
    init.emit();
}

void AgreementScene::render() {
    if (agreementLayer_) agreementLayer_->render();
}

void AgreementScene::onDispose() {
    disposeAndReset(agreementLayer_);
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
