/*
 * Plays a planted object from placement to its end: a tank steps on it or the server acts on it,
 * it explodes, and the damage reported for its owner is shown. The number, place and crater must
 * be stored before explosion() runs, because that reads them for the ground and the coins. Damage
 * is collected when the animation starts and again when it ends. A nuke's mark first drops a bomb,
 * one step for each render, and then takes the same path.
 */
#include "battle/mines/Mine.h"

#include "base/NMath.h"
#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/map/GeoLayer.h"
#include "data/WeaponData.h"
#include "engine/SoundManager.h"

namespace brakkon {
namespace {

constexpr double kTriggerReach = 10;
constexpr Point kBombStep{0, 30};

}  // namespace

Mine::Mine(Tank& owner, std::string_view sprite, const WeaponData& weapon, const MineInfo& placement)
    : IMine(sprite, "SettedMine"), tank(&owner), wd_(weapon) {
    owner.disposed.connect(this, [this] { dispose(); });
    seq = placement.objectSequence;
    position = mapPoint(placement.posX, placement.posY);
}

bool Mine::checkMine(Point point) {
    if (isCheck_ || isGoingOff()) return false;
    // The distance must be less than the reach: a tank 9 pixels away sets it off, one exactly 10
    // away does not. Once set, the flag is not cleared here, so later calls return false.
    isCheck_ = NMath::Distance(point.x, point.y, position.x, position.y) < kTriggerReach;
    return isCheck_;
}

void Mine::explosion() {
    // A hidden sprite does not animate, so it would never end.
    visble = true;
    rotation = 0;
    setLabel("Explosion");
    SoundManager::getInstance().play(wd_.expSound);
    tank->gameScene.geoLayer->drawExplosion(toInt32(position.x), toInt32(position.y), expW, expH);
    networkDamage();
    tank->gameScene.gameLayer->tankReset();
    awaitFrameEvent("End", this, &Mine::explosionHandler);
    // Moves only the sprite. The crater above has already been carved at the place that the notice
    // gave.
    position.y += wd_.h;
}

void Mine::networkDamage() {
    BattleLayer& layer = *tank->gameScene.gameLayer;
    const auto isOwners = [this](const DamageInfo& notice) {
        return notice.tankOrderIndex == tank->ti->tankOrderIndex;
    };
    // Matches by the owner and not by this mine's number, so it takes every notice waiting for
    // that tank.
    for (const DamageInfo& notice : layer.damageInfos.takeAll(isOwners)) {
        for (const DamageSubInfo& hit : notice.damages) layer.applyHit(hit, *tank);
    }
    layer.applyCoins(seq);
}

void Mine::explosionHandler() {
    // Catches the notices that came in while the animation ran; explosion() took the earlier ones.
    networkDamage();
    // Comes before endCheck(): the label is still "Explosion", and the match's end waits for such
    // a mine until it is disposed.
    dispose();
    tank->gameScene.gameLayer->explosionDummyMine();
    tank->gameScene.gameLayer->endCheck();
    complete.emit();
}

MiniNukeMine::MiniNukeMine(Tank& owner, const WeaponData& weapon, const MineInfo& placement)
    : Mine(owner, weapon.name, weapon, placement) {
    visble = owner.isMine();
}

void MiniNukeMine::action(const ObjectActionInfo& notice) {
    seq = notice.newseq;
    visble = true;
    position = mapPoint(notice.posX, notice.posY);
    expW = notice.explosionWidth;
    expH = notice.explosionHeight;

    descent_ = {mapPoint(notice.startX, notice.startY), kBombStep};
    bomb_ = make<GameObject>(type, "SubMissile");
    bomb_->position = descent_.position;
    tank->gameScene.camera.setTarget(*bomb_);
}

void MiniNukeMine::render(VexelView& view) {
    // The bomb moves first, so in the frame in which it lands the mark is already drawn as an
    // explosion.
    if (bomb_) dropBomb(view);
    Mine::render(view);
}

void MiniNukeMine::dropBomb(VexelView& view) {
    const Descent::Outcome outcome = descent_.advance(*tank);
    bomb_->position = descent_.position;
    bomb_->render(view);
    if (outcome == Descent::Outcome::Falling) return;
    // Any outcome but Falling ends the drop. The explosion then happens at the notice's position,
    // not where the bomb stopped.
    bomb_ = nullptr;
    explosion();
}

}  // namespace brakkon
