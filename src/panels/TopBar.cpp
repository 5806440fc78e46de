#include "panels/TopBar.h"

#include <algorithm>

#include "panels/Lettering.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// Refills stop here, and an icon stands for each unit up to it.
constexpr int kFullEnergy = 5;
constexpr Point kFirstEnergyIcon{18, 3};
constexpr Point kEnergyIconStep{44, 0};
constexpr Point kEnergyCount{285, 18};
constexpr Point kCountdown{285, 37};
constexpr Point kCoinIcon{342, 7};
constexpr Point kCoins{505, 26};
constexpr Point kGemIcon{558, 7};
constexpr Point kGems{665, 26};

constexpr int kRefillMinutes = 10;

std::string countdownText(const WebGameUserData& profile) {
    const std::optional<RemainTime>& refill = profile.NextEnergySec_Time;
    // Energy spent in a match starts a refill that the profile, fetched before, does not know of.
    if (!refill) return profile.HasEnergy < kFullEnergy ? "" : "MAX";
    if (refill->now().m > kRefillMinutes) return "10:00";
    const auto time = refill->szNow();
    return time.m + ":" + time.s;
}

}  // namespace

TopBar::TopBar() {
    for (int i = 0; i < kFullEnergy; ++i) {
        energyIcons_.push_back(add<SpriteElement>(kFirstEnergyIcon + kEnergyIconStep * i, "icon_energy"));
    }
    energy_ = add<Label>(kEnergyCount, "", lettering::line(20, Align::Right));
    countdown_ = add<Label>(kCountdown, "", lettering::line(14, Align::Right, lettering::kYellow));
    add<SpriteElement>(kCoinIcon, "icon_coin");
    coins_ = add<Label>(kCoins, "", lettering::line(21, Align::Right));
    add<SpriteElement>(kGemIcon, "icon_cash");
    gems_ = add<Label>(kGems, "", lettering::line(21, Align::Right));
    update();
}

void TopBar::update(int leastIcons) {
    const WebGameUserData& profile = webInfo().profile();
    const int icons = std::max(profile.HasEnergy, leastIcons);
    int unit = 0;
    for (const auto& icon : energyIcons_) icon->visble = ++unit <= icons;
    energy_->setText(std::to_string(profile.HasEnergy));
    coins_->setText(profile.szGameMoney());
    gems_->setText(profile.szCash());
    drawCountdown();
}

void TopBar::drawCountdown() {
    countdown_->setText(countdownText(webInfo().profile()));
}

}  // namespace brakkon
