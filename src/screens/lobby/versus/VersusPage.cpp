/*
 * Puts together the page for readying a tank and keeps it in step with upgrades and streak
 * purchases. build() runs once the sprites, tanks and prices are there, and showTab() then
 * recreates the slots, card and upgrade panels for the chosen tank. Upgrades and the closing of
 * the offer come back through signals and end in update(), which redraws from the stored rows. The
 * streak offer opens by itself unless the saved options hold today's mark.
 */
#include "screens/lobby/versus/VersusPage.h"

#include <fmt/format.h>

#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "data/TankInfoList.h"
#include "panels/BuffPage.h"
#include "panels/Lettering.h"
#include "panels/StreakPurchase.h"
#include "platform/Platform.h"
#include "screens/lobby/upgrade/ItemPopup.h"
#include "screens/lobby/versus/ContinueEventPage.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kSlots{15, 296};
constexpr Point kCard{396, 182};
constexpr Point kAttackPanel{572, 246};
constexpr Point kHpPanel{572, 301};

constexpr Point kMainTab{397, 81};
constexpr Point kSupportTab{539, 81};
constexpr Point kTabLock{653, 79};
constexpr Point kAdvice{590, 148};
constexpr Point kDottedLine{400, 169};
constexpr Point kStreakText{692, 198};
constexpr Point kStreakNumber{689, 198};
constexpr Point kUpgradeTitle{572, 230};
constexpr Point kUpgradeLine{572, 242};

constexpr Point kStartButton{396, 373};
constexpr Point kOfferButton{676, 383};
constexpr Point kCloseButton{750, 70};

// Numbers are joined without padding and the month is lowered by one, so year 2024, month 3, day 5
// gives "202425". The saved options hold this form, so a changed format would no longer match a
// mark already stored.
std::string today() {
    const DateTime now = platform().clock().localTime();
    return fmt::format("{}{}{}", now.year, now.month - 1, now.day);
}

}  // namespace

VersusPage::VersusPage() {
    loadSprites({"/ui/common/bg_popup_s1.spr", "/ui/game/versus_bg.spr", "/ui/tankchange/line02.spr",
                 "/ui/game/btn_startgame.spr", "/ui/game/line_dot.spr", "/ui/game/tab_tank_1.spr",
                 "/ui/game/tab_tank_2.spr", "/ui/game/icon_lock.spr", "/ui/game/BTN_Vic_S.spr"},
                {this, [this] {
                     fetchTanksAndPrices({this, &VersusPage::build});
                 }});
}

void VersusPage::build() {
    // Set before isOfferPutAway() is asked below: an empty string would be found in any saved
    // mark, and the offer would count as put away.
    today_ = today();
    if (MyInfo::getInstance().friendwid == 0)
        support_ = webInfo().getWebTankData(webInfo().profile().SubTankId);

    add<SpriteElement>({}, "bg_popup_s1");
    add<SpriteElement>({}, "versus_bg");
    addTopBar();
    addTabs();
    add<Label>(kAdvice, "레벨업을 통해서 더욱 강력한 특수무기를 장착하세요.", lettering::line(16));
    add<SpriteElement>(kDottedLine, "line_dot");
    add<Label>(kStreakText, "현재    연승!", lettering::line(20));
    streak_ = add<Label>(kStreakNumber, "", lettering::line(20, Align::Center, lettering::kYellow));
    add<Label>(kUpgradeTitle, "탱크레벨업", lettering::line(17, Align::Left, lettering::kCyan));
    add<SpriteElement>(kUpgradeLine, "line02");

    addButton(kStartButton, "btn_startgame", {this, [this] { add<BuffPage>({}); }});
    addButton(kOfferButton, "BTN_Vic_S", {this, &VersusPage::openOffer})->hasOverLabel = false;
    addButton(kCloseButton, "btn_close", {this, [] { webInfo().openPage(WebInfo::MainPage_CD); }});

    // showTab() ends in update(), which writes to the top bar and the streak label, so both have
    // to exist by now.
    showTab(Tab::Main);
    finishLoading();
    if (!isOfferPutAway()) openOffer();
}

