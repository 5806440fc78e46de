/*
 * Fires straight through the gun barrel, limits where the tank may drive, and tells the lesson's
 * layer of damage. The slope and damage overrides add a condition or a flag and leave the work
 * itself to Tank.
 */
#include "screens/tutorial/TutorialTank.h"

#include <cmath>

#include "base/Numbers.h"
#include "battle/map/GeoLayer.h"
#include "battle/tank/GunBarrel.h"
#include "engine/VexelView.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon {
namespace {

// From the view's sides, which the camera never moves.
constexpr double kDrivingMargin = 30;

}  // namespace

TutorialTank::TutorialTank(TutorialScene& scene, std::shared_ptr<const TutorialTankInfo> info)
    : Tank(scene, std::move(info)), scene_(scene) {}

void TutorialTank::fire(Aim aim, double) {
    gunBarrel->shoot(aim);
}

bool TutorialTank::canDriveTo(double x) const {
    // In a view 800 wide, x may run from 30 to 770, both included; the terrain is asked only
    // within that range.
    return x >= kDrivingMargin && x <= ZoGlobals::sv->_width - kDrivingMargin &&
           scene_.geoLayer->getTopPoint(toInt32(x), toInt32(position.y)) != TutorialGeoLayer::kNoGround;
}

void TutorialTank::followSlope() {
    if (std::abs(physics.groundRotation() - rotation) > kTiltSpeed) Tank::followSlope();
}

void TutorialTank::addDamage(int num, bool isOnRight, const std::string& message) {
    // Set before the base runs, so that whatever the damage sets off already finds it.
    scene_.layer().isAttack = true;
    Tank::addDamage(num, isOnRight, message);
}

}  // namespace brakkon
