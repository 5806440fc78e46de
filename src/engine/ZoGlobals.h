// What the whole game reads: the view, and the two constants of aiming.
#pragma once

#include "base/WeakRef.h"

namespace brakkon {

class VexelView;

struct ZoGlobals {
    // Twelve decimals, as the server has it; with more, flight paths would differ.
    static constexpr double GAME_PI = 3.141592653589;
    // The power of a shot at full drag.
    static constexpr int POWER = 130;

    // The view sets it; it reads as null once the view has left the game.
    static inline WeakRef<VexelView> sv;
};

}  // namespace brakkon
