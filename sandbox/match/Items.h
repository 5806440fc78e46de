// What an item does: at once, and to the weapon of the turn.
#pragma once

#include "sandbox/match/Shot.h"

namespace brakkon::sandbox {

// The notice of its immediate effect, if it has one.
std::optional<Message> applyItem(Battlefield& field, Tank& user, const Weapon& item);

// The item may be null. The number of shots must be the one that the client's gun barrel waits for.
Loadout loadoutOf(const Tank& tank, const Weapon* item);

}  // namespace brakkon::sandbox
