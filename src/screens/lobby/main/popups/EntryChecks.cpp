/*
 * Runs the messages of the main page in stages. Shortly after the league list is drawn, run() asks
 * for a review, queues the monthly offer and last week's ranking, and lets through a notice that
 * came too early. When the popup queue is empty, weekRankClosed() asks for the result of a race
 * event week not yet shown, and only after that are the delayed notices released. The saved
 * options remember what was shown, so they must be restored before the stages that read them.
 */
#include "screens/lobby/main/popups/EntryChecks.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "net/CommunicationManager.h"
#include "net/LobbyRecords.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/event/EventPage_Monthly.h"
#include "screens/lobby/main/popups/EventResults.h"
#include "screens/lobby/main/popups/LastRankPage.h"
#include "ui/MsgBox.h"
#include "web/DateUtil.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Millis kEntryDelay = 100ms;
constexpr Millis kReviewRewardDelay = 2s;

// From the beginning of its first day to the beginning of its last.
struct Period {
    // Both ends count: the last day's midnight is still inside, a millisecond later is not.
    bool isNow() const {
        const Millis now = platform().clock().now();
        return first.localSinceEpoch() <= now && now <= last.localSinceEpoch();
    }

    DateTime first;
    DateTime last;
};

// Pairs each week with the option that records it as shown, so that one loop can both test and
// mark any of them.
constexpr struct {
    Period period;
    bool OptionInfo::*isShown;
} kRaceEventWeeks[] = {
    {{{2013, 5, 9}, {2013, 5, 15}}, &OptionInfo::entierEEventDate},
    {{{2013, 5, 16}, {2013, 5, 22}}, &OptionInfo::entierFEventDate},
    {{{2013, 5, 23}, {2013, 5, 29}}, &OptionInfo::entierGEventDate},
    {{{2013, 5, 30}, {2013, 6, 5}}, &OptionInfo::entierAEventDate},
};

// As in "2014-3-1/2014-3-31".
std::optional<Period> parsePeriod(const std::string& text) {
    std::vector<DateTime> days;
    // A day without exactly three parts is dropped, and any number of days but two gives no
    // period. An empty term or a single day therefore means no event.
    for (const std::string& day : split(text, "/")) {
        const std::vector<std::string> parts = split(day, "-");
        if (parts.size() == 3)
            days.push_back({parseInt32(parts[0]), parseInt32(parts[1]), parseInt32(parts[2])});
    }
    return days.size() == 2 ? std::optional(Period{days[0], days[1]}) : std::nullopt;
}

OptionInfo& options() {
    return OptionInfo::getInstance();
}

}  // namespace

EntryChecks::EntryChecks(LobbyPage& page) : page_(page), queue_(make<PopupQueue>(page)) {
    queue_->emptied.connect(this, &EntryChecks::weekRankClosed);
}

void EntryChecks::onLeagueListDrawn() {
    // Popups queued earlier, such as last league's result, may show from here on, without waiting
    // for the checks.
    queue_->start();
    platform().loop().after(kEntryDelay, {this, &EntryChecks::run});
}

void EntryChecks::lastLeaguePopup(const LeagueInfo& league) {
    queue_->append(make<LastLeaguePage>(league.leagueType, league.prevHighScore, league.rewardCoin));
}

void EntryChecks::run() {
    askForReview();
    // Must come before the monthly check and weekRankClosed(), which compare against the restored
    // marks.
    options().restoreData();
    checkMonthlyEvent();

    // Raised before the stored notice is taken; otherwise take() would put it straight back into
    // its slot.
    isPassNoticeTime = true;
    if (auto notice = std::exchange(objLobbyNotice, std::nullopt)) take(std::move(*notice));

    // The exchange returns the old value: false the first time, which makes this the first visit,
    // and true on later runs.
    const bool isFirstVisit = !std::exchange(webInfo().isFirstTouch, true);
    if (isFirstVisit && options().isNeedLastRank(DateUtil::getRakUpdtDay().lastUpdateDay)) {
        queue_->append(make<LastRankPage>());
    }
    // With nothing queued there is no popup whose closing could start the next stage, so it starts
    // here.
    if (queue_->empty()) weekRankClosed();
}

