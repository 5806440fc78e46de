/*
 * Offers a refill of energy for coins, with elements that are added straight to the HUD. show()
 * decides from the current balance what is visible, dimmed and touchable, and chargeHandler()
 * sends the request. The refill itself is not applied here.
 */
#include "screens/match/hud/ChargePanel.h"

#include "base/Numbers.h"
#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "engine/SoundManager.h"
#include "net/CommunicationManager.h"
#include "net/Requests.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kPanel{7, 397};
constexpr Point kButton{114, 416};
constexpr Point kCoins{111, 438};
constexpr Point kCaption{132, 428};
constexpr Point kPriceIcon{230, 428};
constexpr Point kPrice{265, 428};
// Narrowed, so that six digits fit the panel and the caption ends before the icon.
constexpr LabelStyle kCoinsStyle{
    .color = 0xFFFFFF, .size = 30, .scaleX = 0.75, .align = Align::Right, .outline = {5}};
constexpr LabelStyle kCaptionStyle{.color = 0xFFFFFF, .size = 20, .scaleX = 0.85, .outline = {6}};
constexpr LabelStyle kPriceStyle{.color = 0xFFFFFF, .size = 22, .outline = {6}};

// The text of this message is the smallest balance that allows a charge, written as a number.
constexpr int kLeastCoinsMessage = 30014;
constexpr double kDimmed = 0.4;

}  // namespace

// The button is also the first part of the offer, so it is shown and dimmed together with its
// caption and price.
ChargePanel::ChargePanel(UILayer& hud)
    : background_(hud.add<SpriteElement>(kPanel, "charge_bg")),
      button_(hud.add<Button>(kButton, "btn_gray")),
      coins_(hud.add<Label>(kCoins, "", kCoinsStyle)),
      offer_{button_, hud.add<Label>(kCaption, "특수무기충전", kCaptionStyle),
             hud.add<SpriteElement>(kPriceIcon, "icon_coin_g"),
             hud.add<Label>(kPrice, std::to_string(MyInfo::getInstance().chargeCoin), kPriceStyle)} {
    button_->touchEnd.connect(this, &ChargePanel::chargeHandler);
    show(false);
}

// Reads the balance anew on every call, so a changed balance must be stored before calling it. If
// the least is 500 and the player has 320, the offer is shown at 0.4 opacity with the button off,
// while the balance itself stays fully visible.
void ChargePanel::show(bool isShown) {
    const int coins = webInfo().profile().GameMoney;
    const bool canPay = coins >= parseInt32(MessageList::getInstance().getMessage(kLeastCoinsMessage));
    coins_->setText(groupDigits(coins));
    background_->visble = coins_->visble = isShown;
    // Set apart from visibility, so that a hidden or unaffordable offer cannot be touched.
    button_->enable = isShown && canPay;
    for (const auto& part : offer_) {
        part->visble = isShown;
        part->alpha = canPay ? 1 : kDimmed;
    }
}

// The button stays off afterwards, so that a charge is never bought twice.
void ChargePanel::chargeHandler() {
    // The exchange reads the old state and switches the button off in one step, so a second touch
    // returns here. A later show(true) can switch it on again.
    if (!std::exchange(button_->enable, false)) return;
    SoundManager::getInstance().play(SoundManager::kButtonSound);
    CommunicationManager::getInstance().send(pkGAME_CHARGE_GAMEENERGY_REQ());
}

}  // namespace brakkon
