/*
 * Turns one impact into several missiles. Those that fall from above get their goal from the
 * ground in each row's column and are told of in a single message. Those that are thrown up are
 * flown first, sorted by landing time and only then resolved. Both ways record the parent's mark,
 * number each child and prolong the shot. The bouncing missile is handled one throw at a time,
 * each starting where the last came down.
 */
#include "sandbox/match/Volleys.h"

#include <cmath>

#include "base/Numbers.h"
#include "sandbox/match/Missiles.h"
#include "sandbox/match/Objects.h"

namespace brakkon::sandbox {
namespace {

// Above the ground. Satellites and gates are meant to be seen together with it.
constexpr int kOrbit = 115;
constexpr int kBombHeight = 300;
constexpr int kGateHeight = 130;
// Sideways from what they hit.
constexpr int kBombSlant = 110;
constexpr int kGateSpread = 100;
// The client's, in pixels a frame.
constexpr double kBombSpeed = 25;
constexpr double kPhotonSpeed = 20;
constexpr Millis kDropTime = 1500;

// Thrown missiles start clear of the ground that their parent struck.
constexpr int kThrowLift = 10;
constexpr int kBounces = 2;
// For a shot to the right. A leftward one mirrors the angle to 180 - 65 = 115.
constexpr Aim kBounce{65, 24};

// The client lets a slanting bomb fall past a cliff's edge without a crater.
bool meetsGround(const Terrain& terrain, Spot start, Spot goal, double speed) {
    const double heading = std::atan2(goal.y - start.y, goal.x - start.x);
    // Without this, a path that does not descend would never pass the map's bottom, and the loop
    // below would not end.
    if (goal.y <= start.y) return true;
    for (double x = start.x, y = start.y; y <= terrain.height(); y += std::sin(heading) * speed) {
        // x moves before the check and y after it. For a carpet bomb, 110 across and 300 down at
        // speed 25, a step is about 8.6 across and 23.5 down.
        x += std::cos(heading) * speed;
        const std::optional<Spot> rest = terrain.restingPlace({toInt32(x), toInt32(y)});
        // rest->y + 1 is the column's first solid row, so the bomb meets the ground when its next
        // step would pass that row.
        if (rest && rest->y + 1 < y + std::sin(heading) * speed) return true;
    }
    return false;
}

// `startOf` is given a row's index and the point that it hits.
template <class StartOf>
void rain(Shot& shot, int sequence, Spot impact, const std::vector<WeaponRow>& rows, StartOf startOf,
          double speed = kBombSpeed) {
    const Terrain& terrain = shot.field.terrain;
    shot.isVolley = true;
    shot.record(markAt(sequence, impact));
    Message notice = Message(Opcode::CarpetFire).i8(shot.shooter.index).i32(sequence).i8(std::ssize(rows));
    for (int index = 0; const WeaponRow& row : rows) {
        const int child = shot.nextSequence();
        // Looked up row by row, after the explosions of the rows before, so a crater they leave
        // counts here. Searching from y = 0 finds the topmost ground, even if the impact lay
        // beneath an overhang.
        const std::optional<Spot> ground = terrain.restingPlace({impact.x + row.x, 0});
        const Spot goal = ground.value_or(Spot{impact.x + row.x, impact.y});
        Spot start = startOf(index++, goal);
        // Over a chasm, or where the slanting path would miss the ground, the missile starts right
        // above its goal and falls straight down.
        if (!ground || !meetsGround(terrain, start, goal, speed)) start.x = goal.x;
        notice.i32(child).i32(start.x).i32(start.y);
        // Over a chasm nothing explodes, and the missile's mark lies 300 pixels below the map's
        // bottom edge.
        writeBlast(notice, ground ? shot.explode(child, goal, row.size)
                                  : markAt(child, {goal.x, terrain.height() + kBombHeight}));
        shot.prolong(row.delay);
    }
    shot.announce(notice);
    shot.prolong(kDropTime);
}

// Each call takes the next sequence number, so the order of the calls is the order of the numbers.
Track throwFrom(Shot& shot, Spot impact, Aim aim) {
    const Spot start{impact.x, impact.y - kThrowLift};
    return {shot.nextSequence(), start, visibleAim(shot.field, start, aim)};
}

void announceThrow(Shot& shot, int sequence, const std::vector<Track>& tracks,
                   const std::vector<Explosion>& explosions) {
    Message notice = Message(Opcode::ExtraFire).i8(shot.shooter.index).i32(sequence).i16(0);
    writeMissiles(notice, tracks, explosions);
    shot.announce(notice);
}

// `comeDown` is given the number and the landing point of each that strikes something.
template <class ComeDown>
void scatter(Shot& shot, int sequence, Spot impact, ComeDown comeDown) {
    shot.isVolley = true;
    shot.record(markAt(sequence, impact));
    std::vector<Track> tracks;
    std::multimap<Millis, std::size_t> landings;
    Millis launchTime = 0;
    for (const WeaponRow& row : shot.weapon.missiles) {
        const Track track = throwFrom(shot, impact, {row.angle, row.power});
        // Launches follow one another, but landings need not keep that order: with delays of 100
        // and 100 and flights of 3000 and 2000, the second lands at 2200 and the first at 3100.
        // The map sorts them, and equal times stay in launch order.
        launchTime += row.delay;
        landings.emplace(launchTime + Flight(shot.field, track.start, track.aim).duration, tracks.size());
        tracks.push_back(track);
    }

    std::vector<Explosion> explosions(tracks.size());
    Millis longestFlight = 0;
    for (const auto& [time, row] : landings) {
        const Track& track = tracks[row];
        // Flown a second time, because what came down earlier may have changed the field since the
        // first pass.
        const Flight flight(shot.field, track.start, track.aim);
        // Filled in landing order but stored by launch order, so that each explosion stays paired
        // with its track in the message.
        explosions[row] =
            flight.hasStruck ? comeDown(track.sequence, flight) : markAt(track.sequence, flight.end);
        longestFlight = std::max(longestFlight, flight.duration);
    }
    announceThrow(shot, sequence, tracks, explosions);
    shot.prolong(launchTime + longestFlight);
}

}  // namespace

void callSatellites(Shot& shot, int sequence, Spot impact) {
    rain(shot, sequence, impact, shot.weapon.explosions, [](int, Spot goal) {
        return Spot{goal.x, goal.y - kOrbit};
    });
}

void dropBombs(Shot& shot, int sequence, Spot impact) {
    rain(shot, sequence, impact, shot.weapon.explosions, [](int, Spot goal) {
        return Spot{goal.x, goal.y - kBombHeight};
    });
}

void layCarpet(Shot& shot, int sequence, Spot impact) {
    rain(shot, sequence, impact, shot.weapon.missiles, [](int, Spot goal) {
        return Spot{goal.x - kBombSlant, goal.y - kBombHeight};
    });
}

// From the left, from above and from the right.
void bombOnePoint(Shot& shot, int sequence, Spot impact) {
    rain(shot, sequence, impact, shot.weapon.missiles, [](int row, Spot goal) {
        return Spot{goal.x + (row % 3 - 1) * kBombSlant, goal.y - kBombHeight};
    });
}

void openGates(Shot& shot, int sequence, Spot impact) {
    // Taken once, before the first explosion, so that all the gates stand at the same height.
    const int top = shot.field.terrain.restingPlace({impact.x, 0}).value_or(impact).y;
    const auto gateOf = [&](int row, Spot) {
        return Spot{impact.x + (row % 2 == 0 ? -kGateSpread : kGateSpread), top - kGateHeight};
    };
    rain(shot, sequence, impact, shot.weapon.missiles, gateOf, kPhotonSpeed);
}

void erupt(Shot& shot, int sequence, Spot impact) {
    // Set before the scattering, so that it already holds when the first explosion is worked out.
    shot.canBeCountered = false;
    scatter(shot, sequence, impact,
            [&](int child, const Flight& flight) { return shot.explode(child, flight.end); });
}

// A mine that comes down on a tank goes off at once.
void scatterMines(Shot& shot, int sequence, Spot impact) {
    scatter(shot, sequence, impact, [&](int child, const Flight& flight) {
        const bool isOnTank = std::ranges::any_of(shot.field.tanks, [&](const Tank& tank) {
            return tank.isAlive() && distance(tank.centre(), flight.end) <= Tank::kRadius;
        });
        // Only a mine that was followed to the end of its flight, and came down clear of living
        // tanks, is planted.
        if (isOnTank || !flight.isSeenToEnd) return shot.explode(child, flight.end);
        plant(shot, child, flight.end, Charge::Mine);
        return Explosion{child, {flight.end}, Explosion::Object};
    });
}

void bounce(Shot& shot, int sequence, Spot impact) {
    shot.canBeCountered = false;
    shot.record(markAt(sequence, impact));
    const Aim onward{shot.isLeftward ? 180 - kBounce.angle : kBounce.angle, kBounce.power};
    for (int count = 1;; ++count) {
        // A full run strikes at the impact and throws, strikes where that lands and throws again,
        // then explodes at the second landing. A throw that hits nothing ends the run with a mere
        // mark. The strike comes before the flight, so the throw flies over the ground as the
        // strike left it.
        shot.strike(sequence, impact);
        const Track track = throwFrom(shot, impact, onward);
        const Flight flight(shot.field, track.start, track.aim);
        const bool goesOn = flight.hasStruck && flight.isSeenToEnd && count < kBounces;
        const bool explodes = flight.hasStruck && !goesOn;
        announceThrow(
            shot, sequence, {track},
            {explodes ? shot.explode(track.sequence, flight.end) : markAt(track.sequence, flight.end)});
        shot.prolong(flight.duration);
        if (!goesOn) return;
        // The missile that just landed is the parent in the next announcement.
        sequence = track.sequence;
        impact = flight.end;
    }
}

}  // namespace brakkon::sandbox
