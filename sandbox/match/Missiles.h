// What each kind of missile does where it lands. The client animates each kind in its own way and waits for
// the notices that belong to it.
#pragma once

#include "sandbox/match/Shot.h"

namespace brakkon::sandbox {

// A kind without a behaviour of its own simply explodes.
void land(Shot& shot, int sequence, const Flight& flight);

// The point where a missile turns into something else.
inline Explosion markAt(int sequence, Spot spot) {
    return {sequence, {spot}, Explosion::Mark};
}

}  // namespace brakkon::sandbox
