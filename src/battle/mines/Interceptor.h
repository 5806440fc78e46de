// Marks where the server has placed an interceptor. It unfolds, and stays until the match ends.
#pragma once

#include "battle/GameObject.h"

namespace brakkon {

class Interceptor : public GameObject {
public:
    explicit Interceptor(Point at) : GameObject("Interceptor", "Start") {
        position = at;
        awaitFrameEvent("End", this, [this] { setLabel("Normal"); });
    }
};

}  // namespace brakkon
