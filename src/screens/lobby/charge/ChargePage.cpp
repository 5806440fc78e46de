/*
 * Sells one currency per page, chosen by its tab. The constructor gets both price lists, load
 * brings in the sprites and build lays out the columns, each step handing its successor on as a
 * callback. A tap on a price must pass the tap guard; then gems go to GemPayment, which runs on
 * without the page, while coins and energy go out as a BUYGOODS request that onBought answers.
 * After such a purchase the profile is fetched again before the top bar is updated.
 */
#include "screens/lobby/charge/ChargePage.h"

#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "screens/lobby/charge/GemPayment.h"
#include "screens/lobby/common/Refusal.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// Indexed by the value of ChargeTab, so the rows must keep the order of its enumerators. The price
// icon shows what is paid, not what is bought: won for gems, gems for the rest.
constexpr struct Variant {
    const char* icon;
    const char* picture;
    const char* title;
    const char* priceIcon;
} kVariants[] = {
    {"icon_charge_cash", "CASH", "보석 구매", "icon_won"},
    {"icon_charge_coin", "COIN", "코인 구매", "icon_cash_s"},
    {"icon_charge_energy", "ENERGY", "탄 구매", "icon_cash_s"},
};

// Tied to the five charge_img sprites that load names: a sixth column would ask for a picture that
// is not among them.
constexpr int kColumns = 5;
constexpr Millis kTapGuard = 2s;
constexpr int kPurchaseRefused = 5300;
constexpr int kChargedByPurchase = 1;

constexpr Point kTitleIcon{18, 74};
constexpr Point kTitle{60, 92};
constexpr Point kCloseButton{746, 70};
constexpr Point kFirstColumn{14, 126};
constexpr Point kColumnStep{156, 0};
// From a column.
constexpr Point kAmountIcon{9, 212};
constexpr Point kAmount{92, 230};
constexpr Point kPriceButton{20, 268};
constexpr Point kPriceIcon{27, 279};
constexpr Point kPrice{88, 292};

const Variant& variantOf(ChargeTab tab) {
    return kVariants[static_cast<int>(tab)];
}

}  // namespace

ChargePage::ChargePage(ChargeTab tab) : type(tab) {
    // Both lists are named whichever tab is open, each with a flag that is true while the list is
    // still empty.
    fetchInTurn({{Web::GOODSLIST, [] { web().req_GOODSLIST(); }, webInfo().vecWebGoodData.empty()},
                 {Web::RECHARGEINFO, [] { web().req_RECHARGEINFO(); }, webInfo().vecWebChargeData.empty()}},
                {this, &ChargePage::load});
}

void ChargePage::load() {
    loadSprites({"/ui/common/bg_popup_s1.spr", "/ui/charge/icon_charge.spr", "/ui/common/icon_cash_s.spr",
                 "/ui/charge/charge_img1.spr", "/ui/charge/charge_img2.spr", "/ui/charge/charge_img3.spr",
                 "/ui/charge/charge_img4.spr", "/ui/charge/charge_img5.spr", "/ui/charge/icon_won.spr"},
                {this, &ChargePage::build});
}

void ChargePage::build() {
    add<SpriteElement>({}, "bg_popup_s1");
    addTopBar();
    add<SpriteElement>(kTitleIcon, "icon_charge", variantOf(type).icon);
    add<Label>(kTitle, variantOf(type).title, lettering::line(30, Align::Left));
    addButton(kCloseButton, "btn_close", {this, &ChargePage::close})->hasOverLabel = false;
    setChargeData();
    finishLoading();
    // A receipt that the service has not yet judged.
    GemPayment::getInstance().resume();
}

// The handlers capture the list entries by value, since the loop variables are gone by the time of
// a tap.
void ChargePage::setChargeData() {
    if (type == ChargeTab::Cash) {
        for (const auto& product : webInfo().vecWebChargeData) {
            const auto price = addColumn(product->GameBalance, product->RechargeAmount,
                                         {this, [this, product] { buyGems(*product); }});
            // Only these buttons follow the state of the gem payment. A product beyond the last
            // column has no button, and a null must not get into the list that enableGemButtons
            // walks.
            if (price) gemButtons_.push_back(price);
        }
    }
    // Runs for each tab, the gem tab too, where goods filed under it take the columns that the
    // products have left free.
    for (const auto& goods : webInfo().getChargeGoods(static_cast<int>(type))) {
        addColumn(goods->Account, goods->PriceCash, {this, [this, goods] { buyGoods(*goods); }});
    }
}

