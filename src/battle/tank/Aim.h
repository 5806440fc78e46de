// A released drag. As with a slingshot, the shell flies the opposite way.
#pragma once

#include "engine/ZoGlobals.h"

namespace brakkon {

struct Aim {
    double dragDegrees() const { return angle * 180 / ZoGlobals::GAME_PI; }
    // 0 is to the right and 90 straight up.
    double shotDegrees() const { return 180 - dragDegrees(); }

    // The drag's direction on the screen, in radians.
    double angle = 0;
    // The gauge's fill, from 0 to 1.
    double value = 0;
};

}  // namespace brakkon
