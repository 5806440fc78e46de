/*
 * Places the energy icons and two right-aligned amounts once, in the constructor, and later
 * changes their visibility and text without building them again.
 */
#include "panels/TopBar.h"

#include <algorithm>

#include "panels/Lettering.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr int kMostEnergyIcons = 5;
constexpr Point kFirstEnergyIcon{18, 3};
// Icon i stands at x = 18 + 44 * i, so the fifth is at 194.
constexpr Point kEnergyIconStep{44, 0};
constexpr Point kCoinIcon{342, 7};
constexpr Point kCoins{505, 26};
constexpr Point kGemIcon{558, 7};
constexpr Point kGems{665, 26};

}  // namespace

TopBar::TopBar() {
    for (int i = 0; i < kMostEnergyIcons; ++i) {
        energyIcons_.push_back(add<SpriteElement>(kFirstEnergyIcon + kEnergyIconStep * i, "icon_energy"));
    }
    add<SpriteElement>(kCoinIcon, "icon_coin");
    coins_ = add<Label>(kCoins, "", lettering::line(21, Align::Right));
    add<SpriteElement>(kGemIcon, "icon_cash");
    gems_ = add<Label>(kGems, "", lettering::line(21, Align::Right));
    showEnergyIcons(0);
    showBalances();
}

void TopBar::showEnergyIcons(int units) {
    // Seven units light five icons, and energyIcons() then answers 5; a negative count lights
    // none.
    shownIcons_ = std::clamp(units, 0, kMostEnergyIcons);
    int unit = 0;
    for (const auto& icon : energyIcons_) icon->visble = ++unit <= shownIcons_;
}

void TopBar::showBalances() {
    const WebGameUserData& profile = webInfo().profile();
    // The labels keep this text until the next call, even when the profile changes.
    coins_->setText(profile.szGameMoney());
    gems_->setText(profile.szCash());
}

}  // namespace brakkon
