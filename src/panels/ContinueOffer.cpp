/*
 * Builds the popup of four priced streaks and turns a touch into a signal. The constructor lays
 * out the background first and then one button per entry of kContinueGoods. It keeps the buttons
 * in buttons_, so that choose() can switch them all off before it emits the choice.
 */
#include "panels/ContinueOffer.h"

#include "engine/SpriteManager.h"
#include "panels/Lettering.h"

namespace brakkon {
namespace {

constexpr std::array kFiles{"/ui/popup/bg_winning_S.spr",        "/ui/game_result/icon_sale.spr",
                            "/ui/game_result/icon_sale_345.spr", "/ui/popup/title_winning_S.spr",
                            "/ui/popup/item_winningstreak.spr",  "/ui/popup/BTN_00_over.spr",
                            "/ui/common/icon_coin_s.spr"};

constexpr Point kFrame{80, 40};
// From the frame.
constexpr Point kTitle{160, 20};
constexpr Point kCloseButton{587, 8};
// Entry i of these arrays belongs to entry i of kContinueGoods and of the badges, so a fifth offer
// would need a fifth column in both.
constexpr std::array<double, 4> kColumns{52, 194, 337, 479};
constexpr std::array<double, 4> kBadgeColumns{114, 252, 388, 527};
constexpr double kBadgeRow = 121;
constexpr double kPictureRow = 138;
constexpr double kButtonRow = 300;
// From an offer's button.
constexpr Point kCoinIcon{16, 11};
constexpr Point kPrice{45, 11};

}  // namespace

ContinueLayer::ContinueLayer(const SaleBadges& badges) {
    add<SpriteElement>({}, "bg_winning_S");
    add<SpriteElement>({}, "icon_sale");
    add<SpriteElement>(kTitle, "title_winning_S");
    for (std::size_t i = 0; i < badges.size(); ++i) {
        add<SpriteElement>({kColumns[i], kPictureRow}, "item_winningstreak",
                           "winning_" + std::to_string(kContinueGoods[i].level));
        add<SpriteElement>({kBadgeColumns[i], kBadgeRow}, "icon_sale_345", std::to_string(badges[i]));
    }
}

ContinueOffer::ContinueOffer(const SaleBadges& badges, int heldStreak) {
    for (const char* file : kFiles) SpriteManager::getInstance().direct(file);
    addDimmer();
    frame_ = add<ContinueLayer>(kFrame, badges);
    // With a held streak of 5, levels 3 and 5 are blocked while 10 and 20 stay on sale. The first
    // button lands at (80 + 52, 40 + 300) = (132, 340).
    for (std::size_t i = 0; i < kContinueGoods.size(); ++i)
        addOffer(kFrame + Point{kColumns[i], kButtonRow}, kContinueGoods[i],
                 kContinueGoods[i].level <= heldStreak);
    buttons_.push_back(
        addButton(kFrame + kCloseButton, "btn_close", {this, [this] { closeTouched.emit(); }}));
    buttons_.back()->hasOverLabel = false;
}

void ContinueOffer::addOffer(Point position, const StreakGoods& goods, bool isHeld) {
    const auto button = addButton(position, "btn_gray_s", {this, [this, goods] { choose(goods); }});
    button->enable = !isHeld;
    buttons_.push_back(button);
    addOn<SpriteElement>(button, kCoinIcon, "icon_coin_s");
    addOn<Label>(button, kPrice, std::to_string(goods.price), lettering::block(17));
    if (isHeld) add<SpriteElement>(position, "BTN_00_over");
}

// The buttons go dead before the signal, so a second touch cannot order another streak while the
// first is being bought. Nothing here revives them: the receiver has to close the popup.
void ContinueOffer::choose(const StreakGoods& goods) {
    for (const auto& button : buttons_) button->enable = false;
    chosen.emit(goods);
}

}  // namespace brakkon
