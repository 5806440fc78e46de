// What a finished match does to the accounts, and how the players are told.
#pragma once

#include "sandbox/match/Match.h"

namespace brakkon::sandbox {

enum class Company { Stranger, Friend, FriendWhoLeft };

// Writes coins, streak and score to the account in that seat, and gives its result message.
Message settleResult(World& world, const Match& match, int seat, Company company);

Message energyMessage(const World& world, const Account& account);

}  // namespace brakkon::sandbox
