// Bringing people into the game, and making friends of them.
#pragma once

#include "sandbox/World.h"

namespace brakkon::sandbox {

// Gives the computer's friends and rivals their accounts, at every start: the pictures' port may change.
void settleResidents(World& world);

// Gives a member whose nickname, picture and avatar are set a first tank, a purse, friends and a gift.
// The caller saves the account.
void openProfile(World& world, Account& account, int tankId);

// Makes it mutual, and saves the other's side. Returns false when they were friends already.
bool befriend(World& world, Account& account, int otherWid);

void giveTank(World& world, Account& account, int tankId);
void giveSkin(World& world, Account& account, int skinId);
// Two of a skin's three abilities, as the nine digits that the client reads.
int drawEnchant(Dice& dice);

}  // namespace brakkon::sandbox
