// The bar across the top of the lobby's pages, which the result screen shows too: the energy with its count
// and the time to its next refill, the coins and the gems, all from the lobby store's profile. Its holder
// adds the buttons, at the places given here, and calls drawCountdown() every second.
#pragma once

#include <array>
#include <vector>

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class TopBar final : public DisplayGroup {
public:
    // Beside the energy, the coins and the gems.
    static constexpr std::array<Point, 3> kChargeButtons{{{290, 8}, {510, 8}, {670, 8}}};
    static constexpr Point kMenuButton{718, 5};

    TopBar();

    // Draws an icon for each unit of energy up to five, and at least `leastIcons`.
    void update(int leastIcons = 0);
    void drawCountdown();

private:
    std::vector<Ref<SpriteElement>> energyIcons_;
    Ref<Label> energy_;
    Ref<Label> countdown_;
    Ref<Label> coins_;
    Ref<Label> gems_;
};

}  // namespace brakkon
