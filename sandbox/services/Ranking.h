// The league table. The sandbox has so few players that all leagues share one.
#pragma once

#include "sandbox/World.h"

namespace brakkon::sandbox {

// Every player, best first by this week's points or by last week's.
std::vector<Account> ranking(World& world, int Account::*points);
// From 1 to 100: the top share of the table that the player is in.
int rankPercentage(World& world, const Account& account, int Account::*points);

}  // namespace brakkon::sandbox
