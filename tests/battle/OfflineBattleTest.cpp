// The battle without a server, as the lesson uses it.
#include <gmock/gmock.h>

#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/hud/BattleHud.h"
#include "battle/map/GeoLayer.h"
#include "battle/tank/GunBarrel.h"
#include "data/MapList.h"
#include "screens/startup/Preload.h"
#include "support/PageHarness.h"

namespace brakkon::test {
namespace {

struct OfflineTank : Tank {
    OfflineTank(BattleScene& scene, std::shared_ptr<TankInfo> info) : Tank(scene, std::move(info)) {}
    void fire(Aim aim, double) override { gunBarrel->shoot(aim); }
};

struct OfflineLayer : BattleLayer {
    explicit OfflineLayer(BattleScene& scene) : BattleLayer(scene) {}
    void waitTurn(int) override { turnTank().setTurn(); }
    void endCheck() override { ++shotsEnded; }

    int shotsEnded = 0;
};

struct OfflineHud : BattleHud {
    explicit OfflineHud(BattleScene& scene) : BattleHud(scene) { createUI(); }
    void onItemChosen(int) override {}
};

struct OfflineScene : BattleScene {
    void open(int model) {
        for (const Point start : {Point{250, 729}, Point{600, 747}}) {
            auto& info = *tanks.emplace_back(std::make_shared<TankInfo>());
            info.setTd(TankList::getInstance().getTankForID(model, 0));
            info.ownerWid = info.tankOrderIndex = static_cast<int>(tanks.size()) - 1;
            info.startPosition = start;
            info.maxHP = 100;
        }
        load(*MapList::getInstance().getMapData(10));
    }

    bool isMatch() const override { return false; }
    void onTerrainUnreadable() override { ADD_FAILURE(); }
    void startGame() override {
        gameLayer = make<OfflineLayer>(*this);
        gameUILayer = make<OfflineHud>(*this);
        for (const auto& info : tanks) gameLayer->tanks.push_back(make<OfflineTank>(*this, info));
        show();
        gameLayer->turnTank().setTurn();
    }
};

TEST(OfflineBattle, ASalvoBurstsOnTheGroundHurtsTheTargetAndCarvesNothing) {
    PageHarness game;
    pushPreload();
    const auto scene = make<OfflineScene>();
    scene->open(TankList::getInstance().getTank("Balancer")->id);
    game.step(15);
    const auto& layer = static_cast<OfflineLayer&>(*scene->gameLayer);
    const int ground = scene->geoLayer->getTopPoint(600, 700);

    game.drag({400, 150}, {350, 192});
    EXPECT_TRUE(game.runUntil([&] { return game.findSprite("DamageMessage", "awesome").has_value(); }));
    game.advance(3s);

    EXPECT_EQ(layer.shotsEnded, 1);
    EXPECT_EQ(scene->geoLayer->getTopPoint(600, 700), ground);
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

}  // namespace

}  // namespace brakkon::test
