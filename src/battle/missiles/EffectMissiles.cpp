/*
 * Gives four missiles an impact that unfolds over time: a chain of digs, a dive onto a target, a
 * teleport and a drain of health. Each replaces one step of the common missile's hit and then
 * passes control along through a row timer, a tween or the `complete` signal of a particle. The
 * last step has to explode or dispose the missile, since nothing else here ends it. Server notices
 * are matched by the shot's number.
 */
#include "battle/missiles/EffectMissiles.h"

#include <cmath>

#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/Particle.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

constexpr double kHoverSeconds = 0.5;
constexpr double kDartSeconds = 0.2;
constexpr const char* kDrainSprite = "DrainShot";

// Hovers for a moment and then darts to the goal. The owner keeps the point alive.
void dart(Owner* owner, Point& point, Point goal, std::function<void()> onArrival) {
    // The goal is reached 0.7 seconds after the call: 0.5 of delay and 0.2 of flight. The tween
    // writes through the addresses of the coordinates, so the point must stay where it is until
    // then.
    platform().tweener().to(owner, {.values = {{&point.x, goal.x}, {&point.y, goal.y}},
                                    .seconds = kDartSeconds,
                                    .delay = kHoverSeconds,
                                    .onComplete = std::move(onArrival)});
}

void put(Tank& tank, int x, int y) {
    // Sets the target too, so that it does not keep the place the tank has left.
    tank.position = tank.target = mapPoint(x, y);
}

}  // namespace

void DelverMissile::startHitProcess(Point at) {
    // dig() reads a row at once and compares with the last one, so a weapon without rows explodes
    // as a plain missile.
    if (wd.explosioninfos.empty()) return Missile::startHitProcess(at);
    setLabel("");
    networkDamage();
    // Leaves records whose index can be matched with the timer's row: from an EXP_ETC record
    // followed by A and B, row 0 gets A and row 1 gets B.
    std::erase_if(explosions, [](const ExpInfo& record) { return record.explosionType == ExpInfo::EXP_ETC; });
    timer_.start(wd.explosioninfos, wd.explosioninfos.size(), [this, at](std::size_t row) { dig(row, at); });
}

void DelverMissile::dig(std::size_t row, Point impact) {
    const ExplosionInfo& offset = wd.explosioninfos[row];
    // A flip mirrors only x. Fractions are cut toward zero, so 7.6 becomes 7, or -7 when flipped.
    const Point at = impact + Point{std::trunc(_isFlipY ? -offset.x : offset.x), std::trunc(offset.y)};
    // With 3 rows and 3 records, rows 0 and 1 each add a link, and row 2 is the missile itself
    // with the last record. In a match with no records left, it explodes at the first row.
    if (row + 1 == wd.explosioninfos.size() || (gameScene.isMatch() && explosions.empty())) {
        timer_.stop();
        if (!explosions.empty()) explosions = {explosions.back()};
        return hitPoint(at);
    }
    if (gameScene.isMatch() && row >= explosions.size()) return dispose();

    // A link goes straight to hitPoint() and past startHitProcess(), so it starts no chain of its
    // own.
    const auto link = gameLayer().missiles.add<DelverMissile>(*tank, type, "", wd);
    if (gameScene.isMatch()) {
        link->explosions = {explosions[row]};
        link->drillCount = drillCount;
    } else {
        hitLessonTarget(at);
    }
    link->hitPoint(at);
}

void DelverMissile::onDispose() {
    // The timer's callback uses this missile, so it must not fire after the disposal.
    timer_.stop();
    Missile::onDispose();
}

void GuidedAmblishMissile::startHitProcess(Point at) {
    // Without a record it counts as a plain explosion, so detect() is reached only when there is a
    // record to aim at.
    const int kind = explosions.empty() ? ExpInfo::EXP_EXPLOSION : explosions.front().explosionType;
    if (kind == ExpInfo::EXP_EXPLOSION) Missile::startHitProcess(at);
    if (kind == ExpInfo::EXP_GUIDED) detect();
}

