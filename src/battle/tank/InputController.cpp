/*
 * Each frame render() drives the player's tank, walks the opponent's or halts, and does nothing
 * while the tank fires. Driving and walking share stepTo(), which turns the tank and then lets the
 * terrain decide whether it may enter the column.
 */
#include "battle/tank/InputController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/map/GeoLayer.h"

namespace brakkon {
namespace {

constexpr int kSpeed = 1;
constexpr int kHighestClimb = 6;
constexpr int kDeepestStep = 5;
constexpr int kFramesBetweenReports = 10;

}  // namespace

void InputController::begenInput(Way way) {
    if (tank_.hasTurn()) held(way) = true;
}

void InputController::render() {
    if (tank_.isFiring()) return;
    if (!tank_.isMine()) return walk();
    if (!enable || !tank_.isTankMove) return halt();
    if (tank_.physics.isGround()) drive();
}

void InputController::drive() {
    const double startX = tank_.position.x;
    if (tank_.gameScene.gameLayer->time > 0 && tank_.isLive && (isLeftHeld_ || isRightHeld_)) {
        stepTo(startX + (isLeftHeld_ ? -kSpeed : kSpeed));
    } else {
        halt();
    }

    framesSinceReport_ = std::min(framesSinceReport_ + 1, kFramesBetweenReports);
    // `startX` is the place before this frame's step, so a tank that has stopped away from
    // `send.x` still reports once ten frames have passed.
    if (startX == tank_.send.x || framesSinceReport_ < kFramesBetweenReports) return;
    framesSinceReport_ = 0;
    if (tank_.isLive) tank_.reportPosition(tank_.position);
}

void InputController::walk() {
    const double x = tank_.position.x;
    if (x == tank_.target.x) return halt();
    // The clamp lands exactly on the target: 100 to 100.4 is one step of 0.4.
    stepTo(std::clamp(tank_.target.x, x - kSpeed, x + kSpeed));
}

void InputController::stepTo(double x) {
    Point& position = tank_.position;
    tank_._isFlipX = x > position.x;
    tank_.setLabel("Move");

    const double ground = tank_.gameScene.geoLayer->getTopPoint(toInt32(x), toInt32(position.y)) - 1;
    // y grows downwards. From y 200, ground at 194 is climbed and ground at 193 refused, though
    // the tank has already turned.
    if (position.y > ground + kHighestClimb || !tank_.canDriveTo(x)) return;
    if (position.y < ground - kDeepestStep) {
        tank_.physics.release();
        position.x = x;
    } else {
        position = {x, ground};
    }
}

void InputController::halt() {
    if (tank_.label == "Move") tank_.setLabel("Normal");
}

}  // namespace brakkon
