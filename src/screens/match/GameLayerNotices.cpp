// The game layer's side of the server's notices. One that names a tank the match lacks is ignored.
#include "battle/effects/FloatingText.h"
#include "battle/mines/Interceptor.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"

namespace brakkon {

// The positions are left alone: the tanks get there by their own driving and falling.
void GameLayer::correct(const std::vector<CorrectInfo>& corrections) {
    // A message may correct several tanks of the local player, but the item list is set once, from
    // the first of them. The exchange runs only for own tanks, since && stops at isMine(), so an
    // opponent's tank ahead of them does not use up the flag.
    bool areItemsListed = false;
    for (const CorrectInfo& correction : corrections) {
        Tank* tank = tankAt(correction.tankOrderIndex);
        if (!tank) continue;
        // The maximum goes first, so that setHp() already runs against the new one.
        tank->maxhp = correction.maxHP;
        tank->setHp(correction.currentHP);
        if (tank->isMine() && !std::exchange(areItemsListed, true))
            scene_.setItemList(correction.tankOrderIndex);
    }
}

// Sets only the goal and the facing. With the tank at x 300, a goal of 340 sets _isFlipX, 260
// clears it, and 300 keeps the facing it had. The direction sent by the server is not used.
void GameLayer::move(int tank, int x, int y, int) {
    Tank* walker = tankAt(tank);
    if (!walker) return;
    walker->target = mapPoint(x, y);
    if (x != walker->position.x) walker->_isFlipX = x > walker->position.x;
}

// Unlike move(), this puts the tank in its place at once, without driving there.
void GameLayer::moveError(int tank, int x, int y) {
    if (Tank* refused = tankAt(tank)) refused->position = mapPoint(x, y);
}

// A player can own several tanks. The emoticon belongs to the one that is not a sub tank, and an
// unknown wid shows nothing.
void GameLayer::showEmoticon(int wid, int emoticon) {
    const auto speaker = std::ranges::find_if(
        tanks, [wid](const auto& tank) { return tank->ti->ownerWid == wid && !tank->ti->isSubTank; });
    if (speaker != tanks.end()) emoticons.add<Emoticon>(emoticon, **speaker);
}

void GameLayer::shoot(const NetworkShotInfo& shot) {
    if (Tank* shooter = tankAt(shot.tankOrderIndex)) shooter->shootNetwork(shot);
}

// addDamage() takes a signed amount: healing is positive here, while setExtraDamage() passes a
// negative one. The hit points are the server's total, not a sum made here.
void GameLayer::hpRepair(int tank, int healed, int hp) {
    Tank* repaired = tankAt(tank);
    if (!repaired) return;
    repaired->addDamage(healed);
    repaired->setHp(hp);
}

void GameLayer::setDistroy(const std::vector<int>& destroyed) {
    for (const int index : destroyed) {
        if (DefaultTank* tank = matchTank(index)) tank->destroy();
    }
}

void GameLayer::objectAction(const ObjectActionInfo& action) {
    if (IMine* object = mineOf(action.seq)) object->action(action);
}

// A sequence of 0 means that there is no shot to wait for, so 30 points of damage become
// addDamage(-30) at once. With another number the notice is queued.
void GameLayer::setExtraDamage(const DamageSubInfo& damage) {
    if (damage.seq != 0) return extraDamageInfos.push_back(damage);
    if (Tank* target = tankAt(damage.targetTankOrderIndex)) target->addDamage(-damage.damage);
}

void GameLayer::addBuff(const BuffInfo& buff) {
    if (buff.iSourceShotSequnce != 0) return buffInfos.push_back(buff);
    if (Tank* target = tankAt(buff.iTargetTankOrderIndex)) target->addBuff(*buff.wd);
}

// Only an interceptor appears at once. Other object types are queued, so mineOf() may not know an
// object yet although its notice has arrived.
void GameLayer::setMineInfo(const MineInfo& mine) {
    if (mine.objectType != MineInfo::kInterceptor) return mineInfos.push_back(mine);
    interceptors.add<Interceptor>(mapPoint(mine.posX, mine.posY));
}

// A mine that a shot sets off waits for the end of an explosion.
void GameLayer::explosionMine(const MineExplosionInfo& explosion) {
    // Both conditions must hold to explode at once. A mine that mineOf() does not find is queued
    // even with a sequence of 0, so the notice is kept and not dropped.
    if (IMine* mine = mineOf(explosion.remove); mine && explosion.seq == 0) {
        mine->explode(explosion);
    } else {
        minesDummy.push_back(explosion);
    }
    // Set in both cases, at the time of the notice, even if the explosion itself still waits.
    if (Tank* tank = tankAt(explosion.tankOrderIndex)) tank->isTankMove = true;
}

}  // namespace brakkon
