// What the bar across the top of the lobby's pages and of the result screen share: the places of the energy
// icons and of the buttons, the icons themselves, and the coin and gem amounts from the lobby store's
// profile. Each holder adds its own buttons at the places given here, and its own rule for the energy.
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

    // An icon for each unit of energy up to five, from the left.
    void showEnergyIcons(int units);
    int energyIcons() const { return shownIcons_; }
    void showBalances();

private:
    std::vector<Ref<SpriteElement>> energyIcons_;
    int shownIcons_ = 0;
    Ref<Label> coins_;
    Ref<Label> gems_;
};

}  // namespace brakkon
