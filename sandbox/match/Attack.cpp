#include "sandbox/match/Attack.h"

#include <utility>

#include "base/Numbers.h"

namespace brakkon::sandbox {
namespace {

// Generous bounds on the client's animations.
constexpr Millis kExplosion = 1000;
constexpr Millis kCutIn = 2000;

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

// What is left of the damage behind the tank's shield.
int pierce(Tank& tank, int damage) {
    Status* shield = findBy(tank.statuses, &Status::kind, Status::Shield);
    if (!shield) return damage;
    const int absorbed = std::min(damage, shield->strength);
    shield->strength -= absorbed;
    return damage - absorbed;
}

}  // namespace

Attack::Attack(Battlefield& battlefield, Tank& attacker, const Weapon& usedWeapon, double factor)
    : field(battlefield),
      shooter(attacker),
      weapon(usedWeapon),
      damageFactor(factor),
      duration_(kExplosion) {}

void Attack::strike(int sequence, Spot spot) {
    enemyHits_.clear();
    const double full = weapon.damage * damageFactor * shooter.attack;
    for (Tank& tank : field.tanks) {
        const Grade* grade = gradeOf(distance(spot, tank.centre()), weapon);
        if (!tank.isAlive() || !grade) continue;
        const int dealt = std::max(toInt32(full * grade->damage * tank.vulnerability), 1);
        const int damage = std::min(pierce(tank, dealt), tank.hp);
        tank.hp -= damage;
        hits_.push_back({&tank, sequence, damage, grade->number, tank.hp});
        if (tank.seat() != shooter.seat()) enemyHits_.push_back(hits_.back());
    }
    // Which shell of a salvo the client shows landing first depends on its frames. It applies a notice whole,
    // so with one for them all it ends on the right hit points.
    if (!weapon.isSalvo && !isVolley) reportHits();
}

void Attack::reportHits() {
    const std::vector<Hit> hits = std::exchange(hits_, {});
    if (!isVolley) return report(hits);
    for (Hit hit : hits) {
        hit.hpLeft = hit.tank->hp;
        report({hit});
    }
}

void Attack::report(const std::vector<Hit>& hits) {
    if (hits.empty()) return;

    bool isFinishingBlow = false;
    Message notice = Message(Opcode::Damage).i8(shooter.index).i8(std::ssize(hits));
    for (const Hit& hit : hits) {
        notice.i8(hit.tank->index).i32(hit.sequence).i16(hit.damage).i16(0).i8(hit.grade).i16(hit.hpLeft);
        isFinishingBlow |= hit.hpLeft == 0 && hit.tank->seat() != shooter.seat();
    }
    announce(notice.i8(0).i8(isFinishingBlow));
    if (isFinishingBlow && !std::exchange(hasCutIn_, true)) prolong(kCutIn);
    for (const Hit& hit : hits) answer(hit);
}

void Attack::answer(const Hit& hit) {
    Tank& target = *hit.tank;
    const Status* counter = canBeCountered ? target.status(Status::Counter) : nullptr;
    // The client plays the counter-attack whoever has set it off.
    if (counter && !std::exchange(isCountered_, true)) prolong(kExplosion);
    if (target.seat() == shooter.seat()) return;

    if (hit.damage > 0) popCoins(hit);
    if (counter) announce(sap(shooter, toInt32(hit.damage * counter->source->rate()), hit.sequence));
    const std::optional<Status::Kind> status = Status::inflictedBy(weapon);
    if (status && target.isAlive()) announce(bestow(target, *status, weapon, hit.sequence));
}

Explosion Attack::explode(int sequence, Spot spot, double scale) {
    strike(sequence, spot);
    const Crater crater{spot, toInt32(weapon.width * scale), toInt32(weapon.height * scale)};
    field.terrain.carve(crater);
    return {sequence, crater};
}

// A shower of small coins looks richer than a few big ones, so each grade takes half of what is left.
void Attack::popCoins(const Hit& hit) {
    int rest = hit.damage / kDamagePerCoin + 1;
    coins_ += rest;
    std::array<int, kCoinValues.size()> counts{};
    for (std::size_t grade = counts.size() - 1; grade > 0; --grade) {
        counts[grade] = (rest + kCoinValues[grade]) / 2 / kCoinValues[grade];
        rest -= counts[grade] * kCoinValues[grade];
    }
    counts[0] = rest;
    Message notice =
        Message(Opcode::Coins).i8(shooter.index).i32(shooter.ownerWid).i32(hit.sequence).i8(hit.tank->index);
    for (const int count : counts) notice.i16(count);
    announce(notice);
}

}  // namespace brakkon::sandbox
