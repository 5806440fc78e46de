// What each kind of missile does where it lands, and what an item does to the turn's weapon. The client
// animates each kind in its own way and waits for the notices that belong to it.
#pragma once

#include "sandbox/match/Shot.h"

namespace brakkon::sandbox {

using Landing = void (*)(Shot& shot, int sequence, Spot impact);

// A kind without a behaviour of its own simply explodes.
Landing landingOf(const Weapon& weapon);

// The item may be null. The number of shots must be the one that the client's gun barrel waits for.
Loadout loadoutOf(const Tank& tank, const Weapon* item);

}  // namespace brakkon::sandbox
