#include "sandbox/match/Computer.h"

#include <algorithm>

#include "base/Frames.h"
#include "sandbox/match/Match.h"
#include "sandbox/match/Objects.h"

namespace brakkon::sandbox {
namespace {

constexpr Millis kThought = 700;
constexpr int kLongestDrive = 45;
// Less than a tank can climb or step down, so that the client's walk cannot end elsewhere.
constexpr int kSteepestStep = 4;
constexpr int kEdgeMargin = 40;

// As far in that direction as the ground is easy, and no nearer to another tank than a blast reaches. A mine
// ends it, as it does a player's drive.
Spot walk(const Battlefield& field, const Tank& tank, int direction, int steps) {
    Spot place = tank.position;
    for (; steps > 0 && !isOnMine(field, place); --steps) {
        const std::optional<Spot> next = field.terrain.restingPlace({place.x + direction, place.y});
        if (!next || std::abs(next->y - place.y) > kSteepestStep) break;
        const bool isNearEdge = !field.terrain.restingPlace({place.x + direction * kEdgeMargin, place.y});
        const bool isCrowding = std::ranges::any_of(field.tanks, [&](const Tank& other) {
            const int gap = (other.position.x - place.x) * direction;
            return &other != &tank && other.isAlive() && gap > 0 && gap < 3 * Tank::kRadius;
        });
        if (isNearEdge || isCrowding) break;
        place = *next;
    }
    return place;
}

// How a matched computer misses, by the player's league from E (0) to S: on so many shots in ten it is off
// by a wide error either way, and on the others by at most a narrow one, which still hits. A unit of power
// is worth nearly a tank's radius at a usual range.
struct Misses {
    int wideInTen;
    int wideLeast;
    int wideMost;
    int narrowMost;
};

constexpr Misses kMissesByLeague[] = {
    {5, 4, 9, 2}, {5, 3, 7, 2}, {4, 3, 7, 2}, {4, 3, 6, 1}, {3, 3, 5, 1}, {2, 3, 5, 1},
};

bool isWorthUsing(const Weapon& item, const Tank& tank) {
    if (item.option == "HPRepair") return tank.hp < tank.maxHp * 3 / 4;
    const std::optional<Status::Kind> status = Status::grantedBy(item);
    return !status || !tank.status(*status);
}

}  // namespace

int computerPowerError(Skill skill, int league, Dice& dice) {
    if (skill == Skill::Strong) return 0;
    if (skill == Skill::Weak) return -dice.between(20, 26);
    if (skill == Skill::Fair) {
        const int size = dice.oneIn(3) ? dice.between(3, 7) : dice.between(0, 2);
        return size * dice.sign();
    }
    const Misses& misses =
        kMissesByLeague[std::clamp<std::size_t>(league, 0, std::size(kMissesByLeague) - 1)];
    const bool isWide = dice.between(1, 10) <= misses.wideInTen;
    const int size =
        isWide ? dice.between(misses.wideLeast, misses.wideMost) : dice.between(0, misses.narrowMost);
    return size * dice.sign();
}

Computer::Computer(Match& match, Scheduler& scheduler, Skill skill, int league, std::uint32_t seed)
    : match_(match), timer_(scheduler), skill_(skill), league_(league), dice_(seed) {}

void Computer::playTurn() {
    timer_.start(kThought, [this] { drive(); });
}

void Computer::drive() {
    const Tank& tank = match_.turnTank();
    const int direction = dice_.sign();
    const Spot goal =
        walk(match_.field(), tank, direction, dice_.oneIn(3) ? 0 : dice_.between(15, kLongestDrive));
    const int steps = std::abs(goal.x - tank.position.x);
    if (steps > 0) match_.drive(goal);
    // A tank drives a pixel a frame.
    timer_.start(millisOfFrames(steps) + kThought / 2, [this] { arm(); });
}

void Computer::arm() {
    if (const Millis pause = match_.springMine()) {
        if (match_.phase() == Match::Phase::Aiming) timer_.start(pause, [this] { arm(); });
        return;
    }
    const ItemSlot& slot = dice_.pick(match_.turnTank().slots);
    if (skill_ == Skill::Weak || !match_.canUse(slot) || !isWorthUsing(*slot.weapon, match_.turnTank()))
        return fire(false);
    match_.useItem(slot.weapon->itemIndex);
    timer_.start(kThought, [this, item = slot.weapon] { fire(item->option == "AutoTrajectory"); });
}

void Computer::fire(bool isAssisted) {
    Aim aim = bestAim(match_.field(), match_.turnTank(), chooseTarget());
    if (!isAssisted) aim.power += computerPowerError(skill_, league_, dice_);
    match_.fire(aim);
}

const Tank& Computer::chooseTarget() {
    std::vector<const Tank*> enemies;
    for (const Tank& tank : match_.field().tanks) {
        if (tank.isAlive() && tank.seat() != match_.turnTank().seat()) enemies.push_back(&tank);
    }
    return skill_ == Skill::Strong ? *std::ranges::min(enemies, {}, &Tank::hp) : *dice_.pick(enemies);
}

}  // namespace brakkon::sandbox
