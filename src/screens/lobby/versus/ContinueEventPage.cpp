/*
 * Runs the win-streak offer from the choice of goods to the result. buy() locks the popup and
 * hands the goods to StreakPurchase, whose finished signal leads to showResult(). Closing the
 * result dialog closes the offer too, and the owner then hears of it through closed.
 */
#include "screens/lobby/versus/ContinueEventPage.h"

#include "data/MyInfo.h"
#include "panels/BuyResultLayer.h"
#include "panels/Lettering.h"
#include "panels/StreakPurchase.h"
#include "screens/lobby/common/Sprites.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr SaleBadges kBadges{65, 65, 70, 75};

// From the frame.
constexpr Point kStreakMark{476, -2};
constexpr Point kStreak{505, 50};
constexpr Point kCheckBox{497, 365};

}  // namespace

int currentStreak() {
    return web().GameResultFlag == "lose" ? 0 : MyInfo::getInstance().winContinuity;
}

ContinueEventPage::ContinueEventPage(bool hasCheckBox) : ContinueOffer(kBadges, currentStreak()) {
    loadDirectly({"/ui/game_result/btn_check.spr", "/ui/game_result/icon_now_V.spr"});
    addOn<SpriteElement>(frame(), kStreakMark, "icon_now_V");
    addOn<Label>(frame(), kStreak, std::to_string(currentStreak()), lettering::block(39, Align::Center));
    btn_check = addOn<ToggleButton>(frame(), kCheckBox, "btn_check");
    // The box is made even when it is hidden, because close() reads its state in either case.
    btn_check->visble = btn_check->enable = hasCheckBox;

    chosen.connect(this, &ContinueEventPage::buy);
    closeTouched.connect(this, &ContinueEventPage::close);
}

void ContinueEventPage::buy(const StreakGoods& goods) {
    // Too few coins lead to the charge page before anything is locked or connected.
    if (!StreakPurchase::canAfford(goods)) return navigator().openChargePage(ChargeTab::Coin);
    isLocked = true;
    StreakPurchase& purchase = StreakPurchase::getInstance();
    // Connected before buy() so that even an immediate outcome is heard, and for one outcome only,
    // so a later purchase does not call this popup again.
    purchase.finished.connectOnce(this, &ContinueEventPage::showResult);
    purchase.buy(this, goods);
}

void ContinueEventPage::showResult(const StreakOutcome& outcome) {
    isLocked = false;
    add<BuyResultDialog>({}, outcome)->closed.connect(this, &ContinueEventPage::close);
}

void ContinueEventPage::close() {
    dispose();
    closed.emit(btn_check->isToggle);
}

}  // namespace brakkon
