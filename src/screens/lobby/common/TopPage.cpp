/*
 * Shows the player's balances as the store holds them and redraws them in update(). A timer ticks
 * once a second: it redraws the countdown and, once the refill is due, asks for the energy again,
 * whose answer passes through onEnergyInfo() into update(). The menu layer is made at its first
 * opening and kept, so update() and closeGnb() must allow for there being none.
 */
#include "screens/lobby/common/TopPage.h"

#include "panels/Lettering.h"
#include "panels/TopBar.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "screens/lobby/common/Badge.h"
#include "screens/lobby/common/GNBLayer.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kEnergyCount{285, 18};
constexpr Point kCountdown{285, 37};
constexpr Point kMenuBadge{714, 2};

// In the order of the bar's places for them.
constexpr struct {
    const char* name;
    std::string_view page;
} kChargeButtons[] = {
    {"ueChargeEnergy", WebInfo::ChargePage_Energye_CD},
    {"ueChargeCoin", WebInfo::ChargePage_Coin_CD},
    {"ueChargeCash", WebInfo::ChargePage_Cash_CD},
};

constexpr int kRefillMinutes = 10;
constexpr Millis kRefetchPause = 60s;
constexpr int kChargedByRefill = 0;

// A record without a refill is one whose energy the web service counts as full.
std::string countdownText(const std::optional<RemainTime>& refill) {
    if (!refill) return "MAX";
    // Caps the display: 12 minutes left still reads 10:00.
    if (refill->now().m > kRefillMinutes) return "10:00";
    const auto time = refill->szNow();
    return time.m + ":" + time.s;
}

}  // namespace

TopPage::TopPage() {
    loadDirectly({"/ui/menu/bg_topbar.spr", "/ui/common/icon_energy.spr", "/ui/common/btn_charge.spr",
                  "/ui/common/icon_coin.spr", "/ui/common/icon_cash.spr", "/ui/menu/btn_menu.spr",
                  "/ui/menu/new_s2.spr", "/ui/menu/btn_event_new.spr"});
    add<SpriteElement>({}, "bg_topbar");
    bar_ = add<TopBar>({});
    energy_ = add<Label>(kEnergyCount, "", lettering::line(20, Align::Right));
    countdown_ = add<Label>(kCountdown, "", lettering::line(14, Align::Right, lettering::kYellow));
    addChargeButtons();
    addButton(TopBar::kMenuButton, "btn_menu", {this, &TopPage::openGnb});
    badge_ = add<SpriteElement>(kMenuBadge, "new_s2");

    // The labels were made empty; this fills them before the first tick.
    update();
    platform().loop().every(1s, {this, &TopPage::onTick});
}

// Defined here, where GNBLayer and TopBar, only declared in the header, are complete types.
TopPage::~TopPage() = default;

void TopPage::addChargeButtons() {
    for (std::size_t i = 0; i < std::size(kChargeButtons); ++i) {
        const auto open = [page = kChargeButtons[i].page] { webInfo().openPage(page); };
        // at() throws if the table outgrows the bar's places.
        addButton(TopBar::kChargeButtons.at(i), "btn_charge", {this, open})->name = kChargeButtons[i].name;
    }
}

void TopPage::update() {
    const WebGameUserData& profile = webInfo().profile();
    bar_->showEnergyIcons(profile.HasEnergy);
    energy_->setText(std::to_string(profile.HasEnergy));
    bar_->showBalances();
    drawCountdown();
    badge_->visble = badge::hasNewMail() || badge::hasInvitationRewards();
    if (gnbLayer) gnbLayer->drawNewIcon();
}

void TopPage::drawCountdown() {
    countdown_->setText(countdownText(webInfo().profile().NextEnergySec_Time));
}

void TopPage::onTick() {
    drawCountdown();
    const auto& refill = webInfo().profile().NextEnergySec_Time;
    // Without a refill there is nothing to wait for. After an error answer the refill may still be
    // due, and without the pause the next tick would ask again.
    if (!refill || refill->remainRealTime() > 0 || refetchPause_.isActive()) return;
    // A waiting handler means that a request is under way, whether a tick or an outside caller
    // sent it, so a slow answer does not bring another request with each tick.
    if (!web().hasHandler(Web::ENERGYINFO, this, &TopPage::onEnergyInfo)) request_ENERGYINFO();
}

void TopPage::request_GETGAMEUSER() {
    web().addHandlerOnce(Web::GETGAMEUSER, this, &TopPage::update);
    web().req_GETGAMEUSER();
}

void TopPage::request_ENERGYINFO() {
    web().addHandlerOnce(Web::ENERGYINFO, this, &TopPage::onEnergyInfo);
    web().req_ENERGYINFO();
}

void TopPage::onEnergyInfo(const JsonValue& answer) {
    // The callback is empty because only the handle counts: onTick() asks whether it is active.
    if (!isSuccess(answer)) refetchPause_ = platform().loop().after(kRefetchPause, {this, [] {}});
    web().Log().CHARGE_ENERGY(kChargedByRefill);
    update();
}

void TopPage::openGnb() {
    if (!gnbLayer) {
        gnbLayer = make<GNBLayer>();
        // Connected once, on creation, since later openings reuse the layer.
        gnbLayer->closeTouched.connect(this, &TopPage::closeGnb);
        addChild(gnbLayer);
    }
    gnbLayer->slideIn();
}

void TopPage::closeGnb() {
    if (gnbLayer) gnbLayer->slideOut();
}

}  // namespace brakkon
