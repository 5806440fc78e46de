#include "sandbox/match/Shot.h"

#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "sandbox/match/Missiles.h"

namespace brakkon::sandbox {
namespace {

// Generous bounds on the client's animations.
constexpr Millis kRecoil = 700;
constexpr Millis kExplosion = 1000;
constexpr Millis kCutIn = 2000;

// At the catalogue's full spread only one shell of a salvo could hit.
constexpr double kSalvoSpread = 0.3;

struct Grade {
    int number;
    // It is earned within `distance` plus `craters` times the crater's radius of the tank's centre.
    int distance;
    double craters;
    double damage;
};

// "awesome", "great", "nice" and "good".
constexpr Grade kGrades[] = {
    {4, 8, 0, 1}, {3, Tank::kRadius, 0, 0.9}, {2, Tank::kRadius, 0.7, 0.65}, {1, Tank::kRadius, 1.6, 0.35}};

constexpr int kDamagePerCoin = 10;
constexpr std::array kCoinValues{1, 3, 5, 10};

const Grade* gradeOf(double miss, const Weapon& weapon) {
    const int radius = std::max(weapon.width, weapon.height);
    const auto* grade = std::ranges::find_if(
        kGrades, [&](const Grade& row) { return miss <= row.distance + row.craters * radius; });
    return grade == std::end(kGrades) ? nullptr : grade;
}

}  // namespace

Shot::Shot(Battlefield& battlefield, const Tank& firingTank, const Loadout& loadout, Aim aim)
    : field(battlefield),
      shooter(firingTank),
      weapon(*loadout.weapon),
      // The client's rule for which way the tank turns.
      isLeftward(aim.angle >= 90 && aim.angle <= 275),
      damage_(weapon.damage * loadout.damageFactor * shooter.attack),
      duration_(kRecoil + kExplosion) {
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
    for (std::size_t row = 0; row < tracks.size(); ++row) {
        if (weapon.isSalvo) launchTime += weapon.missiles.at(row).delay;
        landings.emplace(launchTime + Flight(field, tracks[row].start, tracks[row].aim).duration,
                         tracks[row]);
    }
    prolong(landings.rbegin()->first);
    for (const auto& [time, track] : landings) {
        const Flight flight(field, track.start, track.aim);
        if (!flight.hasStruck) continue;
        landingOf(weapon)(*this, track.sequence, flight.end);
        field.settle();
    }
    reportHits();

    writeMissiles(fired, tracks, explosions_);
    notices_.insert(notices_.begin(), std::move(fired));
}

std::vector<Track> Shot::launch(Aim aim) {
    if (!weapon.isSalvo) return {{nextSequence(), shooter.muzzle(), aim}};
    std::vector<Track> tracks;
    for (const WeaponRow& row : weapon.missiles) {
        const Aim spread{aim.angle + (isLeftward ? -row.angle : row.angle),
                         std::max(aim.power + toInt32(std::round(row.power * kSalvoSpread)), 0)};
        tracks.push_back({nextSequence(), {shooter.muzzle().x + row.x, shooter.muzzle().y + row.y}, spread});
    }
    return tracks;
}

void Shot::strike(int sequence, Spot spot) {
    for (Tank& tank : field.tanks) {
        const Grade* grade = gradeOf(distance(spot, tank.centre()), weapon);
        if (!tank.isAlive() || !grade) continue;
        const int damage = std::clamp(toInt32(damage_ * grade->damage * tank.vulnerability), 1, tank.hp);
        tank.hp -= damage;
        hits_.push_back({&tank, sequence, damage, grade->number, tank.hp});
    }
    // Which shell of a salvo the client shows landing first depends on its frames. It applies a notice whole,
    // so with one for them all it ends on the right hit points.
    if (!weapon.isSalvo) reportHits();
}

void Shot::reportHits() {
    const std::vector<Hit> hits = std::exchange(hits_, {});
    if (hits.empty()) return;

    bool isFinishingBlow = false;
    Message notice = Message(Opcode::Damage).i8(shooter.index).i8(std::ssize(hits));
    for (const Hit& hit : hits) {
        notice.i8(hit.tank->index).i32(hit.sequence).i16(hit.damage).i16(0).i8(hit.grade).i16(hit.hpLeft);
        isFinishingBlow |= hit.hpLeft == 0 && hit.tank->seat() != shooter.seat();
    }
    announce(notice.i8(0).i8(isFinishingBlow));
    if (isFinishingBlow) prolong(kCutIn);
    for (const Hit& hit : hits) {
        if (hit.tank->seat() != shooter.seat()) popCoins(hit.sequence, *hit.tank, hit.damage);
    }
}

Explosion Shot::explode(int sequence, Spot spot, double scale) {
    strike(sequence, spot);
    const Crater crater{spot, toInt32(weapon.width * scale), toInt32(weapon.height * scale)};
    field.terrain.carve(crater);
    return {sequence, crater};
}

// A shower of small coins looks richer than a few big ones, so each grade takes half of what is left.
void Shot::popCoins(int sequence, const Tank& target, int damage) {
    int rest = damage / kDamagePerCoin + 1;
    coins_ += rest;
    std::array<int, kCoinValues.size()> counts{};
    for (std::size_t grade = counts.size() - 1; grade > 0; --grade) {
        counts[grade] = (rest + kCoinValues[grade]) / 2 / kCoinValues[grade];
        rest -= counts[grade] * kCoinValues[grade];
    }
    counts[0] = rest;
    Message notice =
        Message(Opcode::Coins).i8(shooter.index).i32(shooter.ownerWid).i32(sequence).i8(target.index);
    for (const int count : counts) notice.i16(count);
    announce(notice);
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
    notice.i8(std::ssize(explosions));
    for (const Explosion& explosion : explosions) writeBlast(notice.i32(explosion.sequence), explosion);
}

void writeBlast(Message& notice, const Explosion& explosion) {
    const Crater& crater = explosion.crater;
    notice.i32(crater.centre.x).i32(crater.centre.y).i16(explosion.type).i16(crater.width).i16(crater.height);
}

}  // namespace brakkon::sandbox
