// The messages that describe the battlefield as a whole.
#pragma once

#include "sandbox/game/Message.h"
#include "sandbox/match/Battlefield.h"

namespace brakkon::sandbox {

// The client shows the energy as "n/10" and has the price in its message catalogue.
constexpr int kItemEnergy = 10;
constexpr int kChargePrice = 2000;

// Each player has one of their own: the client keeps one cost for an item, that of its last mention.
Message gameStartMessage(const Battlefield& field, int seat);
Message turnStartMessage(const Battlefield& field, int turn, int secondsToFever);
Message movedMessage(const Tank& tank);
// Who has been destroyed or has fallen since the tanks were as in `before`.
std::vector<Message> casualtyMessages(const std::vector<Tank>& before, const std::vector<Tank>& after);

}  // namespace brakkon::sandbox
