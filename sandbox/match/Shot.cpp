/*
 * Carries out one firing within the constructor, so a Shot is complete once it exists. launch()
 * makes the tracks, each missile then lands in the order of time, and the explosions gathered on
 * the way are written into the fire notice at the end. A drone of the other seat can stop a
 * missile before it lands. The two write functions serve other notices with the same lists.
 */
#include "sandbox/match/Shot.h"

#include <cmath>

#include "base/Numbers.h"
#include "sandbox/match/Missiles.h"

namespace brakkon::sandbox {
namespace {

// A generous bound on the client's firing animation.
constexpr Millis kRecoil = 700;

// At the catalogue's full spread only one shell of a salvo could hit.
constexpr double kSalvoSpread = 0.3;

}  // namespace

Shot::Shot(Battlefield& battlefield, Tank& firingTank, const Loadout& loadout, Aim aim)
    : Attack(battlefield, firingTank, *loadout.weapon, loadout.damageFactor),
      // The client's rule for which way the tank turns.
      isLeftward(aim.angle >= 90 && aim.angle <= 275) {
    canBeCountered = true;
    // Begun before any missile lands, because a teleport would change the position that the notice
    // must give.
    Message fired = Message(Opcode::Fired)
                        .i8(shooter.index)
                        .i16(shooter.entry.id)
                        .i16(loadout.itemIndex)
                        .i32(shooter.position.x)
                        .i32(shooter.position.y);
    const std::vector<Track> tracks = launch(aim);

    // In the order of their landing, so that each meets the ground that the one before has left.
    std::multimap<Millis, Track> landings;
    Millis launchTime = 0;
    // The delays of a salvo add up. With delays of 0, 200 and 200 and flights of 1500, 900 and
    // 1000, the shells land at 1500, 1100 and 1400, so the second comes first and the first last.
    // The multimap keeps shells that land at the same time, in the order of launching.
    for (std::size_t row = 0; row < tracks.size(); ++row) {
        if (weapon.isSalvo) launchTime += weapon.missiles.at(row).delay;
        landings.emplace(launchTime + Flight(field, tracks[row].start, tracks[row].aim).duration,
                         tracks[row]);
    }
    for (const auto& [time, track] : landings) {
        // Flown anew, as earlier landings may have changed the ground or moved tanks since the
        // first calculation. The order of landing stays as it was.
        const Flight flight(field, track.start, track.aim);
        if (!isIntercepted(track.sequence, flight)) land(*this, track.sequence, flight);
        field.settle();
    }
    // Needs at least one track, so a salvo weapon must list at least one missile.
    prolong(kRecoil + landings.rbegin()->first);
    reportHits();
    // Set only now, since a drone with turns left no longer watches and would let the later shells
    // through.
    for (Drone* drone : firedDrones_) drone->turnsLeft = drone->rest;

    // The explosions are complete only after the last landing, yet the client needs this notice
    // before those announced meanwhile, hence announceFirst().
    writeMissiles(fired, tracks, explosions_);
    announceFirst(std::move(fired));
}

std::vector<Track> Shot::launch(Aim aim) {
    // Done for missiles with a behaviour of their own, which land() drops if their flight is not
    // seen to its end.
    if (!weapon.firesPlainShell()) aim = visibleAim(field, shooter.muzzle(), aim);
    if (!weapon.isSalvo) return {{nextSequence(), shooter.muzzle(), aim}};
    std::vector<Track> tracks;
    for (const WeaponRow& row : weapon.missiles) {
        // Only the power is scaled down: an aim of 50 with a row of -20 gives 50 - 6 = 44, and
        // never less than 0. The angle is mirrored for a shot to the left.
        const Aim spread{aim.angle + (isLeftward ? -row.angle : row.angle),
                         std::max(aim.power + toInt32(std::round(row.power * kSalvoSpread)), 0)};
        tracks.push_back({nextSequence(), {shooter.muzzle().x + row.x, shooter.muzzle().y + row.y}, spread});
    }
    return tracks;
}

// The shell bursts in the air, and that is all that it does.
bool Shot::isIntercepted(int sequence, const Flight& flight) {
    for (const Spot point : flight.points) {
        for (Drone& drone : field.drones) {
            const bool isWatching = drone.seat != shooter.seat() && drone.turnsLeft <= 0;
            if (!isWatching || distance(point, drone.position) > Drone::kReach) continue;
            // The pointer leads into field.drones, so no drone may be added or removed before the
            // shot is over.
            firedDrones_.push_back(&drone);
            record({sequence, {point}});
            return true;
        }
    }
    return false;
}

void writeMissiles(Message& notice, const std::vector<Track>& tracks,
                   const std::vector<Explosion>& explosions) {
    notice.i8(std::ssize(tracks));
    for (const Track& track : tracks)
        notice.i32(track.sequence)
            .i32(track.start.x)
            .i32(track.start.y)
            .i16(track.aim.angle)
            .i16(track.aim.power);
    // An explosion is tied to its missile by the sequence number, not by its place in the list.
    notice.i8(std::ssize(explosions));
    for (const Explosion& explosion : explosions) writeBlast(notice.i32(explosion.sequence), explosion);
}

void writeBlast(Message& notice, const Explosion& explosion) {
    const Crater& crater = explosion.crater;
    notice.i32(crater.centre.x).i32(crater.centre.y).i16(explosion.type).i16(crater.width).i16(crater.height);
}

}  // namespace brakkon::sandbox
