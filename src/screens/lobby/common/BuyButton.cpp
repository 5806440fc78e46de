/*
 * Lays out a caption, a currency icon and a price over one button. Each call of show sets the
 * price and centres icon and price anew, so prices of any length stay in the middle.
 */
#include "screens/lobby/common/BuyButton.h"

#include "panels/Lettering.h"

namespace brakkon {
namespace {

constexpr Point kCaption{108, 23};
// The middle of the icon and the price together.
constexpr Point kPriceLine{108, 56};
constexpr Point kIcon{0, -18};
constexpr Point kPrice{38, 0};

}  // namespace

BuyButton::BuyButton(std::string_view caption, Callback<> onTouchEnd) {
    button_ = addButton({}, "btn_buy", std::move(onTouchEnd));
    add<Label>(kCaption, caption, lettering::line(25));
    currency_ = add<SpriteElement>({}, "icon_charge");
    price_ = add<Label>({}, "", lettering::line(25, Align::Left));
    hide();
}

void BuyButton::show(Currency currency, std::string_view price) {
    setVisible(true);
    button_->enable = true;
    currency_->setLabel(currency == Currency::Gems ? "icon_charge_cash" : "icon_charge_coin");
    price_->setText(price);
    // The text must be set first, as its width counts here. A price 62 wide gives 108 - (38 + 62)
    // / 2 = 58: the icon starts at 58, the price runs from 96 to 158, and the middle is 108.
    const Point start = kPriceLine - Point{(kPrice.x + price_->width()) / 2, 0};
    currency_->moveTo(start + kIcon);
    price_->moveTo(start + kPrice);
}

void BuyButton::hide() {
    setVisible(false);
    // Turned off as well as hidden; show undoes both.
    button_->enable = false;
}

}  // namespace brakkon
