/*
 * Holds the tanks and map objects of a battle and turns queued server notices into changes on
 * them. The methods for coins and buffs take what is due for a shot sequence out of its queue and
 * look up each target with tankAt(); a notice for a tank that does not exist is used up without
 * effect. Drawing and disposal walk the same lists.
 */
#include "battle/BattleLayer.h"

#include "battle/BattleScene.h"
#include "battle/hud/BattleHud.h"
#include "data/WeaponList.h"

namespace brakkon {

BattleLayer::BattleLayer(BattleScene& scene) : gameScene(scene) {}

Tank* BattleLayer::tankAt(int tankOrderIndex) const {
    // A negative index becomes a huge unsigned one, so the single comparison below turns away -1
    // as well as an index past the end.
    const auto index = static_cast<std::size_t>(tankOrderIndex);
    return index < tanks.size() ? tanks[index].get() : nullptr;
}

IMine* BattleLayer::mineOf(int seq) const {
    return mines.find([seq](const IMine& mine) { return mine.seq == seq; });
}

void BattleLayer::useItem(int tankOrderIndex, int itemIndex) {
    Tank* tank = tankAt(tankOrderIndex);
    if (!tank) return;
    if (const WeaponData* item = WeaponList::getInstance().getExWeapon(itemIndex, tank->ti->td()->group)) {
        tank->changeWeapon(item->name);
    }
}

void BattleLayer::tankReset() {
    for (const auto& tank : tanks) tank->physics.release();
}

void BattleLayer::resetDamageCounts() {
    for (const auto& tank : tanks) tank->damageCount = 0;
}

void BattleLayer::explosionDummyMine() {
    // Notices whose mine is not on the map stay queued for a later call. The matching ones are all
    // taken out before the first explosion, so the loop never walks the queue itself.
    const auto hasMine = [this](const MineExplosionInfo& notice) { return mineOf(notice.remove) != nullptr; };
    for (const MineExplosionInfo& notice : minesDummy.takeNewestFirst(hasMine)) {
        // An explosion renumbers its mine, so a second notice for it finds none.
        if (IMine* mine = mineOf(notice.remove)) mine->explode(notice);
    }
}

void BattleLayer::applyHit(const DamageSubInfo& hit, const Tank& attacker, const std::string& gradeWord) {
    Tank* target = tankAt(hit.tankOrderIndex);
    if (!target) return;
    // The damage goes in negated, so a hit of 30 is shown through -30. The flag is true when the
    // target stands to the right of the attacker; equal positions count as left.
    target->addDamage(-hit.damage, target->position.x > attacker.position.x, gradeWord);
    target->setHp(hit.remainHP);
}

void BattleLayer::applyCoins(int seq) {
    const auto isDue = [seq](const GameCoinInfo& coins) { return coins.shotSequence == seq; };
    for (const GameCoinInfo& coins : gameCoinInfos.takeNewestFirst(isDue)) {
        if (const Tank* target = tankAt(coins.targetTankOrderIndex)) {
            gameScene.gameUILayer->addCoin(coins, target->absolutePosition());
        }
    }
}

void BattleLayer::applyBuffs(int seq) {
    const auto isDue = [seq](const BuffInfo& buff) { return buff.iSourceShotSequnce == seq; };
    for (const BuffInfo& buff : buffInfos.takeNewestFirst(isDue)) {
        if (Tank* target = tankAt(buff.iTargetTankOrderIndex)) target->addBuff(*buff.wd);
    }
}

void BattleLayer::render() {
    VexelView& view = *ZoGlobals::sv;
    for (const auto& tank : tanks) {
        tank->buffs.render(view, Buff::DRAW_BACK);
        tank->render(view);
        tank->buffs.render(view, Buff::DRAW_FRONT);
    }
    mines.render(view);
    // Emoticons are left out of this loop because they belong above the turn pin.
    for (auto* list : {&interceptors, &particles, &missiles, &damages}) list->render(view);
    // The pin is in none of the lists, so it is moved to the tank on turn and drawn by hand in
    // each frame.
    goTurn_->position = turnTank().position;
    goTurn_->render(view);
    emoticons.render(view);
}

void BattleLayer::onDispose() {
    for (const auto& tank : tanks) tank->dispose();
    mines.dispose();
    for (auto* list : {&interceptors, &particles, &missiles, &damages, &emoticons}) list->dispose();
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
