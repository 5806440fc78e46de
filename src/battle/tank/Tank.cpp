/*
 * Turns what the turn order, the server and the missiles tell a tank into labels, barrels, numbers
 * and bars. setTurn() gives it a fresh barrel, changeWeapon() may exchange that one, and turnEnd()
 * clears `isShotRunning`, which blocks loading while it is set. Hits come through addDamage(),
 * whose reaction is put off during the firing animation and made up for in endFiring(). render()
 * moves the tank first and then draws it with its gauge, decoration and bar.
 */
#include "battle/tank/Tank.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/FloatingText.h"
#include "battle/effects/HPBar.h"
#include "battle/effects/Particle.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/ControlUI.h"
#include "battle/tank/GunBarrel.h"
#include "data/DecoList.h"
#include "data/MyInfo.h"
#include "data/SkinList.h"
#include "data/WeaponData.h"
#include "engine/SoundManager.h"

namespace brakkon {
namespace {

// From the tank's feet.
constexpr Point kGaugeAnchor{0, -20};
constexpr Point kBarAnchor{-32, 0};
constexpr double kNumberSideways = 30;
// From one number to the next.
constexpr Point kNumberStep{10, 20};
// From a number to its grade word.
constexpr double kWordShiftPerDigit = 10;
constexpr double kWordLift = 50;
constexpr double kWordLiftStep = 40;

// Items whose whole effect is the server's.
constexpr std::array kPassiveOptions{option::kHPRepair, option::kShield, option::kDamageBooster,
                                     option::kCounterAttack};

}  // namespace

// `info` is read for the base and then moved from, so the members that follow must go through
// `ti`.
Tank::Tank(BattleScene& scene, std::shared_ptr<const TankInfo> info)
    : GameObject(info->sd ? info->sd->name : info->td()->sprName, "Normal"),
      gameScene(scene),
      ti(std::move(info)),
      defaultWd(*ti->wd),
      controlUI(make<ControlUI>(*this)),
      maxhp(ti->maxHP),
      hpbar_(make<HPBar>(isMine())),
      hp_(maxhp) {
    if (ti->dd) deco_ = make<GameObject>(ti->dd->name, "Normal");
    // With all three equal, the opponent's tank has nowhere to walk and the player's has nothing
    // to report.
    position = send = target = ti->startPosition;
    _isFlipX = ti->way == TankInfo::kFacesRight;
    resetWeapon();
    physics.release();
}

Tank::~Tank() = default;

bool Tank::isMine() const {
    return ti->ownerWid == MyInfo::getInstance().wid;
}

bool Tank::hasTurn() const {
    return gameScene.gameLayer->turn == ti->tankOrderIndex;
}

void Tank::setTurn() {
    damageCount = 0;
    if (isMine()) {
        controlUI->arm();
        controller.enable = true;
    }
    gameScene.camera.setSmoothTarget(*this);
    // Drops the barrel that the last turn left, item boosts included.
    resetWeapon();
}

void Tank::turnEnd() {
    damageCount = 0;
    isShotRunning = false;
    disarm();
    gameScene.gameLayer->waitTurn(ti->ownerWid);
    gameScene.gameLayer->endCheck();
}

void Tank::disarm() {
    isAutoTrajectory = false;
    controller.enable = false;
    if (controlUI->enable) gameScene.gameUILayer->cancelAim();
    controlUI->disarm();
}

void Tank::loadBarrel(const WeaponData& weapon, const std::string& missileName, const WeaponData* boost) {
    // The barrel of a running shot is what ends the turn.
    if (isShotRunning) return;
    gunBarrel = makeGunBarrel(*this, weapon, missileName);
    if (!boost) return;
    // An item that boosts another weapon multiplies its shots: 1 times 3 gives 3. A weapon passed
    // as its own boost must not be multiplied by itself. A product of 0 still counts as one shot
    // in isSpent().
    if (boost != &weapon) gunBarrel->shotNum *= boost->shotNum;
    gunBarrel->setDamageRate(boost->damageRate);
}

void Tank::changeWeapon(const std::string& name) {
    const auto found =
        std::ranges::find_if(ti->exwd, [&](const WeaponData* wd) { return wd && wd->name == name; });
    if (found == ti->exwd.end()) return;
    const WeaponData& item = **found;

    const bool isEffectItem = item.sprName.empty();
    if (isEffectItem) {
        useEffectItem(item);
    } else if (item.hasOption(option::kInterceptor)) {
        // Leaves before the sound and the particle, so this choice has no effect here at all.
        return;
    } else {
        loadBarrel(item, name, &item);
    }

    SoundManager::getInstance().play(item.effSound);
    const auto effect = gameScene.gameLayer->damages.add<Particle>(isEffectItem ? item.effName : name,
                                                                   "EffectBuff", position);
    effect->rotation = rotation;
    effect->followed = this;
}

void Tank::useEffectItem(const WeaponData& item) {
    if (item.hasOption(option::kAutoTrajectory)) {
        isAutoTrajectory = true;
    } else if (std::ranges::none_of(kPassiveOptions,
                                    [&](std::string_view keyword) { return item.hasOption(keyword); })) {
        // Any other effect item boosts the default weapon, which keeps its own missile and takes
        // the item's shots and damage rate.
        loadBarrel(defaultWd, defaultWd.sprName, &item);
    }
}

void Tank::shootNetwork(const NetworkShotInfo& notice) {
    if (gunBarrel->isSpent()) resetWeapon();
    gunBarrel->shootNetwork(notice);
}

void Tank::endFiring() {
    // The label has to change first: after flinch() it would replace the reaction and cancel its
    // end.
    setLabel("Normal");
    if (std::exchange(wasHitWhileFiring_, false)) flinch();
}

void Tank::addDamage(int num, bool isOnRight, const std::string& message) {
    if (Buff* shield = buffs.getShield(); shield && num <= 0) shield->flash();
    showNumber(num, isOnRight, message);
    ++damageCount;

    if (isFiring()) {
        // A reaction now would replace the "Shot" label, and with it the animation whose event
        // launches the missile.
        wasHitWhileFiring_ = true;
    } else {
        flinch();
    }
    if (hp_ > maxhp) setHp(maxhp);
}

void Tank::showNumber(int num, bool isOnRight, const std::string& message) {
    auto& damages = gameScene.gameLayer->damages;
    // Widened before abs(), because the lowest int has no positive counterpart in an int.
    const std::string digits = std::to_string(std::abs(std::int64_t{num}));
    const Point at =
        position + Point{isOnRight ? kNumberSideways : -kNumberSideways, 0} + kNumberStep * damageCount;
    damages.add<Damage>(num > 0 ? "HPNum" : "Damage", digits, at);

    if (message.empty()) return;
    // Numbers step down by 20 and their words climb by 20. With `damageCount` at 2 the number
    // stands 40 below the first one, and its word at 40 - 130, which is 90 above the tank's feet.
    const Point shift{wordShift(digits.size()), -(kWordLift + kWordLiftStep * damageCount)};
    damages.add<DamageMessage>(message, at + shift);
}

double Tank::wordShift(std::size_t digits) const {
    return kWordShiftPerDigit * static_cast<double>(digits);
}

void Tank::flinch() {
    if (hp_ >= 0) return playOnce("Hit");
    setHp(0);
    isLive = false;
    playOnce("Die");
}

void Tank::playOnce(const std::string& reaction) {
    // A further hit lets the running reaction play on instead of starting it again.
    if (label == reaction) return;
    setLabel(reaction);
    // The wait is set up after setLabel(), which cancels the one before it. `isLive` is read only
    // when the animation ends, so it must be right by then.
    reactionEnd_ = awaitFrameEvent("End", this, [this] { setLabel(isLive ? "Normal" : "DieLoop"); });
}

void Tank::setLabel(const std::string& newLabel) {
    // Without this, the end of an interrupted reaction could later put "Normal" over the new
    // label.
    if (label != newLabel) reactionEnd_.cancel();
    GameObject::setLabel(newLabel);
}

void Tank::setHp(int hp) {
    hp_ = hp;
    hpbar_->value = hpShare();
}

// The hit points may leave their range, but the share may not: of 200, 50 gives 0.25, -20 gives 0
// and 250 gives 1. A `maxhp` of 0 gives 0 instead of a division by zero.
double Tank::hpShare() const {
    return maxhp > 0 ? std::clamp(1.0 * hp_ / maxhp, 0.0, 1.0) : 0;
}

void Tank::addBuff(const WeaponData& wd) {
    buffs.addBuff(wd);
    isStop = buffs.isStopping();
}

void Tank::removeBuff(const WeaponData& wd) {
    buffs.removeBuff(wd);
    // Asked of the buffs that remain rather than cleared, since another may still stop the tank.
    isStop = buffs.isStopping();
}

// Turns by at most `kTiltSpeed` a frame: from 0 to a slope of 0.1 by way of 0.03, 0.06 and 0.09.
// In the air the rotation stays as it is.
void Tank::followSlope() {
    if (physics.isGround())
        rotation = std::clamp(physics.groundRotation(), rotation - kTiltSpeed, rotation + kTiltSpeed);
}

void Tank::render(VexelView& view) {
    followSlope();
    controller.render();
    physics.render();

    if (hasTurn()) {
        controlUI->anchorAt(position + kGaugeAnchor);
        controlUI->render(view);
    }
    if (deco_) {
        deco_->position = position;
        deco_->rotation = rotation;
        deco_->_isFlipX = _isFlipX;
        deco_->render(view);
    }
    GameObject::render(view);
    hpbar_->anchorAt(position + kBarAnchor);
    hpbar_->render(view);
}

void Tank::onDispose() {
    // Listeners hear of it before the barrel and the gauge are disposed of.
    disposed.emit();
    gunBarrel->dispose();
    controlUI->dispose();
    GameObject::onDispose();
}

}  // namespace brakkon