// Returns the price button, or null without drawing anything once the row is full.
Ref<UIElement> ChargePage::addColumn(int amount, int price, Callback<> onBuy) {
    if (columns_ == kColumns) return nullptr;
    const Variant& variant = variantOf(type);
    // The position uses the count before the increment and the picture's name the count after it:
    // the third column stands at x = 14 + 2 * 156 = 326 and shows charge_img3.
    const Point column = kFirstColumn + kColumnStep * columns_++;
    add<SpriteElement>(column, "charge_img" + std::to_string(columns_), variant.picture);
    add<SpriteElement>(column + kAmountIcon, "icon_charge", variant.icon);
    add<Label>(column + kAmount, "X " + std::to_string(amount),
               lettering::line(18, Align::Center, lettering::kYellow));
    auto button = addButton(column + kPriceButton, "btn_gray_s", std::move(onBuy));
    add<SpriteElement>(column + kPriceIcon, variant.priceIcon);
    add<Label>(column + kPrice, std::to_string(price), lettering::line(19));
    return button;
}

void ChargePage::render() {
    // A payment opens and ends on many roads, some of them with no page at all, so the buttons look at it
    // each frame.
    if (const bool isFree = !GemPayment::getInstance().isOpen(); isFree != areGemButtonsEnabled_)
        enableGemButtons(isFree);
    LobbyPage::render();
}

// Called by render only when the state changes. The flag starts out true, so a page that opens
// during a payment turns its buttons off in its first frame.
void ChargePage::enableGemButtons(bool isEnabled) {
    areGemButtonsEnabled_ = isEnabled;
    for (const auto& button : gemButtons_) {
        button->enable = isEnabled;
        button->setLabel(isEnabled ? "DEFAULT" : "OFF");
    }
}

// A refused tap starts the wait anew as well: of taps at 0, 1.5 and 3 seconds only the first
// passes. The state has to be read before the cancel, and the timer's callback is empty because
// only its being active counts.
bool ChargePage::passesGuard() {
    const bool isCharging = tmDimm.isActive();
    tmDimm.cancel();
    tmDimm = platform().loop().after(kTapGuard, {this, [] {}});
    return !isCharging;
}

// GemPayment locks this page and frees it again, so no lock is set here. If it turns the order
// down, the tap simply has no effect.
void ChargePage::buyGems(const WebChargeData& product) {
    if (!passesGuard()) return;
    GemPayment::getInstance().buy(
        {.buyer = this, .product = product, .amount = paymentAmount(product.RechargeAmount)});
}

void ChargePage::buyGoods(const WebGoodData& goods) {
    if (!passesGuard() || web().isPending(Web::BUYGOODS)) return;
    // Holds until onBought, which lifts it whatever the answer is.
    isLocked = true;
    // The handler takes a copy of the goods, so the answer does not depend on the record behind
    // the reference still being there.
    web().addHandlerOnce(Web::BUYGOODS, this,
                         [this, goods](const JsonValue& answer) { onBought(goods, answer); });
    web().req_BUYGOODS(webInfo().profile().TankId, goods.GoodsIndex);
}

void ChargePage::onBought(const WebGoodData& goods, const JsonValue& answer) {
    isLocked = false;
    if (isSuccess(answer)) {
        // Energy takes a message through CommunicationManager besides the profile request that
        // follows every purchase.
        if (goods.Type == WebInfo::TYPE::ENERGY)
            CommunicationManager::getInstance().send(pkOP_ENERGY_HAS_REQ());
        const std::string name = type == ChargeTab::Coin ? "코인" : "탄";
        MsgBox::open(*this, boughtMessage(name + std::to_string(goods.Account)));
        web().addHandlerOnce(Web::GETGAMEUSER, this, &ChargePage::onProfile);
        web().req_GETGAMEUSER();
    } else if (hasCode(answer, kShortOfGems.code) || hasCode(answer, kPurchaseRefused)) {
        // Both codes offer the way to the gem shop. The page changes only if the box is answered
        // with GO_CHARGE; any other answer leaves the player here.
        const auto charge = [](unsigned flag) {
            if (flag == MsgBox::GO_CHARGE) navigator().openChargePage(ChargeTab::Cash);
        };
        MsgBox::open(*this, errorText(answer), MsgBox::GO_CHARGE, {this, charge});
    } else {
        MsgBox::open(*this, errorText(answer));
    }
}

// Runs once the new profile has come, so the top bar is not updated from the balance before the
// purchase.
void ChargePage::onProfile() {
    if (type == ChargeTab::Coin) {
        web().Log().CHARGE_COIN(kChargedByPurchase);
    } else {
        web().Log().CHARGE_ENERGY(kChargedByPurchase);
    }
    topPage->update();
}

// As long as MyInfo holds a result, closing the shop leads to the result screen and not to the
// main page.
void ChargePage::close() {
    if (const auto result = MyInfo::getInstance().resultInfo) {
        navigator().openResult(result);
    } else {
        webInfo().openPage(WebInfo::MainPage_CD);
    }
}

}  // namespace brakkon
