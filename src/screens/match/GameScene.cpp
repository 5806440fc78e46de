/*
 * Loads the resources of a match, builds the object layer and the HUD over the loaded map, and
 * releases it all at the end. loadGameResource() begins, and then either startGame() makes the
 * layers or onTerrainUnreadable() gives the match up. layer() and hud(), and the listeners that
 * rest on them, can be used only once startGame() has made both. savedScroll_ holds the scroll
 * position to return to and also tells whether the whole map is being shown.
 */
#include "screens/match/GameScene.h"

#include "base/Numbers.h"
#include "data/MapList.h"
#include "data/MyInfo.h"
#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/PopUp.h"
#include "engine/SoundManager.h"
#include "engine/VexelView.h"
#include "net/CommunicationManager.h"
#include "net/Requests.h"
#include "screens/match/GameLayer.h"
#include "screens/match/hud/GameUILayer.h"
#include "ui/Navigator.h"

namespace brakkon {
namespace {

constexpr std::array kSprites{"/ui/game/avatar_bg.spr",          "/ui/game/avatar_game.spr",
                              "/ui/game/game_tank_thumnail.spr", "/ui/game/game_tank_thumnail_5.spr",
                              "/ui/game/game_Skin_3.spr",        "/ui/game/charge_bg.spr"};
// Other screens draw it too, so the match does not free it.
constexpr const char* kChargeButton = "/ui/common/btn_gray.spr";

constexpr Point kOverlayTank{325, 165};
constexpr Point kOverlayText{400, 294};
constexpr LabelStyle kOverlayStyle{.color = 0xFFFFFF, .size = 25, .align = Align::Center};

}  // namespace

GameScene::GameScene(MatchSetup setup)
    : users(std::move(setup.users)), mapID_(setup.mapID), resultOverlay_(make<DisplayGroup>()) {
    tanks = std::move(setup.tanks);
    // MyInfo is shared by the whole program, so items listed for an earlier match would otherwise
    // still be there.
    MyInfo::getInstance().useItem.clear();

    resultOverlay_->moveTo(HardwareInfo::start());
    resultOverlay_->add<SpriteElement>({}, "dimm");
    resultOverlay_->add<SpriteElement>(kOverlayTank, "loading_tank");
    resultOverlay_->add<Label>(kOverlayText, "결과를 로딩중입니다", kOverlayStyle);
}

GameScene::~GameScene() = default;

// Dereferences gameLayer, which is empty until startGame(). The cast is right because startGame()
// puts a GameLayer there; hud() works the same way.
GameLayer& GameScene::layer() const {
    return static_cast<GameLayer&>(*gameLayer);
}

GameUILayer& GameScene::hud() const {
    return static_cast<GameUILayer&>(*gameUILayer);
}

GameLayerListener& GameScene::gameLayerListener() {
    return layer();
}

HudListener& GameScene::hudListener() {
    return hud();
}

void GameScene::loadGameResource() {
    const MapData* map = MapList::getInstance().getMapData(mapID_);
    // An unknown map ends like unreadable terrain, before anything has been pushed to the sprite
    // and sound managers.
    if (!map) return onTerrainUnreadable();

    sv.isLoading = true;
    for (const char* sprite : kSprites) SpriteManager::getInstance().push(sprite);
    SpriteManager::getInstance().push(kChargeButton);
    SoundManager::getInstance().push(TurnBanner::kOwnTurnSound);
    SoundManager::getInstance().push(map->music);
    load(*map);
}

void GameScene::onTerrainUnreadable() {
    sv.isLoading = false;
    dispose();
    CommunicationManager::getInstance().send(pkOP_GAME_LEAVE_REQ());
    PopUp::show("맵을 불러오지 못했습니다.\n로비로 이동합니다.");
}

void GameScene::startGame() {
    SoundManager::getInstance().stopMusic();
    SoundManager::getInstance().playMusic(md->music);

    fitMapWidth();
    zoomScale = scale;
    // Both layers are made before createGame() and createUI() run, so code called from there can
    // reach either of them through the scene.
    gameLayer = make<GameLayer>(*this);
    gameUILayer = make<GameUILayer>(*this);
    layer().createGame();
    show();
    hud().createUI();

    hud().setEnergy(MyInfo::getInstance().gameEnergy);
    // Sent after the tanks and the HUD are complete, so that whatever the server sends in answer
    // finds them in place.
    CommunicationManager::getInstance().send(pkGAME_LOADING_FIN());
    sv.isLoading = false;
}

// The map's bottom edge lies on the view's.
void GameScene::fitMapWidth() {
    // The factor 1.0 forces a floating-point division. For a view of 800 by 480 and a map of 1600
    // by 1200 the scale is 0.5, and the scroll is (600 - 480) / 0.5 = 240 map pixels. The view
    // then covers 960 of them, from 240 down to 1200, the bottom edge.
    scale = 1.0 * sv._width / mapWidth;
    scrollPointX = 0;
    scrollPointY = toInt32((scale * mapHeight - sv._height) / scale);
}

void GameScene::showFullScreen() {
    // Must come before fitMapWidth(), which overwrites both values.
    savedScroll_ = {scrollPointX, scrollPointY};
    fitMapWidth();
}

// Does nothing unless the whole map is being shown. The scale always returns to 1, and emptying
// savedScroll_ is also what lets moveView() follow the match again.
void GameScene::restoreScreen() {
    if (!savedScroll_) return;
    zoomScale = scale = 1;
    std::tie(scrollPointX, scrollPointY) = *std::exchange(savedScroll_, std::nullopt);
}

void GameScene::gameEnd(std::shared_ptr<ResultInfo> ri) {
    navigator().openResult(std::move(ri));
}

void GameScene::setSuddenCounter(int counter) {
    hud().setSuddenCounter(counter);
}

// The whole map stays still: the base's movement is skipped, and the earthquake count is cleared
// so that no shake is left over for the return to the normal view.
void GameScene::moveView() {
    if (!savedScroll_) return BattleScene::moveView();
    earthquakeCount = 0;
}

void GameScene::render() {
    BattleScene::render();
    if (isResult) resultOverlay_->render(sv);
}

void GameScene::onDispose() {
    BattleScene::onDispose();
    resultOverlay_->dispose();
    if (!md) return;

    for (const char* sprite : kSprites) SpriteManager::getInstance().dispose(sprite);
    for (const auto& tank : tanks) tank->dispose();
    SoundManager& sounds = SoundManager::getInstance();
    sounds.dispose(TurnBanner::kOwnTurnSound);
    sounds.dispose(md->music);
    // Until the match has started, the lobby's music plays on.
    if (gameLayer) sounds.playMusic();
}

}  // namespace brakkon
