/*
 * Builds the notices that tell a client how the tanks stand. Nothing here changes the battlefield:
 * the functions read it, or a copy of its tanks, and return messages for the caller to send. The
 * order of the calls on a message is the order of its fields, so it must stay as it is.
 */
#include "sandbox/match/MatchMessages.h"

namespace brakkon::sandbox {
namespace {

void writeTank(Message& message, const Tank& tank) {
    const EnteredTank& entry = tank.entry;
    message.i8(tank.index)
        .i32(tank.ownerWid)
        .i8(tank.isSupport())
        .i16(entry.id)
        .i16(entry.attackLevel)
        .i16(entry.hpLevel);
    message.i16(entry.skin.id).i32(entry.skin.enchant).i16(0).i32(0);
    for (const ItemSlot& slot : tank.slots)
        message.i16(slot.weapon ? slot.weapon->itemIndex : 0).i16(slot.cost);
    // Here 2 is to the right; in a move it is 1.
    message.i32(tank.position.x).i32(tank.position.y).i8(tank.facesRight ? 2 : 1).i16(tank.maxHp);
}

void writeCorrection(Message& message, const Tank& tank) {
    message.i8(tank.index).i32(tank.position.x).i32(tank.position.y).i16(tank.hp).i16(tank.maxHp);
}

}  // namespace

Message gameStartMessage(const Battlefield& field, int seat) {
    Message message = Message(Opcode::GameStart).i16(field.mapId).i16(0).i8(std::ssize(field.tanks));
    // Seat 0 gets the tanks in the order 1, 3, 0, 2 and seat 1 in the order 0, 2, 1, 3. The
    // receiver's own come last, so that their item costs are the ones the client keeps.
    for (const int index : {1 - seat, 3 - seat, seat, seat + 2}) writeTank(message, field.tanks[index]);
    return message.i16(kItemEnergy).i16(kChargePrice);
}

// The client shows the item slots of the first of its own tanks in the list: the one to play next.
Message turnStartMessage(const Battlefield& field, int turn, int secondsToFever) {
    // Sorted in a copy, because elsewhere a tank is looked up in field.tanks by its index.
    std::vector<Tank> others = field.tanks;
    others.erase(others.begin() + turn);
    // The living come before the dead, then those with fewer turns taken; ties stay in index
    // order.
    std::ranges::stable_sort(others, {},
                             [](const Tank& tank) { return std::pair(!tank.isAlive(), tank.turnsTaken); });

    Message message(Opcode::TurnStart);
    writeCorrection(message, field.tanks[turn]);
    message.i16(field.wind).i16(secondsToFever).i8(std::ssize(others));
    for (const Tank& tank : others) writeCorrection(message, tank);
    return message;
}

Message movedMessage(const Tank& tank) {
    return Message(Opcode::Moved)
        .i8(tank.index)
        .i32(tank.position.x)
        .i32(tank.position.y)
        .i8(tank.facesRight ? 1 : 2);
}

std::vector<Message> casualtyMessages(const std::vector<Tank>& before, const std::vector<Tank>& after) {
    std::vector<Message> messages;
    for (const Tank& tank : after) {
        // A tank that was dead in `before` already is passed over, so its loss is not told twice.
        if (tank.isAlive() || !before[tank.index].isAlive()) continue;
        messages.push_back(tank.hasFallen ? Message(Opcode::Fallen).i8(tank.index)
                                          : Message(Opcode::Destroyed).i8(1).i8(tank.index));
    }
    return messages;
}

}  // namespace brakkon::sandbox