void EntryChecks::askForReview() {
    // The weak reference tells whether an earlier prompt still exists, so that entering again does
    // not open a second one.
    if (!MyInfo::getInstance().isPopupReview || reviewPrompt_) return;
    reviewPrompt_ = MsgBox::open(page_,
                                 "Brakkon을 플레이 해 주셔서 감\n사합니다. 구글 플레이에 좋은 리뷰 남\n"
                                 "겨주시면 3000코인을 드립니다. 지금\n구글 플레이로 이동하시겠습니까?",
                                 MsgBox::YES | MsgBox::NO, {this, &EntryChecks::onReviewAnswered});
}

void EntryChecks::onReviewAnswered(unsigned flag) {
    // Cleared on either answer, so a refusal also ends the asking.
    MyInfo::getInstance().isPopupReview = false;
    const bool goesToStore = flag == MsgBox::YES;
    if (goesToStore) platform().openUrl("market://details?id=" + platform().settings().storePackage);

    const CommunicationManager& link = CommunicationManager::getInstance();
    // The server hears of both answers. The reward message follows two seconds later, only after a
    // yes and with a live connection.
    link.send(pkOP_EVENT_POPUP_REVIEW_SND(goesToStore));
    if (!goesToStore || !link.isConnected()) return;
    platform().loop().after(kReviewRewardDelay,
                            {this, [this] { MsgBox::open(page_, "3000코인이 지급되었습니다."); }});
}

void EntryChecks::checkMonthlyEvent() {
    const std::string term = web().req_EVENTRECHARGETRRM();
    const std::optional<Period> period = parsePeriod(term);
    // The term's text itself is the mark: the same term is offered once, and a changed one is
    // offered again.
    if (!period || !period->isNow() || options().isDisplayed_monthlyEvent == term) return;

    options().isDisplayed_monthlyEvent = term;
    options().saveData();
    queue_->append(make<EventPage_Monthly>());
    // The offer does not wait for the popup that is open.
    if (queue_->size() > 1) queue_->advance();
}

void EntryChecks::weekRankClosed() {
    for (const auto& [period, isShown] : kRaceEventWeeks) {
        if (!period.isNow() || options().*isShown) continue;
        eventTypeTemp = isShown;
        web().addHandlerOnce(Web::RACEEVENTRESULT, this, &EntryChecks::onRaceResult);
        // Leaves after one request. The notices stay back until onRaceResult() has dealt with the
        // answer.
        return web().req_RACEEVENTRESULT();
    }
    releaseNotices();
}

void EntryChecks::onRaceResult(const JsonValue& answer) {
    // Marked before the answer is examined, so that a week without a result is not asked for again
    // on the next entry.
    options().*eventTypeTemp = true;
    options().saveData();
    // Such as for a player of another race, who has no rank to be told.
    if (!answer["Percentage"].exists()) return releaseNotices();
    page_.add<EntireEventPage>({}, answer["Percentage"].toInt())
        ->CLOSEPAGE.connect(this, &EntryChecks::releaseNotices);
}

void EntryChecks::eventTime(const std::string& content, int hasCoin) {
    // While a popup is queued, the notice and its balance wait together until releaseNotices().
    if (queue_->empty()) return take({content, hasCoin});
    delayedNotiArray.push_back({content, hasCoin});
}

void EntryChecks::take(Notice notice) {
    // Before run() has opened the way there is room for one notice, and a newer one replaces it.
    if (!isPassNoticeTime) {
        objLobbyNotice = std::move(notice);
        return;
    }
    MsgBox::open(page_, notice.content);
    // The notice carries the new balance, not a difference. It is stored before the top bar is
    // redrawn, so the bar can show it.
    if (const auto profile = webInfo().webGameUserData) profile->GameMoney = notice.hasCoin;
    page_.topPage->update();
}

void EntryChecks::releaseNotices() {
    // The array is emptied before the loop, so no notice is shown twice and one that arrives
    // meanwhile goes into a fresh array.
    for (Notice& notice : std::exchange(delayedNotiArray, {})) take(std::move(notice));
}

void EntryChecks::onDispose() {
    // Takes the popups still waiting in the queue with it.
    queue_->dispose();
    Object::onDispose();
}

}  // namespace brakkon
