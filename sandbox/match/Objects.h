// Placing the mines, nukes and drones of a battlefield, and setting the first two off.
#pragma once

#include "sandbox/match/Attack.h"

namespace brakkon::sandbox {

// As for the client, a tank sets off a mine from less than this far.
constexpr int kMineReach = 10;

// The client plants it when the missile of that number lands.
void plant(Attack& attack, int sequence, Spot spot, Charge::Kind kind);
Message launchDrone(Battlefield& field, const Tank& owner, const Weapon& item);

bool isOnMine(const Battlefield& field, Spot place);
// Sets off the next mine that is tripped, has a tank on it or has lost its ground. `driver` may then drive
// on.
std::optional<Attack> setOffMine(Battlefield& field, const Tank& driver);
// Drops the next nuke whose time has come.
std::optional<Attack> dropNuke(Battlefield& field);

}  // namespace brakkon::sandbox
