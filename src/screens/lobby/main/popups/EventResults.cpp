/*
 * Builds two result dialogs on a shared base that supplies the OK button's look and the closing
 * signal. The base emits CLOSEPAGE from its disposal, so whoever waits for the popup to end needs
 * only that one signal. The league popup picks its pictures by the league's letter and its last
 * line by the reward; the race popup writes its whole message as one HTML label.
 */
#include "screens/lobby/main/popups/EventResults.h"

#include "base/XmlNode.h"
#include "data/League.h"
#include "data/MessageList.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Dialog::Layout kLeagueLayout{.picture = {186, 84}, .button = {139, 250}, .closeButton = {396, -10}};
constexpr Point kLeagueTitle{400, 92};
constexpr Point kEmblem{282, 200};
constexpr Point kLeagueName{472, 160};
constexpr Point kScore{472, 222};
constexpr Point kNoReward{400, 298};
constexpr Point kCoinIcon{284, 280};
// The amount ends at x 410 and the word after it starts at 416, so the gap stays 6 wide however
// many digits the amount has.
constexpr Point kCoins{410, 298};
constexpr Point kCoinsWon{416, 298};

constexpr Dialog::Layout kRaceLayout{.picture = {88, 72}, .button = {237, 268}, .closeButton = {592, -10}};
// Its text is wider than the event's window.
constexpr double kRaceFrameStretch = 1.3;
constexpr Point kLogo{250, 84};
constexpr Point kRaceText{400, 268};
constexpr int kRaceHeadline = 70014;

// Scales the frame before it is handed on, because the base constructor needs it ready as an
// argument.
Ref<SpriteElement> stretched(const char* sprite, double scaleX) {
    auto frame = make<SpriteElement>(sprite);
    frame->scaleX = scaleX;
    return frame;
}

std::string highlighted(const std::string& text) {
    // The text becomes part of markup, so it is escaped first; a "<" in a message would otherwise
    // be read as a tag.
    return "<font color=\"#ffee34\">" + escapeXml(text) + "</font>";
}

}  // namespace

EventResultPage::EventResultPage(const Ref<SpriteElement>& frame, const Layout& layout)
    : Dialog(frame, layout, "lastweek_btn_ok") {
    loadDirectly({"/ui/popup/lastweek_btn_ok.spr"});
    // Reaches only the buttons that Dialog's constructor has already added. The cast gives null
    // for other children, which are skipped.
    for (const auto child : list) {
        if (auto* button = dynamic_cast<UIElement*>(child.get())) button->hasOverLabel = false;
    }
}

void EventResultPage::onDispose() {
    // Emitted before the base class disposes of the dialog, so listeners still find it whole.
    CLOSEPAGE.emit();
    Dialog::onDispose();
}

LastLeaguePage::LastLeaguePage(int ltyrp, int score, int coin)
    : EventResultPage(make<SpriteElement>("e_popup_bg"), kLeagueLayout) {
    loadDirectly({"/ui/popup/e_popup_bg.spr", "/ui/league/league_thisweek_1.spr",
                  "/ui/league/league_font.spr", "/ui/league/league_icon_league_B.spr",
                  "/ui/league/league_icon_cash.spr"});
    add<SpriteElement>(kLeagueTitle, "league_thisweek_1");
    // One letter selects the frame of both the emblem and the league's name, so the two agree.
    // "DEFAULT" is the fallback for a league type without a letter.
    const char* letter = leagueLetter(ltyrp, "DEFAULT");
    add<SpriteElement>(kEmblem, "league_icon_league_B", letter);
    add<SpriteElement>(kLeagueName, "league_font", letter);
    add<Label>(kScore, std::to_string(score), line(48, Align::Center, kYellow));
    // A reward of 0 or less gets the single "no reward" line; 500 gets the coin icon, "500" and
    // the word for coins won.
    if (coin <= 0) {
        add<Label>(kNoReward, "코인 보상 없음", line(24));
        return;
    }
    add<SpriteElement>(kCoinIcon, "league_icon_cash");
    add<Label>(kCoins, std::to_string(coin), line(28, Align::Right, kYellow));
    add<Label>(kCoinsWon, "코인 획득", line(24, Align::Left));
}

EntireEventPage::EntireEventPage(int percent)
    : EventResultPage(stretched("league_popup_bg", kRaceFrameStretch), kRaceLayout) {
    loadDirectly({"/ui/league/league_popup_bg.spr", "/ui/league/league_logo.spr"});
    add<SpriteElement>(kLogo, "league_logo");
    LabelStyle style = line(28);
    style.leading = 6;
    // The label starts empty because its text contains tags and has to go in through
    // setHtmltext(). A percent of 12 appears as "상위 12%".
    add<Label>(kRaceText, "", style)
        ->setHtmltext("<p align=\"center\">" +
                      highlighted(MessageList::getInstance().getMessage(kRaceHeadline)) +
                      "<br>지난주 이벤트 순위는 " + highlighted("상위 " + std::to_string(percent) + "%") +
                      "입니다. <br>이벤트 페이지에서 당첨 결과를 확인하세요.</p>");
}

}  // namespace brakkon