void VersusPage::addTabs() {
    mainTab_ = add<SteadyElement>(kMainTab, "tab_tank_1");
    supportTab_ = add<SteadyElement>(kSupportTab, "tab_tank_2");
    mainTab_->touchEnd.connect(this, [this] { onTabTouched(Tab::Main); });
    supportTab_->touchEnd.connect(this, [this] { onTabTouched(Tab::Support); });
    // The lock is only a picture. onTabTouched() is what refuses the tab while support_ is null.
    if (!support_) add<SpriteElement>(kTabLock, "icon_lock");
}

void VersusPage::onTabTouched(Tab tab) {
    // The panel that waits for an upgrade must stay, or the old level and price would be shown after it.
    if (tab != tabIndex && support_ && !web().isPending(Web::TANKUPGRADE)) showTab(tab);
}

void VersusPage::showTab(Tab tab) {
    tabIndex = tab;
    const bool isMain = tab == Tab::Main;
    mainTab_->show(isMain ? "DEFAULT" : "OFF");
    supportTab_->show(isMain ? "OVER" : "DEFAULT");

    // The parts are bound to one tank when they are made, so a change of tab replaces them. On the
    // first call, from build(), there are none yet.
    disposeAt(slots_);
    disposeAt(card_);
    for (const auto& panel : panels_) disposeAt(panel);
    slots_ = add<ItemSlotV>(kSlots, isMain ? nullptr : support_);
    card_ = add<TankBox>(kCard, isMain ? TankBox::Kind::Main : TankBox::Kind::Sub);
    panels_ = {add<AbilityLayer>(kAttackPanel, shownTank(), AbilityLayer::ATTACK),
               add<AbilityLayer>(kHpPanel, shownTank(), AbilityLayer::HP)};
    // The panels are new after each change of tab, so their signals have to be connected again.
    for (const auto& panel : panels_) panel->COMPLETE_UPGRADE.connect(this, &VersusPage::onUpgraded);
    update();
}

// The main tank's row is looked up on each call, so a change of the profile's main tank is
// followed. The support tank stays the one found in build().
std::shared_ptr<WebTankData> VersusPage::shownTank() const {
    return tabIndex == Tab::Main ? webInfo().getWebTankData(webInfo().profile().TankId) : support_;
}

void VersusPage::update() {
    // update() is public and may be called while the page is still loading, before there is
    // anything to redraw.
    if (!topPage) return;
    topPage->update();
    streak_->setText(std::to_string(currentStreak()));
    for (const auto& panel : panels_) panel->update(shownTank());
    if (tabIndex == Tab::Main) return card_->update();

    // The support tank's card is drawn from the info record, so the level in the player's row is
    // copied there first. support_ cannot be null here, since the second tab does not open without
    // it.
    TankInfoData* record = TankInfoList::getInstance().getTankInfoData(support_->TankId);
    if (record) record->tankLevel = support_->Level();
    card_->update(record);
}

// The numbers and locks are refreshed first, so the announcement opens over a page that already
// shows the new level.
void VersusPage::onUpgraded(int upType) {
    update();
    slots_->updateIcons();
    if (const auto tank = shownTank()) announceUpgrade(*this, *tank, upType);
}

bool VersusPage::isOfferPutAway() const {
    OptionInfo& options = OptionInfo::getInstance();
    options.restoreData();
    // A search rather than a comparison: the mark counts wherever it stands in the saved text.
    return options.dailyCheck.find(today_) != std::string::npos;
}

void VersusPage::openOffer() {
    // The check box is offered only while today's mark is missing. The button can still open the
    // offer afterwards, without the box.
    add<ContinueEventPage>({}, !isOfferPutAway())->closed.connect(this, &VersusPage::onOfferClosed);
}

void VersusPage::onOfferClosed(bool isPutAway) {
    if (isPutAway) {
        OptionInfo& options = OptionInfo::getInstance();
        // The saved options are read again before the change, so that saving writes back their
        // latest state with just the daily mark replaced.
        options.restoreData();
        options.dailyCheck = today_;
        options.saveData();
    }
    // Redrawn even without a tick, as the streak may have been bought in the popup.
    update();
}

// Passes the purchase notice on to StreakPurchase, which the offer popup listens to for the
// outcome. The top bar is refreshed first if it has been built.
void VersusPage::buyItem(int goodsIndex, int, int winContinuity, const std::string& code) {
    if (topPage) topPage->update();
    StreakPurchase::getInstance().confirm(goodsIndex, winContinuity, code);
}

}  // namespace brakkon