void GuidedAmblishMissile::detect() {
    gameScene.zoomOut();
    setLabel("Detected");
    const Point goal = explosionPoint(target());
    // The angle is in radians and is taken before the dart moves the position: a goal 100 further
    // in both x and y gives about 0.785.
    rotation = std::atan2(goal.y - position.y, goal.x - position.x);
    dart(this, position, goal, [this, goal] { hitPoint(goal); });
}

const ExpInfo& GuidedAmblishMissile::target() const {
    // Prefers the first real explosion, since the record at the front may only report the
    // detection. If there is none, the last record serves.
    const auto blast = std::ranges::find(explosions, ExpInfo::EXP_EXPLOSION, &ExpInfo::explosionType);
    return blast == explosions.end() ? explosions.back() : *blast;
}

void GuidedAmblishMissile::explosionNetwork() {
    if (explosions.empty()) return;
    playExplosionSound();
    carve(target());
    gameLayer().tankReset();
}

// The shooter stays hidden from here until arrive(), while one effect plays at the old place and
// another at the new one.
void TeleportMissile::hitPoint(Point at) {
    position = at;
    setLabel("");
    explosionNetwork();
    gameScene.camera.setTarget(*tank);
    tank->visble = false;
    gameLayer()
        .particles.add<Particle>(type, "Teleport", tank->position)
        ->complete.connect(this, &TeleportMissile::moveTanks);
}

void TeleportMissile::moveTanks() {
    const auto isOwn = [this](const TeleportInfo& notice) { return notice.iSourceShotSequence == seq; };
    // Runs from the newest notice to the oldest, so if several match, the oldest decides where the
    // shooter ends up. With none the tank stays, and the second effect still plays and shows it
    // again.
    for (const TeleportInfo& notice : gameLayer().teleportInfos.takeNewestFirst(isOwn)) {
        put(*tank, notice.iTargetPosX, notice.iTargetPosY);
        for (const int index : notice.pullings) {
            if (Tank* pulled = gameLayer().tankAt(index))
                put(*pulled, notice.iFireTankPosX, notice.iFireTankPosY);
        }
    }
    // A tank that was still falling would go on toward the ground of its old place.
    gameLayer().tankReset();
    gameLayer()
        .particles.add<Particle>(type, "TeleportGO", tank->position)
        ->complete.connect(this, &TeleportMissile::arrive);
}

void TeleportMissile::arrive() {
    tank->visble = true;
    dispose();
}

void DrainMissile::explosionEndHandler() {
    setLabel("");
    // Every notice of the shot is taken, and the oldest is the one that is shown.
    const auto notices = gameLayer().drainInfos.takeAll([this](const DrainHPInfo& each) {
        return each.iSourceShotSequence == seq && !each.tankOrderIndexs.empty();
    });
    // The last index of the notice names the tank from which the drop starts. If that tank is not
    // found, the missile ends without healing.
    const Tank* drained =
        notices.empty() ? nullptr : gameLayer().tankAt(notices.front().tankOrderIndexs.back());
    if (!drained) return dispose();

    di_ = notices.front();
    drop_ = gameLayer().particles.add(kDrainSprite, "Drainblood");
    drop_->position = drained->position;
    drop_->isStop = true;
    gameScene.camera.setTarget(*drop_);
    // The goal is the shooter's position at this moment; the drop does not follow it if it moves.
    dart(this, drop_->position, tank->position, [this] { burst(); });
}

void DrainMissile::burst() {
    drop_->dispose();
    // The drop has been disposed, but drop_ still holds it, so its position can be read.
    const auto splash =
        gameLayer().particles.add<Particle>(kDrainSprite, "ExplosionDrainBlood", drop_->position);
    splash->complete.connect(this, &DrainMissile::heal);
}

void DrainMissile::heal() {
    tank->addDamage(di_.iDrainHP);
    // Sets the total that the server reports instead of adding the drained amount to the tank's
    // own count.
    tank->setHp(di_.iFireTankHP);
    dispose();
}

}  // namespace brakkon
