#include "sandbox/match/Missiles.h"

#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

constexpr double kDrillShrink = 0.8;
// Bombs and beams start this far above what they hit, but not where the client finds no ground below.
constexpr int kDropHeight = 240;
constexpr int kHighestDrop = -100;
constexpr Millis kDropTime = 1500;
// Sub-missiles start clear of the ground that their parent struck.
constexpr int kScatterLift = 10;

// The point where a missile turns into something else.
Explosion markAt(int sequence, Spot spot) {
    return {sequence, {spot}, Explosion::Mark};
}

// One crater, or for a drill several below one another.
void burst(Shot& shot, int sequence, Spot impact) {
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
        shot.record(shot.explode(sequence, {impact.x + (shot.isLeftward ? -row.x : row.x), impact.y + row.y},
                                 row.size));
        shot.prolong(row.delay);
    }
}

// Something comes straight down for each of the weapon's rows.
template <std::vector<WeaponRow> Weapon::*kRows>
void rain(Shot& shot, int sequence, Spot impact) {
    const std::vector<WeaponRow>& rows = shot.weapon.*kRows;
    const Terrain& terrain = shot.field.terrain;
    shot.record(markAt(sequence, impact));
    Message notice = Message(Opcode::CarpetFire).i8(shot.shooter.index).i32(sequence).i8(std::ssize(rows));
    for (const WeaponRow& row : rows) {
        const int child = shot.nextSequence();
        const int x = impact.x + row.x;
        const std::optional<Spot> ground = terrain.restingPlace({x, 0});
        notice.i32(child).i32(x).i32(std::max(ground.value_or(impact).y - kDropHeight, kHighestDrop));
        writeBlast(notice, ground ? shot.explode(child, *ground, row.size)
                                  : markAt(child, {x, terrain.height() + kDropHeight}));
        shot.prolong(row.delay);
    }
    shot.announce(notice);
    shot.prolong(kDropTime);
}

// A sub-missile flies up for each of the weapon's rows.
void scatter(Shot& shot, int sequence, Spot impact) {
    shot.record(markAt(sequence, impact));
    std::vector<Track> tracks;
    std::vector<Explosion> explosions;
    Millis longestFlight = 0;
    for (const WeaponRow& row : shot.weapon.missiles) {
        const Track track{shot.nextSequence(), {impact.x, impact.y - kScatterLift}, {row.angle, row.power}};
        const Flight flight(shot.field, track.start, track.aim);
        tracks.push_back(track);
        explosions.push_back(flight.hasStruck ? shot.explode(track.sequence, flight.end)
                                              : markAt(track.sequence, flight.end));
        longestFlight = std::max(longestFlight, flight.duration);
        shot.prolong(row.delay);
    }
    Message notice = Message(Opcode::ExtraFire).i8(shot.shooter.index).i32(sequence).i16(0);
    writeMissiles(notice, tracks, explosions);
    shot.announce(notice);
    shot.prolong(longestFlight);
}

// The client carves no crater for this missile, so neither may the referee.
void strikeOnly(Shot& shot, int sequence, Spot impact) {
    shot.record(markAt(sequence, impact));
    shot.strike(sequence, impact);
}

struct Kind {
    std::string_view missile;
    Landing landing;
};

constexpr Kind kKinds[] = {
    {"DelverMissile", delve},
    {"UpperAttackMissile", rain<&Weapon::explosions>},
    {"StriderMissile", rain<&Weapon::explosions>},
    {"DualDropMissile", rain<&Weapon::explosions>},
    {"CarpetBombingMissile", rain<&Weapon::missiles>},
    {"PinpointedBombMissile", rain<&Weapon::missiles>},
    {"PhotonTorrentMissile", rain<&Weapon::missiles>},
    {"VolcanoMissile", scatter},
    {"TickerMissile", scatter},
    {"MiniNukeMissile", strikeOnly},
};

}  // namespace

Landing landingOf(const Weapon& weapon) {
    const Kind* kind = findBy(kKinds, &Kind::missile, weapon.missile);
    return kind ? kind->landing : burst;
}

Loadout loadoutOf(const Tank& tank, const Weapon* item) {
    const Weapon& own = *tank.weapon;
    if (!item) return {&own, 0, own.shots};
    const double factor = item->damagePercent / 100.0;
    if (!item->missile.empty()) return {item, item->itemIndex, item->shots, factor};
    if (item->option.empty()) return {&own, item->itemIndex, own.shots * item->shots, factor};
    return {&own, item->itemIndex, own.shots, item->option == "DamageBooster" ? factor : 1};
}

}  // namespace brakkon::sandbox
