// The way down of a bomb or a beam, a step a frame. It only times the explosion: the crater stands where the
// server says.
#pragma once

#include "base/Geometry.h"

namespace brakkon {

class Tank;

struct Descent {
    enum class Outcome { Falling, Contact, BelowMap };

    // On contact, `position` is on top of the ground or of the tank that it has met. It passes the shooter.
    Outcome advance(const Tank& shooter);

    Point position;
    Point step;
    // Whether the edge of a tank's box is a contact too.
    bool touchesEdges = false;
};

}  // namespace brakkon
