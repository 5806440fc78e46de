// The ground, the wind and the four tanks of a match.
#pragma once

#include <array>

#include "sandbox/core/Search.h"
#include "sandbox/match/Entrant.h"
#include "sandbox/match/Status.h"
#include "sandbox/match/Terrain.h"

namespace brakkon::sandbox {

struct ItemSlot {
    // Null when the slot is empty.
    const Weapon* weapon = nullptr;
    int cost = 0;
    // The first of the tank's turns in which it may be used again.
    int readyAtTurn = 0;
};

struct Tank {
    // Shells hit a disc of this radius around centre().
    static constexpr int kRadius = 20;

    // The order index alternates between the seats: main, main, support, support.
    Tank(const Catalogue& catalogue, const Entrant& owner, int orderIndex);

    int seat() const { return index % 2; }
    bool isSupport() const { return index >= 2; }
    bool isAlive() const { return hp > 0; }
    Spot centre() const { return {position.x, position.y - 14}; }
    // The client's marks on the aim gauge come true for a shell that starts about here.
    Spot muzzle() const { return {position.x, position.y - 12}; }
    const Status* status(Status::Kind kind) const { return findBy(statuses, &Status::kind, kind); }
    void heal(int amount) { hp = std::min(hp + amount, maxHp); }
    void fall();

    int index;
    int ownerWid;
    EnteredTank entry;
    const Weapon* weapon;
    std::array<ItemSlot, kItemSlots> slots;
    // Factors on the damage dealt and on the damage taken.
    double attack;
    double vulnerability;
    int maxHp;
    int hp;

    // Between its tracks, on the ground.
    Spot position;
    bool facesRight = false;
    bool hasFallen = false;
    int turnsTaken = 0;
    std::vector<Status> statuses;
};

// What a missile has planted.
struct Charge {
    // The client's object types.
    enum Kind { Mine = 1, Nuke = 2 };

    Kind kind;
    int sequence;
    Spot position;
    // The order index.
    int owner;
    const Weapon* weapon;
    double damageFactor;
    // Until a nuke drops, at the end of a turn.
    int turnsLeft;
    // A client has reported a tank on the mine.
    bool isTripped = false;
};

// An interceptor. The client shows it until the match ends, so it stays, and rests after each shot that it
// stops.
struct Drone {
    static constexpr int kReach = 60;

    Spot position;
    int seat;
    // In turns.
    int rest;
    int turnsLeft = 0;
};

struct Battlefield {
    // Throws std::runtime_error when the map is unknown or cannot be read.
    Battlefield(const World& world, int map, const std::array<Entrant, 2>& entrants, Dice& dice);

    // Lets the tanks drop onto what is left of the ground, or off the map.
    void settle();
    // A new turn for the charges and the drones.
    void countDown();
    bool hasTanksLeft(int seat) const { return tanks[seat].isAlive() || tanks[seat + 2].isAlive(); }

    int mapId;
    Terrain terrain;
    std::vector<Tank> tanks;
    std::vector<Charge> charges;
    std::vector<Drone> drones;
    int wind = 0;
    // The number of the last missile or object; 0 means "no missile" to the client.
    int lastSequence = 0;
};

}  // namespace brakkon::sandbox
