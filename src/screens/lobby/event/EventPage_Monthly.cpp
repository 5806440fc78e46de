/*
 * Asks the service for the month's offer, lays out a card for each of the first two products and
 * sells one of them through GemPayment. The handler is registered before the request goes out, and
 * its answer either builds the page or disposes of it. The first card asks for confirmation, the
 * second buys at once. A purchase that has started keeps the buttons off until GemPayment reports
 * back: credited closes the page, not bought turns them on again.
 */
#include "screens/lobby/event/EventPage_Monthly.h"

#include "screens/lobby/charge/GemPayment.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// onOffer() takes this code as an ordinary end: the page goes without an error message.
constexpr int kEventOver = -302;
constexpr const char* kQuestion =
    "해당 상품을 구매하시면 더 큰 혜택의\nBonus2 상품을 구매하실 수 없습니다.\n"
    "정말 Bonus1 상품을 구매하시겠습니까?";

constexpr Point kFrame{100, 48};
constexpr Point kCloseButton{672, 38};
constexpr Point kTitle{400, 56};
constexpr Point kCaption{400, 420};

// The prices are part of the picture, and so is what the messenger is told was paid: these two texts,
// whatever price the service names for the month. They are what paymentAmount() gives for 5,500 and 55,000.
constexpr struct {
    // An entry's index is also the index in eventItems and buyButtons_, so the order of the
    // service's list decides which product is sold as BONUS1.
    const char* label;
    Point card;
    const char* amount;
} kProducts[] = {{"BONUS1", {130, 100}, "6050.000000000001"}, {"BONUS2", {408, 100}, "60500.00000000001"}};
constexpr Point kButtonOnCard{41, 244};

}  // namespace

EventPage_Monthly::EventPage_Monthly() {
    loadDirectly({"/ui/common/dimm.spr", "/ui/popup/popup_event_bg.spr", "/ui/event/month_popup_title.spr",
                  "/ui/event/month_popup_c.spr", "/ui/event/btn_event_buy.spr",
                  "/ui/event/month_popup_txt.spr"});
    web().addHandlerOnce(Web::EVENTRECHARGE, this, &EventPage_Monthly::onOffer);
    web().req_EVENTRECHARGE();
    GemPayment::getInstance().keepUnwritten();
}

void EventPage_Monthly::onOffer(const JsonValue& answer) {
    if (isSuccess(answer)) {
        readList(answer["itemlist"], eventItems);
    } else if (!hasCode(answer, kEventOver) && webInfo().currentPage) {
        MsgBox::open(*webInfo().currentPage, errorText(answer));
    }
    // A failed answer never fills the list, so failure and an empty offer both end here.
    eventItems.empty() ? dispose() : build();
}

void EventPage_Monthly::build() {
    addDimmer();
    add<SpriteElement>(kFrame, "popup_event_bg");
    add<SpriteElement>(kTitle, "month_popup_title");
    add<SpriteElement>(kCaption, "month_popup_txt");
    addButton(kCloseButton, "btn_close", {this, [this] { dispose(); }})->hasOverLabel = false;
    // The smaller count is the limit: one item gives only the BONUS1 card, three items still give
    // two.
    for (std::size_t i = 0; i < std::min(eventItems.size(), std::size(kProducts)); ++i) {
        add<SpriteElement>(kProducts[i].card, "month_popup_c", kProducts[i].label);
        buyButtons_.push_back(
            addButton(kProducts[i].card + kButtonOnCard, "btn_event_buy", {this, [this, i] { choose(i); }}));
    }
}

void EventPage_Monthly::choose(std::size_t index) {
    if (index != 0) return buy(index);
    const auto onAnswer = [this](unsigned flag) {
        if (flag == MsgBox::OK) buy(0);
    };
    MsgBox::open(page(), kQuestion, MsgBox::OK | MsgBox::CANCEL, {this, onAnswer});
}

void EventPage_Monthly::buy(std::size_t index) {
    // Either pack's receipt uses up the month's offer; whatever the list holds after the two is no pack.
    std::vector<std::string> packs;
    for (std::size_t i = 0; i < buyButtons_.size(); ++i) packs.push_back(eventItems[i]->PGProductCode);
    const bool hasStarted = GemPayment::getInstance().buy({
        .buyer = this,
        .product = *eventItems[index],
        .amount = kProducts[index].amount,
        .alike = std::move(packs),
        .onCredited = {this, [this] { dispose(); }},
        .onNotBought = {this, [this] { enableButtons(true); }},
    });
    // If buy() returns false, no purchase is under way and the buttons stay usable.
    enableButtons(!hasStarted);
}

void EventPage_Monthly::enableButtons(bool isEnabled) {
    for (const auto& button : buyButtons_) {
        button->enable = isEnabled;
        button->setLabel(isEnabled ? "DEFAULT" : "OFF");
    }
}

void EventPage_Monthly::onDispose() {
    // Emitted here so that listeners hear of each way out: the close button, a credited purchase
    // or an offer without products.
    CLOSEPAGE.emit();
    UILayer_Bytolbar::onDispose();
}

}  // namespace brakkon
