/*
 * Holds the league and friends tabs and swaps the one list shown with them. Tabs and panels alike
 * end in show(), which notes the tab, redraws both tabs and replaces someList. The league tab only
 * clears the list and asks the server; showLeague puts up the ranking when it arrives. The parts
 * of an open panel are kept in panel_, and whether that is empty tells whether a ranking may take
 * the list's place.
 */
#include "screens/lobby/main/ListArea.h"

#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "screens/lobby/event/WebViewPage.h"
#include "screens/lobby/main/friends/FriendsList.h"
#include "screens/lobby/main/friends/PlayWithList.h"
#include "screens/lobby/main/lists/LeagueList.h"
#include "screens/lobby/main/lists/SubTankList.h"
#include "screens/lobby/main/slots/ItemSlot.h"
#include "web/DateUtil.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kBackground{372, 122};
constexpr Point kEventButton{722, 62};
constexpr Point kResetNotice{671, 98};
constexpr double kResetNoticeAlpha = 0.7;

constexpr Point kLeagueTab{382, 78};
constexpr Point kFriendsTab{504, 78};
// From a tab.
constexpr Point kTabCaption{60, 24};
constexpr Point kLeagueIcon{12, 6};
constexpr double kLeagueIconScale = 0.75;
constexpr double kRoomForIcon = 16;
constexpr double kUnselectedAlpha = 0.5;

constexpr Point kPanel{368, 60};
constexpr Point kPanelIcon{388, 74};
constexpr Point kPanelTitle{434, 95};
constexpr Point kPanelClose{742, 73};

std::string resetNotice() {
    const auto hours = DateUtil::getRakUpdtDay().remainTime / 1h;
    // Exactly 24 hours are still told in hours; only above that does the text change to days.
    return (hours > 24 ? std::to_string(hours / 24) + "일" : std::to_string(hours) + "시간") +
           " 후\n리셋됩니다.";
}

}  // namespace

ListArea::ListArea(WeakRef<ItemSlot> slots) : slots_(std::move(slots)), gifts_(make<EnergyGifts>(*this)) {
    add<SpriteElement>(kBackground, "list_bg");
    const auto eventButton = add<UIElement>(kEventButton, "league_btn_event");
    eventButton->hasOverLabel = false;
    eventButton->touchEnd.connect(this, [this] { page().addChild(make<WebViewPage>()); });
    leagueTab_ = addTab(Tab::League, kLeagueTab, "리그");
    friendsTab_ = addTab(Tab::Friends, kFriendsTab, "친구");
    leagueIcon_ = add<SpriteElement>(kLeagueTab + kLeagueIcon, "league_icon_league");
    leagueIcon_->scaleX = leagueIcon_->scaleY = kLeagueIconScale;
    add<Label>(kResetNotice, resetNotice(), lettering::gothic(lettering::line(15)))->alpha =
        kResetNoticeAlpha;
    drawTabs();
}

ListArea::~ListArea() = default;

ListArea::TabView ListArea::addTab(Tab tab, Point position, const char* caption) {
    const auto element = add<SteadyElement>(position, "league_tab_2");
    element->touchEnd.connect(this, [this, tab] { chooseTab(tab); });
    return {element, addOn<Label>(element, kTabCaption, caption, lettering::line(23))};
}

void ListArea::TabView::draw(bool isSelected) const {
    element->type = isSelected ? "league_tab_1" : "league_tab_2";
    caption->alpha = isSelected ? 1 : kUnselectedAlpha;
}

void ListArea::drawTabs() {
    leagueTab_.draw(tabIndex == Tab::League);
    friendsTab_.draw(tabIndex == Tab::Friends);
    leagueIcon_->visble = leagueLength != 0;
    // Taken from the caption, so this has to come after leagueTab_.draw() has set it.
    leagueIcon_->alpha = leagueTab_.caption->alpha;
    leagueIcon_->setLabel(shieldLabel(webInfo().profile().LeagueType));
    // The caption stands at 60 alone and at 76 beside the icon. It is worked out from the constant
    // each time, so repeated calls do not push it further.
    leagueTab_.caption->setX(kTabCaption.x + (leagueIcon_->visble ? kRoomForIcon : 0));
}

void ListArea::chooseTab(Tab tab) {
    // The slots are held weakly: once they are gone, they no longer block the tabs.
    if (slots_ && slots_->openSlot) return;
    // Each visit makes a new list, but they share gifts_, which lives as long as this area and not
    // just as long as one list.
    if (tab == Tab::Friends) return show(tab, make<FriendsList>(gifts_));
    show(tab, nullptr);
    CommunicationManager::getInstance().send(pkOP_LEAGUE_RANK_REQ());
}

void ListArea::show(Tab tab, const Ref<ScrollList>& shown) {
    tabIndex = tab;
    drawTabs();
    // someList already names the new list when the old one is disposed of, so whatever the
    // disposal sets off does not meet the old one there.
    disposeAt(std::exchange(someList, shown));
    addChild(shown);
}

void ListArea::showLeague(const std::vector<LeagueUserInfo>& rows) {
    // Stored before either path below, because drawTabs decides by it whether the icon shows.
    leagueLength = rows.size();
    // The server may send it at any time, and a panel stays until the player closes it: the ranking then
    // marks the league tab beneath, and its list is asked for again when the panel closes.
    if (!panel_.empty()) return drawTabs();
    show(Tab::League, make<LeagueList>(rows));
}

void ListArea::showPlayWith() {
    openPanel("친구리스트");
    // What is shown is no ranking, but League is the tab to which closePanel returns.
    show(Tab::League, make<PlayWithList>());
}

void ListArea::showSubTanks(WeakRef<TankBox> card) {
    openPanel("친구 탱크 선택");
    show(Tab::League, make<SubTankList>(std::move(card)));
}

void ListArea::updateFriends() {
    // The cast gives null both for no list and for one that is no roster, such as the ranking, and
    // then there is nothing to update.
    if (auto* friends = dynamic_cast<FriendRoster*>(someList.get())) friends->update();
}

void ListArea::openPanel(const char* title) {
    // A second panel replaces the first; otherwise the first one's parts would drop out of panel_
    // and stay on the screen.
    removePanel();
    panel_ = {add<SteadyElement>(kPanel, "bg_popup_s2"),
              add<SpriteElement>(kPanelIcon, "icon_popuptitle", "friend"),
              add<Label>(kPanelTitle, title, lettering::line(26, Align::Left)),
              addButton(kPanelClose, "btn_close", {this, &ListArea::closePanel})};
}

void ListArea::removePanel() {
    // Empties panel_ before the first part goes, so the loop runs over a list that nobody else can
    // change.
    for (const auto& part : std::exchange(panel_, {})) disposeAt(part);
}

void ListArea::closePanel() {
    disposeAndReset(someList);
    // Must be done by the time the ranking asked for below arrives, or showLeague would merely
    // redraw the tabs.
    removePanel();
    chooseTab(Tab::League);
}

void ListArea::onDispose() {
    // It is not added as a child here, so it is disposed of by hand, and before the base class
    // takes down the area it refers to.
    gifts_->dispose();
    PinnedLayer::onDispose();
}

}  // namespace brakkon
