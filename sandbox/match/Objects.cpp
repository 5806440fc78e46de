/*
 * Keeps the objects that stay on the battlefield after the turn that placed them. plant() and
 * launchDrone() add to the field's charges and drones. setOffMine() and dropNuke() each take at
 * most one charge that is due out of the field and let detonate() turn it into an attack by its
 * owner. Both return nothing when no charge is due, so a caller can repeat them until then.
 */
#include "sandbox/match/Objects.h"

namespace brakkon::sandbox {
namespace {

constexpr int kDroneType = 3;
// From its owner's feet, toward the middle of the map.
constexpr Spot kDroneStation{45, -85};
constexpr int kNukeHeight = 600;
constexpr Millis kNukeFall = 1200;

// `sequence` is the missile that brings the object, and `object` is the number by which later
// notices name it.
Message placedNotice(const Tank& owner, int sequence, int object, int type, Spot spot) {
    return Message(Opcode::ObjectPlaced)
        .i8(owner.index)
        .i32(sequence)
        .i16(object)
        .i16(type)
        .i32(spot.x)
        .i32(spot.y)
        .i16(0);
}

bool touches(const Charge& charge, Spot place) {
    return charge.kind == Charge::Mine && distance(place, charge.position) < kMineReach;
}

template <class Predicate>
std::optional<Charge> takeCharge(Battlefield& field, Charge::Kind kind, Predicate isDue) {
    const auto due = std::ranges::find_if(
        field.charges, [&](const Charge& charge) { return charge.kind == kind && isDue(charge); });
    if (due == field.charges.end()) return std::nullopt;
    // Copied and erased before it explodes, so that no later search finds the same charge again.
    const Charge charge = *due;
    field.charges.erase(due);
    return charge;
}

// The damage is announced first: the client applies what it has when the notice with this crater comes.
Attack detonate(Battlefield& field, const Charge& charge, Spot spot, Message notice) {
    // The attack is the owner's, whoever set the charge off. The weapon is reached through the
    // pointer stored at planting, so it must outlive the charge.
    Attack attack(field, field.tanks[charge.owner], *charge.weapon, charge.damageFactor);
    // Both callers raise lastSequence while they build the notice, which is done before this body
    // runs. The explosion therefore has the number that the notice carries.
    const Crater crater = attack.explode(field.lastSequence, spot).crater;
    attack.announce(notice.i32(spot.x).i32(spot.y).i16(crater.width).i16(crater.height));
    field.settle();
    return attack;
}

}  // namespace

void plant(Attack& attack, int sequence, Spot spot, Charge::Kind kind) {
    const int object = attack.nextSequence();
    attack.field.charges.push_back(
        {kind, object, spot, attack.shooter.index, &attack.weapon, attack.damageFactor, attack.weapon.turns});
    // The kind goes out as the object type, so the values of Charge::Kind are part of what the
    // client reads.
    attack.announce(placedNotice(attack.shooter, sequence, object, kind, spot));
}

Message launchDrone(Battlefield& field, const Tank& owner, const Weapon& item) {
    // On a map 2000 wide, an owner at (300, 500) gets the drone at (345, 415), and one at (1500,
    // 500) gets it at (1455, 415). An owner exactly in the middle counts as being on the right
    // half.
    const int forward = owner.position.x < field.terrain.width() / 2 ? 1 : -1;
    const Spot station{owner.position.x + forward * kDroneStation.x, owner.position.y + kDroneStation.y};
    // The turns of both players count.
    field.drones.push_back({station, owner.seat(), 2 * item.turns});
    return placedNotice(owner, 0, ++field.lastSequence, kDroneType, station);
}

bool isOnMine(const Battlefield& field, Spot place) {
    return std::ranges::any_of(field.charges, [&](const Charge& charge) { return touches(charge, place); });
}

std::optional<Attack> setOffMine(Battlefield& field, const Tank& driver) {
    const auto isDisturbed = [&](const Charge& charge) {
        const auto standsOnIt = [&](const Tank& tank) {
            return tank.isAlive() && touches(charge, tank.position);
        };
        // Any living tank sets it off, the owner's included. A mine also goes when the ground at
        // its own position is gone, as after a blast beside it; such a mine is found by the next
        // call.
        return !field.terrain.isSolid(charge.position) || std::ranges::any_of(field.tanks, standsOnIt);
    };
    // A tripped one comes first: the client's tank is waiting on it.
    auto mine = takeCharge(field, Charge::Mine, [](const Charge& charge) { return charge.isTripped; });
    if (!mine) mine = takeCharge(field, Charge::Mine, isDisturbed);
    if (!mine) return std::nullopt;
    return detonate(
        field, *mine, mine->position,
        Message(Opcode::MineExploded).i8(driver.index).i32(0).i16(mine->sequence).i32(++field.lastSequence));
}

std::optional<Attack> dropNuke(Battlefield& field) {
    const auto nuke =
        takeCharge(field, Charge::Nuke, [](const Charge& charge) { return charge.turnsLeft <= 0; });
    if (!nuke) return std::nullopt;
    // Worked out again, since the ground may have changed since the nuke was planted. If there is
    // no ground left, it explodes where it was planted.
    const Spot spot = field.terrain.restingPlace(nuke->position).value_or(nuke->position);
    Message notice = Message(Opcode::ObjectActs).i16(nuke->sequence).i16(0).i8(1).i32(++field.lastSequence);
    // The fall starts 600 above the target: for a spot at y 900 the notice says 300.
    Attack attack = detonate(field, *nuke, spot, notice.i32(spot.x).i32(spot.y - kNukeHeight));
    attack.prolong(kNukeFall);
    return attack;
}

}  // namespace brakkon::sandbox
