/*
 * Carries a shot on after its first landing. A lead that scatters takes its extra-shot notice and
 * throws children of its own class, and the label tells lead from child when startHitProcess()
 * runs again for them. The poison bomber reuses itself for each further track instead, and two
 * kinds leave objects on the map from the server's placements. All notices are taken by the shot's
 * number.
 */
#include "battle/missiles/ExtraTrackMissiles.h"

#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/Particle.h"
#include "battle/mines/Mine.h"

namespace brakkon {
namespace {

// A flight needs both its track and its record.
std::size_t flightsIn(const ExtraShotInfo& notice) {
    // 4 tracks with 3 explosions give 3 flights, so a row below this count is a valid index into
    // both lists.
    return std::min(notice.tracks.size(), notice.explosions.size());
}

}  // namespace

void ScatterMissile::scatter(const ExtraShotInfo& notice) {
    // The notice is captured as a copy, because the volcano passes a temporary that is gone once
    // its call returns.
    callByRows(wd.missileinfos, flightsIn(notice), [this, notice](std::size_t row) {
        Ref<Missile> child = makeChild();
        child->explosions = {notice.explosions[row]};
        child->setTrack(notice.tracks[row]);
        return child;
    });
}

void VolcanoMissile::startHitProcess(Point at) {
    // Only the lead bears "Missile"; its lava bears "SubMissile" and explodes like a plain missile
    // instead of scattering again.
    if (label != "Missile") return Missile::startHitProcess(at);
    position = at;
    gameScene.zoomOut();
    standAs("Guide");
    isStop = true;
    // A missing notice becomes an empty one, which gives no flights.
    scatter(takeExtraShot().value_or(ExtraShotInfo{}));
}

Ref<Missile> VolcanoMissile::makeChild() {
    return make<VolcanoMissile>(*tank, wd.sprName, "SubMissile", wd);
}

void TickerMissile::startHitProcess(Point at) {
    networkDamage();
    if (label != "Missile") {
        // A child without a record explodes. One whose first record is of any other kind stays as
        // a mine.
        const bool explodes =
            explosions.empty() || explosions.front().explosionType == ExpInfo::EXP_EXPLOSION;
        return explodes ? hitPoint(at) : plant();
    }

    standAs("");
    if (const auto notice = takeExtraShot()) return scatter(*notice);
    // With nothing to throw, it goes on as a mine itself.
    if (wd.missileinfos.empty()) return dispose();
    // Once the label has changed, the next startHitProcess() takes the branch for children above.
    timer.start(wd.missileinfos, 1, [this](std::size_t) { setLabel("SettedMine"); });
}

Ref<Missile> TickerMissile::makeChild() {
    const auto child = make<TickerMissile>(*tank, wd.sprName, "SettedMine", wd);
    gameScene.camera.setTarget(*child);
    return child;
}

// The child only stands in for the mine: it is disposed whether or not a placement was found, and
// the mine takes its number and place from the placement.
void TickerMissile::plant() {
    const auto isOwn = [this](const MineInfo& placement) { return placement.sourceSequence == seq; };
    if (const auto placement = gameLayer().mineInfos.takeFirst(isOwn))
        gameLayer().mines.add<DefaultMine>(*tank, wd.sprName, wd, *placement);
    dispose();
}

void PoisionBomberMissile::startHitProcess(Point at) {
    const auto notice = takeExtraShot();
    if (!notice || flightsIn(*notice) == 0) {
        // Names the base class on purpose, since the override here applies only the missile's own
        // hits. This is the last landing.
        Missile::networkDamage();
        return hitPoint(at);
    }
    applyOwnHits();
    gameLayer().particles.add<Particle>("PoisonBomber", "Explosion", position);
    // The new record replaces the one just used, so that the next landing works with the crater
    // that belongs to the new track.
    explosions.front() = notice->explosions.front();
    setTrack(notice->tracks.front());
}

MiniNukeMissile::MiniNukeMissile(Tank& shooter, std::string_view sprite, std::string firstLabel,
                                 const WeaponData& weapon)
    : Missile(shooter, sprite, std::move(firstLabel), weapon) {
    visble = shooter.isMine();
}

void MiniNukeMissile::startHitProcess(Point) {
    const auto isOwn = [this](const MineInfo& placement) {
        return placement.sourceSequence == seq && placement.objectType == MineInfo::kMiniNuke;
    };
    // One shot may plant several marks, one for each placement. Placements of other object types
    // stay in the list.
    for (const MineInfo& placement : gameLayer().mineInfos.takeAll(isOwn))
        gameLayer().mines.add<MiniNukeMine>(*tank, wd, placement);
    dispose();
}

}  // namespace brakkon
