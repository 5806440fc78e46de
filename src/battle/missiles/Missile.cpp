/*
 * Carries a missile from launch to its end, one step for each render(). process() moves it along
 * the path and looks for an impact; startHitProcess() then applies the damage and hitPoint()
 * switches to the explosion, whose "End" frame disposes it. A missile that flies out of the map
 * skips the explosion's animation but still carves its craters. Either way onDispose() applies
 * what is still queued and then reports the end to listeners such as the gun barrel.
 */
#include "battle/missiles/Missile.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/NMath.h"
#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/Particle.h"
#include "battle/map/GeoLayer.h"
#include "battle/missiles/Trajectory.h"
#include "battle/tank/GunBarrel.h"
#include "data/SkinList.h"
#include "engine/SoundManager.h"
#include "platform/Random.h"

namespace brakkon {
namespace {

constexpr int kShakeFrames = 8;
constexpr std::array kGradeWords{"", "good", "nice", "great", "awesome"};

constexpr int kLessonTarget = 1;
constexpr double kLessonReach = 50;
constexpr int kLessonDamage = 20;

double distance(Point a, Point b) {
    return NMath::Distance(a.x, a.y, b.x, b.y);
}

// A negative decision turns into a huge index, so it gives the empty word just as 5 does; 4 gives
// "awesome".
const char* gradeWord(int hitDecision) {
    const auto index = static_cast<std::size_t>(hitDecision);
    return index < kGradeWords.size() ? kGradeWords[index] : "";
}

}  // namespace

Missile::Missile(Tank& shooter, std::string_view sprite, std::string firstLabel, const WeaponData& weapon)
    : GameObject(sprite, std::move(firstLabel)),
      tank(&shooter),
      gameScene(shooter.gameScene),
      wd(weapon),
      we(WeaponEffectList::getInstance().getEffectOrPlain(&weapon, shooter.ti->tankAttackLevel)) {
    // The shooter's end takes the missile with it, which is what keeps `tank` valid during the
    // battle.
    shooter.disposed.connect(this, [this] { dispose(); });
    if (label == "Missile") _scale = we.missileSize;
    // A weapon effect without a trajectory name gets no front effect either, whatever isFront
    // says.
    if (we.trajectory.empty()) return;
    trajectory_ = make<Trajectory>(we);
    if (!we.isFront) return;
    frontEffect_ = make<GameObject>(we.effect);
    frontEffect_->_scale = we.effectSize;
}

Missile::~Missile() = default;

BattleLayer& Missile::gameLayer() const {
    return *gameScene.gameLayer;
}

void Missile::compute() {
    // The path is fixed here: later changes to the wind, angle or power have no effect until
    // compute() runs again.
    path_.emplace(FlightPath::Launch{position, _shootAngle, FlightPath::powerOf(_power), gameScene.wind},
                  Size{gameScene.mapWidth, gameScene.mapHeight});
}

void Missile::setTrack(const TrackInfo& track) {
    seq = track.shotSequence;
    position = mapPoint(track.firePosX, track.firePosY);
    _shootAngle = track.fireAngle;
    _power = FlightPath::hundredthOf(track.firePower);
    compute();
}

void Missile::render(VexelView& view) {
    process();
    // The step may have ended the missile, and then nothing more may be drawn.
    if (isDisposed()) return;

    // Read after process(), which may just have changed the label to "Explosion". From then on the
    // trail gets no new beads, but is still rendered so that the old ones fade out.
    const bool isInFlight = label == "Missile";
    if (trajectory_ && visble) {
        if (isInFlight) trajectory_->make(position, rotation);
        trajectory_->render(view);
    }
    GameObject::render(view);
    if (frontEffect_ && isInFlight && visble) {
        frontEffect_->position = position;
        frontEffect_->rotation = rotation;
        frontEffect_->render(view);
    }
}

void Missile::process() {
    if (!path_ || !isFlying()) return;
    path_->advance();
    position = path_->current();

    if (label == "Missile") {
        // The direction comes from the last stride; near the start previous() gives the first
        // point.
        const Point heading = position - path_->previous();
        rotation = std::atan2(heading.y, heading.x);
        leaveSmoke();
    }
    // The impact is tested before the end of the path, so a hit in the same frame wins.
    if (const std::optional<Point> impact = impactPoint()) return startHitProcess(*impact);

    // Leaving on the left ends the flight at once, while on the right and at the bottom it lasts
    // until the path is over. `complete` is not sent here, only `disposed`.
    if (position.x < 0 || path_->isOver()) {
        explosionNetwork();
        dispose();
    }
}

void Missile::leaveSmoke() {
    if (we.trajectory.empty() || !visble) return;
    Random& random = platform().random();
    const auto puff = gameLayer().particles.add<Particle>(we.trajectory, "DEFAULT", position);
    puff->_isFlipX = random.next() > 0.5;
    puff->_scale = (random.next() + 0.5) * we.trajectorySize;
    puff->rotation = rotation;
}

std::optional<Point> Missile::impactPoint() const {
    if (!gameScene.isMatch()) {
        const bool isInGround = gameScene.geoLayer->HitTestWithGeo(toInt32(position.x), toInt32(position.y));
        return isInGround ? std::optional(position) : std::nullopt;
    }

    const Point* next = path_->next();
    if (explosions.empty() || !next) return std::nullopt;
    // Near the server's point, and the next stride would carry it sideways away from that.
    const Point point = explosionPoint(explosions.front());
    const double now = distance(position, point);
    // Only x is taken from the next stride. For a point at (500, 300), a missile at (490, 300)
    // going to x 505 flies on, as 5 is less than 10; at (505, 300) going to 520 it has arrived, as
    // 15 more would make 20.
    const bool hasArrived = now < MISSILE_DISTANCE && distance({next->x, position.y}, point) > now;
    // The result is the server's point, not the missile's own, so the explosion is where the
    // server put it.
    return hasArrived ? std::optional(point) : std::nullopt;
}

void Missile::startHitProcess(Point at) {
    if (gameScene.isMatch()) {
        networkDamage();
    } else {
        hitLessonTarget(at);
    }
    hitPoint(at);
}

void Missile::hitLessonTarget(Point at) {
    Tank* target = gameLayer().tankAt(kLessonTarget);
    // Harm is passed as a negative number.
    if (target && distance(at, target->position) < kLessonReach)
        target->addDamage(-kLessonDamage, true, kGradeWords.back());
}

// Undoes the scale, flip and rotation of the flight so that the explosion stands upright in its
// own size. The new label also stops isFlying(). If there are craters, explosionNetwork() moves
// the position once more, so it comes last.
void Missile::hitPoint(Point at) {
    gameScene.earthquakeCount = kShakeFrames;
    position = at;
    _scale = 1;
    _isFlipY = false;
    rotation = 0;
    setLabel("Explosion");
    awaitFrameEvent("End", this, &Missile::explosionEndHandler);
    explosionNetwork();
}

void Missile::explosionNetwork() {
    playExplosionSound();
    // std::views::take needs a count that is not negative, hence the max. With three records and a
    // drillCount of 1, only the first is carved.
    for (const ExpInfo& crater : explosions | std::views::take(std::max(drillCount, 0))) carve(crater);
    gameLayer().tankReset();
}

void Missile::playExplosionSound() const {
    SoundManager::getInstance().play(tank->ti->sd ? tank->ti->sd->expSound : wd.expSound);
}

void Missile::carve(const ExpInfo& crater) {
    gameScene.geoLayer->drawExplosion(crater.explosionPosX, crater.explosionPosY, crater.explosionWidth,
                                      crater.explosionHeight);
    // A crater at y 300 with height 40 puts the missile at y 340; after several craters the last
    // one counts.
    position = {1.0 * crater.explosionPosX, 1.0 * crater.explosionPosY + crater.explosionHeight};
}

void Missile::networkDamage() {
    // Must come before takeAll(), which removes the notices that it reads.
    noteCutIn();
    // One entry with this number is enough to take the whole notice, and its entries for other
    // numbers are then applied too.
    const auto isDue = [this](const DamageInfo& notice) {
        return notice.tankOrderIndex == tank->ti->tankOrderIndex &&
               std::ranges::count(notice.damages, seq, &DamageSubInfo::seq) > 0;
    };
    for (const DamageInfo& notice : gameLayer().damageInfos.takeAll(isDue)) {
        for (const DamageSubInfo& hit : notice.damages) {
            applyHit(hit);
            if (const Tank* target = gameLayer().tankAt(hit.tankOrderIndex)) meetCounterAttack(*target);
        }
    }
    gameLayer().applyCoins(seq);
    gameLayer().applyBuffs(seq);
}

void Missile::applyOwnHits() {
    noteCutIn();
    for (DamageInfo& notice : gameLayer().damageInfos) {
        if (notice.tankOrderIndex != tank->ti->tankOrderIndex) continue;
        for (const DamageSubInfo& hit : notice.damages | std::views::reverse) {
            if (hit.seq == seq) applyHit(hit);
        }
        // Applied entries are removed, so the second networkDamage() at the end of the missile
        // cannot apply them again.
        std::erase_if(notice.damages, [this](const DamageSubInfo& hit) { return hit.seq == seq; });
    }
    // An emptied notice would arm the cut-in of every later shot.
    gameLayer().damageInfos.takeAll([](const DamageInfo& notice) { return notice.damages.empty(); });
    gameLayer().applyCoins(seq);
    gameLayer().applyBuffs(seq);
}

std::optional<ExtraShotInfo> Missile::takeExtraShot() {
    return gameLayer().extraShots.takeFirst(
        [this](const ExtraShotInfo& notice) { return notice.seq == seq; });
}

void Missile::noteCutIn() {
    // Looks at the shooter's queued notices whatever their sequence number, and only ever sets the
    // flag.
    for (const DamageInfo& notice : gameLayer().damageInfos) {
        if (notice.tankOrderIndex == tank->ti->tankOrderIndex && notice.isAnimationPlay)
            tank->gunBarrel->isAvataView = true;
    }
}

void Missile::applyHit(const DamageSubInfo& hit) {
    gameLayer().applyHit(hit, *tank, gradeWord(hit.hitDecision));
}

void Missile::meetCounterAttack(const Tank& target) {
    if (!target.buffs.getCounterAttack()) return;
    // Makes the barrel play reflect() before it ends the turn.
    tank->gunBarrel->isCounter = true;
    gameLayer().particles.add<Particle>("CounterAttack", "Hit", target.position);
}

void Missile::explosionEndHandler() {
    dispose();
    complete.emit();
}

void Missile::onDispose() {
    GameObject::onDispose();
    // Its tank has left, and with it the whole battle.
    if (!tank) return;
    // Picks up notices that came after the impact, or all of them if there was none. It must run
    // before `disposed`, because the barrel's handler may end the turn there and reads the flags
    // isCounter and isAvataView set by this call.
    networkDamage();
    gameLayer().explosionDummyMine();
    disposed.emit();
}

}  // namespace brakkon
