/*
 * Decides what a missile does at the end of its flight. land() first lets a guided missile look
 * for an enemy, then picks the landing function of the missile's kind, or burst() if the table has
 * none. Each of the functions here records its explosions in the shot, which later writes them
 * into the fire notice, and adds the time that the client needs to show them. Those that move or
 * heal tanks settle the field first and announce a notice of their own.
 */
#include "sandbox/match/Missiles.h"

#include "sandbox/match/Objects.h"
#include "sandbox/match/Volleys.h"

namespace brakkon::sandbox {
namespace {

constexpr double kDrillShrink = 0.8;
constexpr int kGuidanceRange = 120;
// A teleport swaps places with an enemy whose centre is this near.
constexpr int kSwapRange = Tank::kRadius + 10;
constexpr int kDrainPercent = 50;

// Generous bounds on the client's animations.
constexpr Millis kDive = 900;
constexpr Millis kTeleport = 800;
constexpr Millis kDrain = 1800;

// One crater, or for a drill several below one another.
void burst(Shot& shot, int sequence, Spot impact) {
    // With drillsSmaller, three drills explode at scales 1, 0.8 and 0.64. Each starts lower by the
    // height of the crater before it, as y grows downward.
    double scale = 1;
    for (int drill = 0; drill < shot.weapon.drills; ++drill) {
        const Explosion explosion = shot.explode(sequence, impact, scale);
        shot.record(explosion);
        impact.y += explosion.crater.height;
        if (shot.weapon.drillsSmaller) scale *= kDrillShrink;
    }
}

// Explosions one after another along the ground, onward from the impact.
void delve(Shot& shot, int sequence, Spot impact) {
    for (const WeaponRow& row : shot.weapon.explosions) {
        // The rows are laid out for a shot to the right, so x is mirrored for one to the left: a
        // row at 30 lands at impact.x - 30. The height is the same either way.
        shot.record(shot.explode(sequence, {impact.x + (shot.isLeftward ? -row.x : row.x), impact.y + row.y},
                                 row.size));
        shot.prolong(row.delay);
    }
}

bool homeIn(Shot& shot, int sequence, const Flight& flight) {
    // The points are tried in the order of the flight, so the missile dives from the first one
    // that has a living enemy in range, even if a later point is nearer to another.
    for (const Spot point : flight.points) {
        for (const Tank& tank : shot.field.tanks) {
            const bool isEnemy = tank.isAlive() && tank.seat() != shot.shooter.seat();
            if (!isEnemy || distance(point, tank.centre()) > kGuidanceRange) continue;
            // The turning point has to be recorded before the blast: a missile's first explosion
            // must lie on its flight, and the tank's centre need not.
            shot.record({sequence, {point}, Explosion::Guided});
            shot.record(shot.explode(sequence, tank.centre()));
            shot.prolong(kDive);
            return true;
        }
    }
    return false;
}

void teleport(Shot& shot, int sequence, Spot impact) {
    shot.record(shot.explode(sequence, impact));
    shot.prolong(kTeleport);
    const auto& hits = shot.enemyHits();
    // Looked up before the field settles, while the tanks are still where the blast met them.
    const auto struck = std::ranges::find_if(
        hits, [&](const Attack::Hit& hit) { return distance(impact, hit.tank->centre()) <= kSwapRange; });
    // Settling may drop or kill a tank. Only afterwards is it known whether the struck one is
    // alive to be swapped, and at what position.
    shot.field.settle();
    Tank* pulled = struck != hits.end() && struck->tank->isAlive() ? struck->tank : nullptr;
    const std::optional<Spot> goal = pulled ? pulled->position : shot.field.terrain.restingPlace(impact);
    // Without a place to stand, or with the shooter dead, the missile has only exploded.
    if (!goal || !shot.shooter.isAlive()) return;

    const Spot from = std::exchange(shot.shooter.position, *goal);
    Message notice = Message(Opcode::Teleported).i8(shot.shooter.index).i32(sequence);
    notice.i32(from.x).i32(from.y).i32(goal->x).i32(goal->y).i8(pulled ? 1 : 0);
    if (pulled) {
        pulled->position = from;
        notice.i8(pulled->index);
    }
    shot.announce(notice);
}

void drain(Shot& shot, int sequence, Spot impact) {
    shot.record(shot.explode(sequence, impact));
    int dealt = 0;
    for (const Attack::Hit& hit : shot.enemyHits()) dealt += hit.damage;
    // Rounded down: 75 dealt gives 37, and 1 dealt gives 0, which brings neither healing nor a
    // notice.
    const int gain = dealt * kDrainPercent / 100;
    // The client would show a tank that has fallen as healed.
    shot.field.settle();
    if (gain == 0 || !shot.shooter.isAlive()) return;

    // Healed before the notice is built, since that carries the new hit points.
    shot.shooter.heal(gain);
    Message notice =
        Message(Opcode::Drained).i8(shot.shooter.index).i32(sequence).i16(gain).i16(shot.shooter.hp);
    notice.i8(std::ssize(shot.enemyHits()));
    for (const Attack::Hit& hit : shot.enemyHits()) notice.i8(hit.tank->index).i16(hit.hpLeft);
    shot.announce(notice);
    shot.prolong(kDrain);
}

void markForNuke(Shot& shot, int sequence, Spot impact) {
    // Only a mark for now. The charge planted here explodes when dropNuke() finds that its turns
    // have run out.
    shot.record(markAt(sequence, impact));
    plant(shot, sequence, shot.field.terrain.restingPlace(impact).value_or(impact), Charge::Nuke);
}

struct Kind {
    MissileKind missile;
    void (*landing)(Shot& shot, int sequence, Spot impact);
};

constexpr Kind kKinds[] = {
    {"DelverMissile", delve},
    {"UpperAttackMissile", callSatellites},
    {"StriderMissile", callSatellites},
    {"DualDropMissile", dropBombs},
    {"CarpetBombingMissile", layCarpet},
    {"PinpointedBombMissile", bombOnePoint},
    {"PhotonTorrentMissile", openGates},
    {"VolcanoMissile", erupt},
    {"TickerMissile", scatterMines},
    {"PoisionBomberMissile", bounce},
    {"MiniNukeMissile", markForNuke},
    {"TeleportMissile", teleport},
    {"DrainMissile", drain},
};

}  // namespace

void land(Shot& shot, int sequence, const Flight& flight) {
    // Asked before hasStruck, because a guided missile can catch a tank on a flight that strikes
    // nothing.
    if (shot.weapon.fires("GuidedAmblishMissile") && homeIn(shot, sequence, flight)) return;
    if (!flight.hasStruck) return;
    const auto kind =
        std::ranges::find_if(kKinds, [&](const Kind& row) { return shot.weapon.fires(row.missile); });
    if (kind == std::end(kKinds)) return burst(shot, sequence, flight.end);
    // Otherwise the client would play none of it.
    if (flight.isSeenToEnd) kind->landing(shot, sequence, flight.end);
}

}  // namespace brakkon::sandbox
