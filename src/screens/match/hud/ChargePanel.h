// Takes the item bar's place when the energy has run out, and buys a refill with coins.
#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/UILayer.h"

namespace brakkon {

class ChargePanel : public Owner {
public:
    // Adds its elements to the display, hidden.
    explicit ChargePanel(UILayer& hud);

    void show(bool isShown);

private:
    void chargeHandler();

    Ref<SpriteElement> background_;
    Ref<Button> button_;
    Ref<Label> coins_;
    // The button and what is written on it.
    std::vector<Ref<IDisplayObject>> offer_;
};

}  // namespace brakkon
