/*
 * Gives tanks their lasting effects, takes them away again and deals the damage that comes without
 * a missile. Items and weapons are mapped to a kind of status, bestow() stores it with the turn in
 * which it ends, and expireStatuses() compares that with the turns the tank has taken. Each change
 * to a tank comes back as a notice for the caller to send.
 */
#include "sandbox/match/Status.h"

#include "sandbox/match/Battlefield.h"

namespace brakkon::sandbox {
namespace {

Message statusNotice(bool isAdded, const Tank& tank, const Weapon& source, int sequence) {
    return Message(Opcode::Buff)
        .i8(isAdded)
        .i8(tank.index)
        .i32(sequence)
        .i8(tank.index)
        .i16(source.itemIndex);
}

}  // namespace

std::optional<Status::Kind> Status::grantedBy(const Weapon& item) {
    if (item.option == "DamageBooster") return Booster;
    if (item.option == "CounterAttack") return Counter;
    if (item.option == "Shield") return Shield;
    return std::nullopt;
}

std::optional<Status::Kind> Status::inflictedBy(const Weapon& weapon) {
    if (weapon.fires("PoisionBomberMissile")) return Poison;
    if (weapon.firesPlainShell() && weapon.turns > 0) return Stop;
    return std::nullopt;
}

// A tank may be stopped by two weapons at once, and the client removes each one's buff by itself.
Message bestow(Tank& tank, Status::Kind kind, const Weapon& source, int sequence) {
    // Matched by the address of the source, so the same weapon renews its status while another
    // adds a second.
    std::erase_if(tank.statuses, [&](const Status& held) { return held.source == &source; });
    // A tank that has taken 5 turns and gets a status of 2 turns keeps 7 as its last turn.
    tank.statuses.push_back({kind, &source, tank.turnsTaken + source.turns, source.lastingDamage});
    return statusNotice(true, tank, source, sequence);
}

std::vector<Message> expireStatuses(Tank& tank, bool isItsTurn) {
    const auto isOver = [&](const Status& status) {
        if (!tank.isAlive() || (status.kind == Status::Shield && status.strength == 0)) return true;
        // An inflicted status that has run out is still kept when the tank's own turn begins, so
        // that it works during that turn. It goes at the next call with isItsTurn false.
        return tank.turnsTaken >= status.lastTurn && !(isItsTurn && Status::inflictedBy(*status.source));
    };
    std::vector<Message> notices;
    // The notices read the statuses, so they are built before the erasing.
    for (const Status& status : tank.statuses) {
        if (isOver(status)) notices.push_back(statusNotice(false, tank, *status.source, 0));
    }
    std::erase_if(tank.statuses, isOver);
    return notices;
}

Message sap(Tank& tank, int damage, int sequence) {
    // With 30 hit points, 50 damage becomes 29 and leaves 1, while 10 stays 10. A tank at 1 or 0
    // loses nothing. `damage` must not be negative, as std::clamp needs its bounds in order.
    damage = std::clamp(tank.hp - 1, 0, damage);
    tank.hp -= damage;
    return Message(Opcode::ExtraDamage)
        .i16(0)
        .i8(tank.index)
        .i32(sequence)
        .i8(tank.index)
        .i16(damage)
        .i16(0)
        .i16(tank.hp);
}

}  // namespace brakkon::sandbox
