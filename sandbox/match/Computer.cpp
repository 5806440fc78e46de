#include "sandbox/match/Computer.h"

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

bool isWorthUsing(const Weapon& item, const Tank& tank) {
    if (item.option == "HPRepair") return tank.hp < tank.maxHp * 3 / 4;
    const std::optional<Status::Kind> status = Status::grantedBy(item);
    return !status || !tank.status(*status);
}

}  // namespace

Computer::Computer(Match& match, Scheduler& scheduler, Skill skill, std::uint32_t seed)
    : match_(match), timer_(scheduler), skill_(skill), dice_(seed) {}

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
    timer_.start(steps * kFrame + kThought / 2, [this] { arm(); });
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
    if (!isAssisted) aim.power += powerError();
    match_.fire(aim);
}

const Tank& Computer::chooseTarget() {
    std::vector<const Tank*> enemies;
    for (const Tank& tank : match_.field().tanks) {
        if (tank.isAlive() && tank.seat() != match_.turnTank().seat()) enemies.push_back(&tank);
    }
    return skill_ == Skill::Strong ? *std::ranges::min(enemies, {}, &Tank::hp) : *dice_.pick(enemies);
}

// A unit of power is worth nearly a tank's radius at a usual range.
int Computer::powerError() {
    if (skill_ == Skill::Strong) return 0;
    if (skill_ == Skill::Weak) return -dice_.between(20, 26);
    const int size = dice_.oneIn(3) ? dice_.between(3, 7) : dice_.between(0, 2);
    return size * dice_.sign();
}

}  // namespace brakkon::sandbox
