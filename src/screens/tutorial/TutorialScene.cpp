/*
 * Loads one fixed map and three tanks and runs them as a battle scene without a match.
 * loadGameResource() fills the tank records and the sprite list and hands the map to load(); the
 * scene then goes on in startGame(), or in onTerrainUnreadable(), which gives up and opens the
 * main page. startGame() creates the two layers that layer() and hud() hand out, so neither
 * accessor may be used before it. The sprites pushed at loading are given back in onDispose().
 */
#include "screens/tutorial/TutorialScene.h"

#include <algorithm>
#include <limits>

#include "data/MapList.h"
#include "data/MyInfo.h"
#include "data/WeaponList.h"
#include "screens/tutorial/TutorialGameUILayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialTank.h"
#include "ui/Navigator.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr std::array kSprites{"/ui/tutorial/tutorial_bg.spr",
                              "/ui/tutorial/tutorial_btn_next.spr",
                              "/ui/tutorial/hand.spr",
                              "/ui/tutorial/tutorial_popup.spr",
                              "/ui/tutorial/tutorial_arrow.spr",
                              "/ui/tutorial/tutorial_point_3.spr",
                              "/ui/tutorial/tutorial_end_reward.spr"};

constexpr int kMap = 10;
// Of the map, below the design area.
constexpr int kHiddenDepth = 100;

constexpr Point kOwnStart{250, 729};
constexpr Point kEnemyStart{600, 747};
constexpr Point kSupportStart{100, 734};
constexpr int kEnemyModel = 10;
constexpr int kNobody = std::numeric_limits<int>::min();
constexpr int kHitPoints = 100;
constexpr int kDoubleShot = 1;
constexpr int kDoubleShotCost = 1;

std::shared_ptr<TutorialTankInfo> makeRecord(TutorialScene::TankOrder order, int model, Point start) {
    const bool isMine = order != TutorialScene::kEnemyTank;
    auto info = std::make_shared<TutorialTankInfo>();
    info->tankOrderIndex = order;
    info->ownerWid = isMine ? MyInfo::getInstance().wid : kNobody;
    info->tankID = model;
    info->setTd(TankList::getInstance().getTankTutorialID(model, info->tankDeco1));
    info->startPosition = start;
    info->way = isMine ? TutorialTankInfo::kFacesRight : 0;
    info->maxHP = kHitPoints;
    return info;
}

}  // namespace

TutorialLayer& TutorialScene::layer() const {
    // The cast is unchecked and holds because startGame() stores a TutorialLayer there.
    return static_cast<TutorialLayer&>(*gameLayer);
}

TutorialGameUILayer& TutorialScene::hud() const {
    return static_cast<TutorialGameUILayer&>(*gameUILayer);
}

void TutorialScene::loadGameResource() {
    const int ownModel = webInfo().profile().TankId;
    const MapData* map = MapList::getInstance().getMapData(kMap);
    const std::optional<TutorialTankData> model = TankList::getInstance().getTankTutorialID(ownModel, 0);
    // Checked before the first tank or sprite is added, so that a failure leaves nothing half
    // loaded.
    if (!map || !model) return navigator().openMainPage();

    addTanks(ownModel);
    for (const char* sprite : kSprites) SpriteManager::getInstance().push(sprite);
    load(*map);
}

void TutorialScene::addTanks(int ownModel) {
    // The order must be that of TankOrder, since tanks[kOwnTank] below and each record's
    // tankOrderIndex go by it.
    tanks = {makeRecord(kOwnTank, ownModel, kOwnStart), makeRecord(kEnemyTank, kEnemyModel, kEnemyStart),
             makeRecord(kSupportTank, kDefaultSupportTankId, kSupportStart)};

    TutorialTankInfo& own = *tanks[kOwnTank];
    WeaponData* item = WeaponList::getInstance().getExWeapon(kDoubleShot, own.td()->group);
    // A match's start message sets the cost anew.
    if (item) item->energy = kDoubleShotCost;
    own.exwd = {item};
}

void TutorialScene::onTerrainUnreadable() {
    navigator().openMainPage();
}

void TutorialScene::startGame() {
    sv.isLoading = false;
    // A taller view shows more above and below, so that the tanks stay clear of the controls.
    scrollPointY = std::min(designedScroll() - HardwareInfo::START_Y, mapHeight - sv._height);

    // Both layers are in place before either is filled, so code run by createGame() and createUI()
    // can reach them through layer() and hud().
    gameLayer = make<TutorialLayer>(*this);
    gameUILayer = make<TutorialGameUILayer>(*this);
    layer().createGame();
    show();
    hud().createUI();
}

int TutorialScene::designedScroll() const {
    return mapHeight - HardwareInfo::HEIGHT - kHiddenDepth;
}

Point TutorialScene::overMap(Point designed) const {
    // With a map 1000 high and a design height of 480, the designed scroll is 1000 - 480 - 100 =
    // 420, so a designed y of 200 is y 620 on the map before toScreen() turns it into a place in
    // the view.
    return toScreen({designed.x, designed.y + designedScroll()});
}

void TutorialScene::onDispose() {
    BattleScene::onDispose();
    for (const char* sprite : kSprites) SpriteManager::getInstance().dispose(sprite);
}

}  // namespace brakkon
