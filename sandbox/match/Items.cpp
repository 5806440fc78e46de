/*
 * An item acts in two places: applyItem() changes the tank or the field at once, and loadoutOf()
 * shapes the shots fired later in the turn.
 */
#include "sandbox/match/Items.h"

#include "sandbox/match/Objects.h"

namespace brakkon::sandbox {
namespace {

constexpr int kRepairPercent = 20;

// The whole amount is shown even where less was missing: the client would show a 0 as damage.
Message repair(Tank& tank) {
    // Whole-number division rounds down: 1234 maximum hit points give 246.
    const int amount = tank.maxHp * kRepairPercent / 100;
    tank.heal(amount);
    return Message(Opcode::Repaired).i8(tank.index).i8(1).i8(tank.index).i16(amount).i16(0).i16(tank.hp);
}

// A missile replaces the tank's weapon. An item without an option multiplies the weapon's shots,
// so 2 shots and an item of 3 make 6. Any other item leaves weapon and shots alone.
Loadout armamentOf(const Weapon& own, const Weapon* item) {
    if (!item) return {&own, 0, own.shots};
    if (item->missile) return {item, item->itemIndex, item->shots, item->rate()};
    if (item->option.empty()) return {&own, item->itemIndex, own.shots * item->shots, item->rate()};
    return {&own, item->itemIndex, own.shots};
}

}  // namespace

std::optional<Message> applyItem(Battlefield& field, Tank& user, const Weapon& item) {
    if (item.option == "HPRepair") return repair(user);
    if (item.option == "Interceptor") return launchDrone(field, user, item);
    if (const auto status = Status::grantedBy(item)) return bestow(user, *status, item, 0);
    return std::nullopt;
}

Loadout loadoutOf(const Tank& tank, const Weapon* item) {
    Loadout loadout = armamentOf(*tank.weapon, item);
    // Multiplies on top of the item's own rate: 1.2 and 1.5 give 1.8.
    if (const Status* booster = tank.status(Status::Booster)) loadout.damageFactor *= booster->source->rate();
    return loadout;
}

}  // namespace brakkon::sandbox
