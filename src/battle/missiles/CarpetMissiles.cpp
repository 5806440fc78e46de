/*
 * Turns the landing of a lead missile into a volley from the sky. The common step blanks the lead,
 * takes the records of its own shot and hands over to callVolley(), where each kind chooses the
 * child, its speed and whether the children come row by row or at once. Children are built from
 * `records` by index, so the records have to be in place before the volley is called.
 */
#include "battle/missiles/CarpetMissiles.h"

#include <ranges>

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/missiles/FallingMissiles.h"

namespace brakkon {
namespace {

// Map pixels a frame.
constexpr double kBombSpeed = 25;
constexpr double kPhotonSpeed = 20;
constexpr int kGates = 2;
constexpr int kLessonOrbit = 500;

}  // namespace

void CarpetMissile::startHitProcess(Point at) {
    standAs("");
    if (gameScene.isMatch()) gameScene.zoomOut();
    const auto isOwn = [this](const CarpetFireInfo& notice) { return notice.sourceShotSeq == seq; };
    // Without a notice the records are left as they are, and the volley is still called.
    if (auto notice = gameLayer().carpetFires.takeFirst(isOwn)) records = std::move(notice->explosions);
    callVolley(at);
}

void BombingMissile::callBombs(Point at, double speed) {
    position = at;
    callByRows(wd.missileinfos, records.size(),
               [this, speed](std::size_t row) { return make<AimedBomb>(*tank, wd, records[row], speed); });
}

void BombingMissile::explosionNetwork() {
    playExplosionSound();
    gameLayer().tankReset();
}

void CarpetBombingMissile::callVolley(Point at) {
    // Replaces the empty label that startHitProcess() has just given the lead.
    standAs("Guide");
    callBombs(at, kBombSpeed);
}

void PinpointedBombMissile::callVolley(Point at) {
    callBombs(at, kBombSpeed);
}

void PhotonTorrentMissile::callVolley(Point at) {
    // Takes two records at most; a volley with one record opens one gate.
    for (const ExpInfo& record : records | std::views::take(kGates)) {
        gates_.push_back(make<GameObject>(type, "Guide"));
        gates_.back()->position = mapPoint(record.fireStartX, record.fireStartY);
    }
    callBombs(at, kPhotonSpeed);
}

void PhotonTorrentMissile::render(VexelView& view) {
    // The gates are in no list of the game layer, so the missile draws them itself, before and
    // therefore beneath its own sprite.
    for (const auto& gate : gates_) gate->render(view);
    BombingMissile::render(view);
}

void DualDropMissile::callVolley(Point) {
    callAtOnce(records.size(),
               [this](std::size_t index) { return make<DroppedBomb>(*tank, wd, records[index]); });
}

void StriderMissile::callVolley(Point) {
    callByRows(wd.explosioninfos, records.size(), [this](std::size_t row) {
        // The sprite comes from the shooter's default weapon, while the data comes from the weapon
        // fired.
        return make<FallingLaser>(*tank, tank->defaultWd.sprName, wd, records[row]);
    });
}

void UpperAttackMissile::callVolley(Point at) {
    if (!gameScene.isMatch()) {
        // Builds one record for each row, offset from the impact: an impact at x 300 and a row
        // with x -40 start a laser at 260, at the fixed height.
        for (const ExplosionInfo& row : wd.explosioninfos)
            records.push_back({.fireStartX = toInt32(at.x + row.x), .fireStartY = kLessonOrbit});
    }
    // The smaller count wins: 5 records and 3 rows give 3 lasers, and each index has its record.
    callAtOnce(std::min(records.size(), wd.explosioninfos.size()), [this](std::size_t index) {
        const auto laser = make<StandingLaser>(*tank, wd.sprName, wd, records[index]);
        gameScene.camera.setTarget(*laser);
        return laser;
    });
}

}  // namespace brakkon
