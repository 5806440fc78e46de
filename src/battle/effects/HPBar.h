// The hit-point bar under a tank.
#pragma once

#include "battle/hud/GameUIObject.h"

namespace brakkon {

class HPBar : public GameUIObject {
public:
    explicit HPBar(bool isMine) : GameUIObject("hpbar"), barLabel_(isMine ? "BAR" : "BAR2") {}

    void render(VexelView& view) override;

    // The share that is left.
    double value = 1;

private:
    const char* barLabel_;
};

}  // namespace brakkon
