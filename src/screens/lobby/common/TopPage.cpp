#include "screens/lobby/common/TopPage.h"

#include "panels/TopBar.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "screens/lobby/common/Badge.h"
#include "screens/lobby/common/GNBLayer.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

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

constexpr Millis kRefetchPause = 60s;
constexpr int kChargedByRefill = 0;

}  // namespace

TopPage::TopPage() {
    loadDirectly({"/ui/menu/bg_topbar.spr", "/ui/common/icon_energy.spr", "/ui/common/btn_charge.spr",
                  "/ui/common/icon_coin.spr", "/ui/common/icon_cash.spr", "/ui/menu/btn_menu.spr",
                  "/ui/menu/new_s2.spr", "/ui/menu/btn_event_new.spr"});
    add<SpriteElement>({}, "bg_topbar");
    bar_ = add<TopBar>({});
    addChargeButtons();
    addButton(TopBar::kMenuButton, "btn_menu", {this, &TopPage::openGnb});
    badge_ = add<SpriteElement>(kMenuBadge, "new_s2");

    update();
    platform().loop().every(1s, {this, &TopPage::onTick});
}

TopPage::~TopPage() = default;

void TopPage::addChargeButtons() {
    for (std::size_t i = 0; i < std::size(kChargeButtons); ++i) {
        const auto open = [page = kChargeButtons[i].page] { webInfo().openPage(page); };
        addButton(TopBar::kChargeButtons.at(i), "btn_charge", {this, open})->name = kChargeButtons[i].name;
    }
}

void TopPage::update() {
    bar_->update();
    badge_->visble = badge::hasNewMail() || badge::hasInvitationRewards();
    if (gnbLayer) gnbLayer->drawNewIcon();
}

void TopPage::onTick() {
    bar_->drawCountdown();
    const auto& refill = webInfo().profile().NextEnergySec_Time;
    if (!refill || refill->remainRealTime() > 0 || refetchPause_.isActive()) return;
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
    if (!isSuccess(answer)) refetchPause_ = platform().loop().after(kRefetchPause, {this, [] {}});
    web().Log().CHARGE_ENERGY(kChargedByRefill);
    update();
}

void TopPage::openGnb() {
    if (!gnbLayer) {
        gnbLayer = make<GNBLayer>();
        gnbLayer->closeTouched.connect(this, &TopPage::closeGnb);
        addChild(gnbLayer);
    }
    gnbLayer->slideIn();
}

void TopPage::closeGnb() {
    if (gnbLayer) gnbLayer->slideOut();
}

}  // namespace brakkon
