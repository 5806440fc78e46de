/*
 * Queues the packaged title picture and starts its load, then draws it at half opacity through the
 * shared view on each render.
 */
#include "screens/startup/NoticeScene.h"

#include "engine/SpriteManager.h"
#include "engine/VexelView.h"

namespace brakkon {

NoticeScene::NoticeScene() {
    moveTo(HardwareInfo::start());
    background_->parentLayer = this;
    background_->alpha = 0.5;
    SpriteManager::getInstance().push("assets/sprite/first_loading_bg.spr", Source::Package);
    SpriteManager::getInstance().load();
}

void NoticeScene::render() {
    background_->render(*ZoGlobals::sv);
}

}  // namespace brakkon
