/*
 * Fires a tank's shots, either from the player's own aim or from server notices queued in `nsis_`.
 * startDueShot() is the one gate: it starts the tank's animation, whose "Shot" frame leads to
 * onShellLeaves() and the missiles. Their `disposed` signals are counted in turnEndHandler(),
 * which starts the next shot, waits for a late notice or ends the turn. BalancerGunBarrel changes
 * only how the missiles are spread over time and which sound is played.
 */
#include "battle/tank/GunBarrel.h"

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/Particle.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/ControlUI.h"
#include "battle/missiles/MissileFactory.h"
#include "data/SkinList.h"
#include "engine/SoundManager.h"

namespace brakkon {
namespace {

// A shot between these angles is fired facing left.
constexpr int kFirstLeftAngle = 90;
constexpr int kLastLeftAngle = 275;

}  // namespace

DefaultGunBarrel::DefaultGunBarrel(Tank& owner, const WeaponData& weapon, std::string missileName)
    : shotNum(weapon.shotNum), tank(owner), wd(weapon), missileName_(std::move(missileName)) {
    // A skin replaces the missile's sprite only for the tank's default weapon.
    if (tank.ti->sd && wd.name == tank.defaultWd.name) missileName_ = tank.ti->sd->weaponsprName;
}

void DefaultGunBarrel::setDamageRate(double rate) {
    // A rate of 0 means no change, so it cannot wipe out the damage.
    if (rate != 0) damageRate_ = rate;
}

void DefaultGunBarrel::shootNetwork(const NetworkShotInfo& notice) {
    nsis_.push_back(notice);
    startDueShot();
}

void DefaultGunBarrel::shoot(Aim aim) {
    if (tank.isShotRunning) return;
    aim_ = aim;
    startDueShot();
}

void DefaultGunBarrel::startDueShot() {
    // Notices, drags, the "End" frame and the end of a shot all call this, so a call with nothing
    // to do must be harmless.
    if (isUnderWay_ || isSpent() || (!aim_ && nsis_.empty())) return;
    // Set before the wait below, so that shoot() refuses another drag meanwhile.
    tank.isShotRunning = true;
    if (tank.isFiring()) {
        // The animation of the shot before is still playing.
        tank.awaitFrameEvent("End", this, &DefaultGunBarrel::startDueShot);
        return;
    }

    isUnderWay_ = true;
    // Only a shot from a notice has to be put in place; a player's own tank already stands where
    // it aims.
    if (!aim_) takeStand(nsis_.front());
    tank.setLabel("Shot");
    tank.awaitFrameEvent("Shot", this, &DefaultGunBarrel::onShellLeaves);
    // The tank's own, since this barrel may have been replaced by then.
    tank.awaitFrameEvent("End", &tank, &Tank::endFiring);
    SoundManager::getInstance().play(tank.ti->sd ? tank.ti->sd->shootSound : shootSound());
}

const std::string& DefaultGunBarrel::shootSound() const {
    return aim_ ? wd.shootSound : tank.defaultWd.shootSound;
}

void DefaultGunBarrel::takeStand(const NetworkShotInfo& notice) {
    tank.gameScene.gameLayer->resetDamageCounts();
    tank.gameScene.zoomIn(1);
    const int angle = notice.tracks.front().fireAngle;
    // 90 and 275 still face left, 89 and 276 face right. The notice must hold at least one track.
    tank._isFlipX = angle < kFirstLeftAngle || angle > kLastLeftAngle;
    tank.position = tank.target = mapPoint(notice.tankPosX, notice.tankPosY);
}

void DefaultGunBarrel::onShellLeaves() {
    // Has to be zero before the first missile exists, since each one that ends is counted.
    missileCount_ = 0;
    if (aim_) {
        shootPlay();
    } else {
        shootPlayNetwork();
    }
}

void DefaultGunBarrel::shootPlayNetwork() {
    tank.gameScene.gameUILayer->hideTurnTime();
    makeMissileNetwork(0);
}

void DefaultGunBarrel::shootPlay() {
    makeMissile();
}

Ref<Missile> DefaultGunBarrel::newMissile() {
    Ref<Missile> missile = makeMissileOf(tank, missileName_, wd);
    missile->_isFlipY = !tank._isFlipX;
    // These values come from the tank's default weapon, not from `wd`. A damage of 25 at rate 1.5
    // gives 37.
    missile->drillCount = tank.defaultWd.drillCount;
    missile->smaller = tank.defaultWd.smaller;
    missile->damage = toInt32(tank.defaultWd.damage * damageRate_);
    return missile;
}

void DefaultGunBarrel::makeMissileNetwork(std::size_t track) {
    // The notice stays at the front until the last missile of the shot has ended, so missiles
    // launched later by a timer can still read it.
    const NetworkShotInfo& notice = nsis_.front();
    const Ref<Missile> missile = newMissile();
    // Comes before the loop, which compares against the `seq` that it sets.
    missile->setTrack(notice.tracks[track]);
    for (const ExpInfo& explosion : notice.explosions) {
        if (explosion.sourceShotSequence == missile->seq) missile->explosions.push_back(explosion);
    }
    launch(missile);
}

void DefaultGunBarrel::makeMissile(const MissileInfo& row) {
    const Ref<Missile> missile = newMissile();
    missile->position = tank.controlUI->anchor() + Point{row.x, row.y};
    // Cut before the row's angle is added and again after: a shot at 135.7 degrees with a row of
    // -5 flies at 130.
    missile->_shootAngle = toInt32(toInt32(aim_->shotDegrees()) + row.angle);
    // The row's power is added when the tank faces right and subtracted when it faces left.
    missile->_power = aim_->value * ZoGlobals::POWER / 100 + (tank._isFlipX ? row.power : -row.power);
    missile->compute();
    launch(missile);
}

void DefaultGunBarrel::launch(const Ref<Missile>& missile) {
    // Connected before the missile joins the battle, so that its end cannot be missed.
    missile->disposed.connect(this, &DefaultGunBarrel::turnEndHandler);
    tank.gameScene.gameLayer->missiles.append(missile);
    tank.gameScene.camera.setTarget(*missile);
}

void DefaultGunBarrel::turnEndHandler() {
    if (++missileCount_ < missileNum) return;
    // Must be cleared before startDueShot(), which returns at once while it is set.
    isUnderWay_ = false;
    ++shotCount_;
    if (!aim_) nsis_.pop_front();

    // The turn ends only after the last shot, and a counter-attack noted during any of them is
    // played then.
    if (isSpent()) return isCounter ? reflect() : endShot();
    if (aim_ || !nsis_.empty()) return startDueShot();

    // The next notice is late, or the match is over and it will never come.
    tank.isShotRunning = false;
    tank.gameScene.gameLayer->endCheck();
}

void DefaultGunBarrel::reflect() {
    BattleLayer& layer = *tank.gameScene.gameLayer;
    Tank* struck = nullptr;
    for (const DamageSubInfo& hit : layer.extraDamageInfos.takeNewestFirst()) {
        Tank* target = layer.tankAt(hit.targetTankOrderIndex);
        if (!target) continue;
        target->addDamage(-hit.damage);
        // Ends as the oldest entry with a tank still there, because the newest come first; the
        // camera and the blast go to that one.
        struck = target;
    }
    if (struck) tank.gameScene.camera.setTarget(*struck);

    // Added even if nobody was struck, because its `complete` signal is what ends the shot.
    const auto blast =
        layer.particles.add<Particle>("CounterAttack", "Reflect", struck ? struck->position : Point{});
    blast->complete.connect(this, &DefaultGunBarrel::endShot);
}

void DefaultGunBarrel::endShot() {
    tank.gameScene.zoomOut();
    // With a cut-in armed, the turn is not ended here but the view is handed to the interface.
    if (isAvataView) {
        tank.gameScene.gameUILayer->viewAvata(tank);
    } else {
        tank.turnEnd();
    }
}

void BalancerGunBarrel::shootPlayNetwork() {
    if (wd.missileinfos.empty()) return DefaultGunBarrel::shootPlayNetwork();
    tank.gameScene.gameLayer->resetDamageCounts();
    // With five rows and three tracks, three missiles are fired, so no row reads a missing track.
    // The number must be set before the timer starts, as turnEndHandler() compares against it.
    missileNum = std::min(wd.missileinfos.size(), trackCount());
    timer_.start(wd.missileinfos, missileNum, [this](std::size_t row) { makeMissileNetwork(row); });
}

void BalancerGunBarrel::shootPlay() {
    if (wd.missileinfos.empty()) return DefaultGunBarrel::shootPlay();
    missileNum = wd.missileinfos.size();
    timer_.start(wd.missileinfos, missileNum, [this](std::size_t row) { makeMissile(wd.missileinfos[row]); });
}

const std::string& BalancerGunBarrel::shootSound() const {
    return tank.defaultWd.shootSound;
}

void BalancerGunBarrel::onDispose() {
    // Keeps a pending row from launching a missile from a barrel that is gone.
    timer_.stop();
    DefaultGunBarrel::onDispose();
}

Ref<DefaultGunBarrel> makeGunBarrel(Tank& tank, const WeaponData& weapon, const std::string& missileName) {
    if (weapon.gunBarrel == GunBarrelClass::BalancerGunBarrel)
        return make<BalancerGunBarrel>(tank, weapon, missileName);
    return make<DefaultGunBarrel>(tank, weapon, missileName);
}

}  // namespace brakkon
