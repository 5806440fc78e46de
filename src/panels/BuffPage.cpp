#include "panels/BuffPage.h"

#include <algorithm>
#include <array>

#include "data/MyInfo.h"
#include "engine/Button.h"
#include "engine/SpriteManager.h"
#include "net/CommunicationManager.h"
#include "panels/BuffLayer.h"
#include "panels/Lettering.h"
#include "ui/Navigator.h"
#include "web/WebInfo.h"

namespace brakkon {

struct BuffPage::Place {
    int goodsIndex;
    Point button;
    const char* frameSprite;
    Point frame;
};

namespace {

constexpr std::array kFiles{"/ui/tankchange/btn_coin.spr", "/ui/tankchange/line_1.spr",
                            "/ui/tankchange/line_2.spr", "/ui/common/icon_coin_s.spr",
                            "/ui/game/btn_startgame.spr"};

// For a buff that the goods list lacks.
constexpr int kDefaultPrice = 600;

constexpr Point kBackground{0, -32};
// From the background.
constexpr Point kStartButton{483, 370};
constexpr Point kCloseButton{750, 71};
// From a toggle's button.
constexpr Point kCoinIcon{20, 6};
constexpr Point kPrice{76, 19};
constexpr Point kDropCaption{62, 19};

}  // namespace

BuffPage::BuffPage() : myCoin_(webInfo().profile().GameMoney) {
    static constexpr std::array<Place, 8> kPlaces{{{60, {233, 189}, "line_1", {217, 120}},
                                                   {61, {417, 189}, "line_1", {401, 120}},
                                                   {64, {601, 189}, "line_1", {585, 120}},
                                                   {62, {233, 311}, "line_1", {217, 242}},
                                                   {63, {417, 311}, "line_1", {401, 242}},
                                                   {65, {601, 311}, "line_1", {585, 242}},
                                                   {66, {125, 419}, "line_2", {32, 375}},
                                                   {70, {351, 419}, "line_2", {258, 375}}}};

    for (const char* file : kFiles) SpriteManager::getInstance().direct(file);
    addDimmer();
    const auto background = add<BuffLayer>(kBackground);
    for (const Place& place : kPlaces) addToggle(background, place);
    addButton(kBackground + kStartButton, "btn_startgame", {this, &BuffPage::start});
    addButton(kBackground + kCloseButton, "btn_close", {this, &BuffPage::close})->hasOverLabel = false;
    restoreChoice();
}

void BuffPage::addToggle(const Ref<DisplayGroup>& frame, const Place& place) {
    const std::size_t index = toggles_.size();
    const auto goods = webInfo().getWebGoodDataByGoodsIndex(place.goodsIndex);
    const Toggle& toggle =
        toggles_.emplace_back(Toggle{.goodsIndex = place.goodsIndex,
                                     .price = goods ? goods->PriceCoin : kDefaultPrice,
                                     .isListed = goods != nullptr,
                                     .button = addOn<Button>(frame, place.button, "btn_coin", "DEFAULT",
                                                             "coinBtn" + std::to_string(index)),
                                     .priceTag = addOn<DisplayGroup>(frame, place.button),
                                     .mark = addOn<DisplayGroup>(frame, {})});

    toggle.priceTag->add<SpriteElement>(kCoinIcon, "icon_coin_s");
    toggle.priceTag->add<Label>(kPrice, std::to_string(toggle.price), lettering::line(20));
    toggle.mark->add<SpriteElement>(place.frame, place.frameSprite);
    toggle.mark->add<Label>(place.button + kDropCaption, "선택해제", lettering::line(20));

    // "OVER" is the look of a buff that is too dear.
    toggle.button->hasOverLabel = false;
    toggle.button->touchEnd.connect(this, [this, index] {
        const Toggle& touched = toggles_[index];
        touched.mark->visble = !touched.isChosen();
        refresh(Budget::AllPrices);
        // Whatever the budget gave it: the player may take back what was just done.
        touched.button->enable = true;
        touched.button->setLabel("DEFAULT");
    });
}

void BuffPage::restoreChoice() {
    std::vector<int>& stored = MyInfo::getInstance().buffArray;
    for (const Toggle& toggle : toggles_)
        toggle.mark->visble = std::ranges::count(stored, toggle.goodsIndex) > 0;
    if (priceSum() > myCoin_) {
        // Dropped, since the coins no longer reach. A buff that they cannot pay for would only be refused,
        // but that holds only for the prices that the goods list gives: without the list (no shop page has
        // loaded it since the start) every buff stands at the fallback, which may be dearer than the real
        // one.
        stored.clear();
        for (const Toggle& toggle : toggles_) toggle.mark->visble = false;
        return refresh(Budget::ListedPrices);
    }
    // With nothing chosen, every buff is on offer until the first touch, whatever the coins.
    const bool isAnyChosen = std::ranges::any_of(toggles_, &Toggle::isChosen);
    refresh(isAnyChosen ? Budget::AllPrices : Budget::None);
}

void BuffPage::refresh(Budget budget) {
    const int spent = priceSum();
    for (const Toggle& toggle : toggles_) {
        const bool isJudged =
            budget == Budget::AllPrices || (budget == Budget::ListedPrices && toggle.isListed);
        toggle.priceTag->visble = !toggle.isChosen();
        toggle.button->enable = toggle.isChosen() || !isJudged || spent + toggle.price <= myCoin_;
        toggle.button->setLabel(toggle.button->enable ? "DEFAULT" : "OVER");
    }
}

int BuffPage::priceSum() const {
    int sum = 0;
    for (const Toggle& toggle : toggles_) sum += toggle.isChosen() ? toggle.price : 0;
    return sum;
}

void BuffPage::close() {
    dispose();
    closed.emit();
}

void BuffPage::start() {
    const CommunicationManager& link = CommunicationManager::getInstance();
    // A room exists from the join until it is refused, so this is a second touch.
    if (link.wrs) return;

    std::vector<int>& stored = MyInfo::getInstance().buffArray;
    stored.clear();
    for (const Toggle& toggle : toggles_) {
        if (toggle.isChosen()) stored.push_back(toggle.goodsIndex);
    }
    if (!link.isConnected()) return offline.emit();
    sv.isLoading = true;
    navigator().openWaitingRoom();
}

}  // namespace brakkon
