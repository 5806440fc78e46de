/*
 * Checks what the main page puts before the player on entry: the league reward, last week's ranks,
 * the monthly offer, the review request and the race result. The popups come one after another, so
 * a test closes each before it looks for the next. Some tests launch the game again to show that
 * nothing is repeated, others tap the league tab, which runs the checks anew without a launch.
 */
#include "HubFixture.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"

namespace brakkon::test {
namespace {

struct EntryChecksTest : HubFixture {
    // As on the first visit since the ranking was reset.
    void enterANewWeek() {
        // Unlike enter(), this leaves the journal as it is and can be called again within a test
        // for a second launch.
        launchInstalled();
        passTitle();
        game->advance(500ms);
    }

    void checkAgain() {
        game->tapText("리그");
        game->advance(300ms);
    }

    void pushNotice(const char* text, int coins) {
        push(sandbox::Message(2620).text(text).i32(1).i32(coins));
    }
    bool showsLastRanks() const { return game->findSprite("league_lastweek_1").has_value(); }
};

TEST_F(EntryChecksTest, QueuedPopupsComeInTurnAndNoticesWaitForThem) {
    change([](sandbox::Account& account) { account.leagueReward = 300; });
    // With both lists empty, the popup for last week's ranks still has to appear.
    server().faults().answer("friendrank", R"({"ErrorCode":"0","friends":[],"league":[]})");
    enterANewWeek();
    // Arrives while the coin popup is open, and has to stay hidden until the ranks have been
    // closed too.
    pushNotice("접속 보상", 61000);
    EXPECT_TRUE(shows("코인 획득"));
    EXPECT_FALSE(showsLastRanks());

    game->tapSprite("btn_close");
    game->step(2);
    game->saveScreen("main-last-ranks-empty");
    EXPECT_TRUE(showsLastRanks() && game->findSprite("league_lastweek_2"));
    EXPECT_FALSE(shows("접속 보상"));

    game->tapSprite("btn_close");
    expectBox("접속 보상");
    EXPECT_TRUE(shows("61,000"));

    // The reward and the ranks were shown on the first launch, so the second one opens no popup.
    enterANewWeek();
    EXPECT_FALSE(game->findSprite("dimm"));
}

TEST_F(EntryChecksTest, TheMonthlyOfferComesOncePerPeriodAndOverWhatIsOpen) {
    server().web().hasMonthlyEvent = true;
    change([](sandbox::Account& account) { account.leagueReward = 300; });
    enterANewWeek();
    EXPECT_TRUE(game->findSprite("month_popup_c") && game->findSprite("e_popup_bg"));
    game->tapSprite("btn_close");
    game->step(2);
    EXPECT_TRUE(showsLastRanks());

    enterANewWeek();
    EXPECT_FALSE(game->findSprite("dimm"));
}

TEST_F(EntryChecksTest, TheReviewRewardIsAnnouncedOnlyWhenTheServerWasTold) {
    enter();
    Owner listener;
    std::vector<std::string> opened;
    platform().urlOpened.connect(&listener, [&](const std::string& url) { opened.push_back(url); });

    MyInfo::getInstance().isPopupReview = true;
    checkAgain();
    game->saveScreen("main-review");
    game->tapText("네");
    expectBox("3000코인이 지급되었습니다.");
    EXPECT_THAT(opened, testing::ElementsAre("market://details?id=brakkon"));
    EXPECT_TRUE(shows("53,000"));
    checkAgain();
    EXPECT_FALSE(shows("네"));

    // The request was used up by the first answer, so the flag has to be raised again for the
    // second half.
    MyInfo::getInstance().isPopupReview = true;
    checkAgain();
    // The connection is lost while the question is open, so the yes that follows must not bring up
    // the reward box.
    server().game().disconnect(wid);
    game->step(2);
    game->tapText("네");
    game->advance(3s);
    EXPECT_FALSE(game->findSprite("dimm"));
}

TEST_F(EntryChecksTest, TheRaceResultIsShownOnceInItsWeek) {
    enter();
    game->clock().setNow(DateTime{2013, 5, 17}.localSinceEpoch());
    server().faults().answer("raceeventresult", R"({"ErrorCode":"0","Percentage":3})");
    checkAgain();
    game->saveScreen("main-race-result");
    EXPECT_THAT(game->texts(), testing::Contains(testing::HasSubstr("상위 3%입니다.")));
    EXPECT_TRUE(OptionInfo::getInstance().entierFEventDate);
    game->tapSprite("lastweek_btn_ok");
    checkAgain();
    EXPECT_EQ(sent("raceeventresult").size(), 1);

    // A week after the first date, the result is due to be asked for again.
    game->clock().setNow(DateTime{2013, 5, 24}.localSinceEpoch());
    server().faults().answer("raceeventresult", R"({"ErrorCode":"6021"})");
    checkAgain();
    EXPECT_FALSE(game->findSprite("dimm")) << "an answer without a rank is not told as the top 0%";
    checkAgain();
    // The journal was not cleared in between: one request belongs to the first week and one to the
    // second, though each week was checked twice.
    EXPECT_EQ(sent("raceeventresult").size(), 2);
}

}  // namespace
}  // namespace brakkon::test
