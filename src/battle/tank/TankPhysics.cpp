#include "battle/tank/TankPhysics.h"

#include "base/Numbers.h"
#include "battle/BattleScene.h"
#include "battle/map/GeoLayer.h"
#include "battle/tank/Tank.h"

namespace brakkon {
namespace {

// Map pixels a frame.
constexpr double kFallSpeed = 9.8;

}  // namespace

void TankPhysics::release() {
    groundY_ = tank_.gameScene.geoLayer->getTopPoint(toInt32(tank_.position.x), toInt32(tank_.position.y));
    isGround_ = false;
}

void TankPhysics::render() {
    if (isGround_) return;
    double& y = tank_.position.y;
    y += kFallSpeed;

    // Landing comes first: one step takes a tank that stands near the bottom below the map.
    if (y > groundY_ - 1) {
        y = groundY_ - 1;
        tank_.rotation = groundRotation();
        isGround_ = true;
    }
    if (y > tank_.gameScene.mapHeight && tank_.isLive) fallOut();
}

void TankPhysics::fallOut() {
    if (tank_.isMine()) tank_.reportPosition({tank_.position.x, tank_.gameScene.mapHeight + 1.0});
    tank_.isLive = false;
}

double TankPhysics::groundRotation() const {
    return -(tank_.gameScene.geoLayer->GetPointAngleFromGeo(tank_.position) * ZoGlobals::GAME_PI) / 180;
}

}  // namespace brakkon
