// The two read-outs that the match and the lesson share: the energy's pips and the wind.
#pragma once

#include "engine/Label.h"
#include "engine/SpriteElement.h"
#include "engine/UILayer.h"

namespace brakkon {

// A pip for each unit of energy.
class EnergyPoint : public SpriteElement {
public:
    EnergyPoint() : SpriteElement("sw_energy") {}

    void render(VexelView& view) override;

    int value = 0;
};

class WindDisplay : public UILayer {
public:
    WindDisplay();

    // In tenths of the figure that is shown; above 0 it blows to the right.
    void setWind(int wind);

private:
    Ref<SpriteElement> spWind_;
    Ref<Label> lbWind_;
    Ref<SpriteElement> spWindArrow_;
};

}  // namespace brakkon
