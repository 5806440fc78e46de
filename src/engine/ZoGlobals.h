// What the whole game reads: the view, and the two constants of aiming.
#pragma once

namespace brakkon {

class VexelView;

struct ZoGlobals {
    // Twelve decimals, as the server has it; with more, flight paths would differ.
    static constexpr double GAME_PI = 3.141592653589;
    // The power of a shot at full drag.
    static constexpr int POWER = 130;

    // The view sets it for as long as it exists.
    static inline VexelView* sv = nullptr;
};

}  // namespace brakkon
