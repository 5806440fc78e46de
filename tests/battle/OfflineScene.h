// A battle of two tanks on a map, without a server: the lesson's, or a test's in the server's place.
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/hud/BattleHud.h"
#include "battle/tank/GunBarrel.h"
#include "data/MapList.h"
#include "data/TankList.h"
#include "screens/startup/Preload.h"
#include "support/PageHarness.h"

namespace brakkon::test {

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
    // A served scene flies its missiles to the explosion points that a test gives them.
    explicit OfflineScene(bool isServed) : isServed(isServed) {}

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

    bool isMatch() const override { return isServed; }
    void onTerrainUnreadable() override { ADD_FAILURE(); }
    void startGame() override {
        gameLayer = make<OfflineLayer>(*this);
        gameUILayer = make<OfflineHud>(*this);
        for (const auto& info : tanks) gameLayer->tanks.push_back(make<OfflineTank>(*this, info));
        show();
        gameLayer->turnTank().setTurn();
    }

    const bool isServed;
};

// Two Balancers, on a game's view, once the battle has begun.
inline Ref<OfflineScene> startBattle(PageHarness& game, bool isServed) {
    pushPreload();
    const auto scene = make<OfflineScene>(isServed);
    scene->open(TankList::getInstance().getTank("Balancer")->id);
    game.step(15);
    return scene;
}

}  // namespace brakkon::test
