/*
 * Loads what a battle needs and then drives its layers frame by frame. load() waits for three
 * completions, and the last of them calls startGame(). The game layer and the display must exist
 * before show(), which sets the wind on the display, and before the first frame. render() settles
 * the view first and then draws from the background up to the display.
 */
#include "battle/BattleScene.h"

#include <algorithm>

#include "battle/BattleLayer.h"
#include "battle/hud/BattleHud.h"
#include "battle/map/BackgroundLayer.h"
#include "battle/map/GeoLayer.h"
#include "data/TankInfo.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

// The sprites, the sounds and the terrain. Nothing waits for the background.
constexpr int kLoads = 3;
constexpr double kZoomStep = 0.15;

}  // namespace

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() = default;

void BattleScene::load(const MapData& map) {
    // Only the address is kept, so the map data must outlive the scene.
    md = &map;
    // The tanks must be in the list by now, and they register their files before the registries
    // start to load.
    for (const auto& tank : tanks) tank->addResource();

    for (ResourceRegistry* files : std::initializer_list<ResourceRegistry*>{&SpriteManager::getInstance(),
                                                                            &SoundManager::getInstance()}) {
        // Connected before load(), so that a completion during the call would be counted too.
        files->complete.connectOnce(this, &BattleScene::startGameHandler);
        files->load();
    }

    backgrundLayer_ = make<BackgroundLayer>(*this, map);
    geoLayer = make<GeoLayer>(*this, map);
    geoLayer->complete.connectOnce(this, &BattleScene::startGameHandler);
    geoLayer->failed.connectOnce(this, &BattleScene::onTerrainUnreadable);
    geoLayer->init();
}

void BattleScene::startGameHandler() {
    // Unreadable terrain goes to onTerrainUnreadable() and adds nothing here.
    if (++completeCount_ == kLoads) startGame();
}

void BattleScene::show() {
    sv.changeScene(this);
    sv.addRenderScene(this);
    setWind(0);
}

void BattleScene::setWind(int iWind) {
    wind = iWind;
    gameUILayer->showWind(wind);
}

void BattleScene::setItemList(int turn) {
    if (turn >= 0 && turn < std::ssize(tanks)) gameUILayer->setItems(*tanks[static_cast<std::size_t>(turn)]);
}

void BattleScene::render() {
    moveView();
    backgrundLayer_->render(sv);
    geoLayer->render(sv);
    gameLayer->render();
    gameUILayer->render();
}

void BattleScene::moveView() {
    // Moves the scale by at most one step: from 1 toward 1.4 it passes 1.15 and 1.3, then lands on
    // 1.4 exactly.
    scale = std::clamp(zoomScale, scale - kZoomStep, scale + kZoomStep);
    camera.render(sv);
    // Shaking comes last, so that its offset is added to the scroll point as the camera leaves it.
    shake();
}

void BattleScene::shake() {
    if (earthquakeCount <= 0) return;
    --earthquakeCount;
    // The sign turns every frame, so the first offset is -5 and the next 5.
    earthquake_ = -earthquake_;
    scrollPointY += earthquake_;
}

// The layers stay allocated: the scene may be ended from inside one of them.
void BattleScene::onDispose() {
    // A scene can end while it is still loading, before some layers have been made.
    if (backgrundLayer_) backgrundLayer_->dispose(true);
    if (geoLayer) geoLayer->dispose();
    if (gameLayer) gameLayer->dispose();
    if (gameUILayer) gameUILayer->dispose();
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
