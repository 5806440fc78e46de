/*
 * Drives GameResultScene through its fixture: tests build a ResultInfo, show it, tap by text or
 * sprite name, then check the pages recorded in screens.opened, the messages counted by sent and
 * the state left in MyInfo. The win helper gives the base record, loss derives from it, and show
 * replaces the page, so one test can go through several results in a row. The scene works on the
 * very object held in result, which is how a purchase can be read back or shown a second time.
 * Server faults, balances and flags have to be set before the tap that starts the request they
 * affect.
 */
#include "data/MessageList.h"
#include "data/ResultInfo.h"
#include "screens/match/result/GameResultScene.h"
#include "support/LinkedTest.h"

namespace brakkon::test {
namespace {

using sandbox::Message;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRival = 777;
constexpr int kCoins = 50000;
constexpr const char* kDefenceTitle = "연승이어가기";

class ResultScreenTest : public LinkedTest {
protected:
    // Makes a new object at each call, so two results built separately never share a user. Copying
    // a ResultInfo, on the other hand, copies only the pointers.
    static std::shared_ptr<UserInfo> user(int wid, std::string nickname) {
        return std::make_shared<UserInfo>(
            UserInfo{.wid = wid, .leagueType = 3, .nickname = std::move(nickname)});
    }

    // The rival stands first in the list on purpose: the screen has to find the player by wid and
    // not by position.
    ResultInfo win(int withFriend = ResultInfo::kMatchmaking) const {
        return {.winnerWid = wid(),
                .hasCoin = kCoins,
                .withFriend = withFriend,
                .users = {user(kRival, "여덟글자의닉네임"), user(wid(), "파일럿")},
                .hasEnergy = 4};
    }

    // Keeps the coins, energy and matchmaking of a win; only the winner and the streak differ, so
    // a failure in a loss test comes from one of those two.
    ResultInfo loss(int streak) const {
        ResultInfo info = win();
        info.winnerWid = kRival;
        info.winContinuityCount = streak;
        return info;
    }

    // Replaces a page, as it replaces the match or the charge page, and plays the opening.
    void show(const std::shared_ptr<ResultInfo>& info) {
        openPage();
        // Has to follow openPage, so that the exact lists that tests compare later hold only pages
        // opened from the result screen.
        screens.opened.clear();
        result = info;
        scene = make<GameResultScene>(info);
        scene->loadResource();
        // Three seconds let the opening run out; taps in the tests count on buttons that already
        // work.
        advance(3s);
    }

    // Shows a copy, so the caller's record stays as it was and can be shown again. To see changes
    // made by an earlier visit, pass the shared pointer instead.
    void show(const ResultInfo& info) { show(std::make_shared<ResultInfo>(info)); }

    // Expects exactly one opened page, so it relies on show having cleared the list beforehand.
    // Confirming the notice also drops the stored result, as an ordinary exit does.
    void expectLostConnection() {
        EXPECT_TRUE(shows(MessageList::getInstance().getMessage(10004)));
        tapText("확인");
        EXPECT_THAT(screens.opened, ElementsAre("main"));
        EXPECT_FALSE(MyInfo::getInstance().resultInfo);
    }

    // The same object that the scene was given, not a copy: tests read bought streaks from it.
    std::shared_ptr<ResultInfo> result;
    Ref<GameResultScene> scene;
};

TEST_F(ResultScreenTest, ShowsAWinWithItsFiguresAndANewBestScore) {
    ResultInfo info = win();
    info.isDoubleCoinEvent = true;
    info.playGetCoin = 300;
    info.playBonusCoin = 75;
    info.brakkPoint = 2;
    info.winContinuityCount = 21;
    info.winContinuityPoint = 1050;
    info.levelBonus = 14;
    info.gameScore = 12480;
    info.accumulateWinCount = 10;
    info.hasCoin = 51375;
    show(info);
    EXPECT_TRUE(shows("12,480"));
    saveScreen("result-best-score");
    tapText("나가기");
    // The leave button does nothing while the best-score popup is open; the popup has to be
    // confirmed first.
    EXPECT_THAT(screens.opened, IsEmpty());
    tapText("확인");
    advance(2s);
    saveScreen("result-win");

    // The coins won are 300 + 75 = 375, marked X2 for the double coin event, while the balance is
    // printed as given. The score has a comma in the popup, 12,480, but none on the screen
    // beneath, 12480.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"375X2", "375", "300", "75", "3", "21", "1,050", "14%",
                                                "12480", "51,375", "대전하기"}));
    // The player is drawn on the left although the rival comes first in users.
    EXPECT_LT(findText("파일럿").value().x, findText("여덟글자의닉네임").value().x);
    EXPECT_TRUE(findSprite("win_reward", "GET") && findSprite("result_stamp", "result_win"));
    EXPECT_EQ(MyInfo::getInstance().winContinuity, 21);

    // The first value, 0, means that the registration was accepted; the popup it brings is closed
    // by its own button before the leave button is tapped.
    push(Message(2653).i16(0).i8(1).i32(12480).i32(12));
    saveScreen("result-race-rank");
    tapSprite("lastweek_btn_ok");
    tapText("나가기");
    EXPECT_THAT(screens.opened, ElementsAre("main"));
    EXPECT_EQ(sent(2294), 1u);
    EXPECT_FALSE(MyInfo::getInstance().resultInfo);
}

TEST_F(ResultScreenTest, OffersTheDefenceThatTheLostStreakReaches) {
    struct Case {
        int streak;
        int stars;
        const char* price;
    };
    // One lost win is too few for an offer. The price goes up by steps: 9 still costs 5000 and 10
    // already 10000. The last two rows have the same streak of 25, and brakkPoint 7 alone takes
    // the offer away.
    for (const Case c : {Case{1, 0, nullptr},
                         {2, 0, "2000"},
                         {9, 0, "5000"},
                         {10, 0, "10000"},
                         {25, 0, "18000"},
                         {25, 7, nullptr}}) {
        SCOPED_TRACE(c.streak);
        ResultInfo info = loss(c.streak);
        info.brakkPoint = c.stars;
        // The rival's entry may be null, and the screen still has to open, make its offer and let
        // the player leave.
        info.users.front() = nullptr;
        show(info);
        EXPECT_EQ(shows(kDefenceTitle), c.price != nullptr);
        if (c.price) {
            EXPECT_TRUE(shows(c.price));
            // Where a price is expected the offer lies over the leave button, so it is closed
            // first; in the other rows there is no popup to close.
            tapSprite("btn_close");
        }
        tapText("나가기");
        EXPECT_THAT(screens.opened, ElementsAre("main"));
    }
}

TEST_F(ResultScreenTest, ADefenceIsBoughtAfterTheChargePageAndNotSoldTwice) {
    ResultInfo info = loss(6);
    // One coin short of the 5000 that a streak of 6 costs, so the tap on the price leads to the
    // charge page and buys nothing.
    info.hasCoin = 4999;
    show(info);
    saveScreen("result-defence");
    tapText("5000");
    EXPECT_THAT(screens.opened, ElementsAre("charge coin"));

    setCoins(5000);
    server().accounts().change(wid(), [](sandbox::Account& account) { account.lostStreak = 6; });
    web().GameResultFlag = "lose";
    // Going to the charge page keeps the result in MyInfo, whereas leaving for the main page
    // clears it. That is what makes it possible to come back to the same offer.
    show(MyInfo::getInstance().resultInfo);
    tapText("5000");
    // What is kept is the streak of the price step, not the one that was lost: 6 wins pay 5000 and
    // are defended as 5.
    EXPECT_TRUE(shows("5연승을 방어하였습니다."));
    saveScreen("result-bought");
    tapText("확인");
    advance(2s);
    saveScreen("result-loss");
    EXPECT_EQ(web().GameResultFlag, "win");
    const int bought = MyInfo::getInstance().winContinuity;

    // Shows the same object again. The purchase is recorded in its buyContinuityCount, and the
    // offer no longer appears.
    show(result);
    EXPECT_FALSE(shows(kDefenceTitle));
    EXPECT_EQ(result->buyContinuityCount, bought);
    EXPECT_EQ(MyInfo::getInstance().winContinuity, bought);
    // 5000 coins less one price of 5000: the second showing took nothing more.
    EXPECT_EQ(webInfo().profile().GameMoney, 0);
}

TEST_F(ResultScreenTest, SellsOnlyLongerStreaksAndReportsEachRefusal) {
    ResultInfo info = win();
    // Lies between the two goods used here: 3000 buys a streak of 3, which is no longer than 4 and
    // sends no request, while 6000 buys 5.
    info.winContinuityCount = 4;
    show(info);
    tapSprite("btn_winning_S");
    tapText("3000");
    saveScreen("result-continue");
    EXPECT_THAT(server().journal().requests("buygoods"), IsEmpty());
    tapSprite("btn_close");

    // Opens the list anew and confirms the outcome at the end, so it can be called again whether
    // the purchase went through or not.
    const auto buyAndRead = [&](std::string_view outcome) {
        tapSprite("btn_winning_S");
        tapText("6000");
        EXPECT_TRUE(shows(outcome)) << outcome;
        tapText("확인");
    };
    // A purchase has two stages: buygoods on the web, then message 2630 to the server. A refusal
    // with 5301 ends it at the first, so no 2630 goes out.
    server().faults().refuse("buygoods", 5301);
    buyAndRead("5301에러\n가 발생했습니다.");
    EXPECT_EQ(sent(2630), 0u);
    // Code 5306 does not stop the purchase: it goes on to 2630, whose own refusal, 2077, is the
    // one the player reads. Both faults are then used up, and the next attempt succeeds.
    server().faults().refuse("buygoods", 5306);
    server().faults().refuse(2630, 2077);
    buyAndRead("2077에러\n가 발생했습니다.");
    buyAndRead("5연승부터 시작합니다.");
    // 50000 less a single price of 6000; the two refused attempts cost nothing.
    EXPECT_TRUE(shows("44,000"));
    EXPECT_EQ(result->continuityCount(), 5);
}

TEST_F(ResultScreenTest, APaidStreakReachesTheServerAfterTheScreenOrTheConnectionHasGone) {
    // The delay keeps buygoods unanswered while openPage replaces the result screen, so the second
    // stage has to run without the scene that started it.
    const auto buyAndLeave = [&](std::string_view price) {
        show(win());
        web().GameResultFlag = "lose";
        server().faults().delay("buygoods", 1000);
        tapSprite("btn_winning_S");
        tapText(price);
        openPage();
    };
    buyAndLeave("3000");
    advance(2s);
    EXPECT_EQ(MyInfo::getInstance().winContinuity, 3);
    EXPECT_EQ(web().GameResultFlag, "win");

    buyAndLeave("6000");
    dropConnection();
    advance(2s);
    // The paid streak could not be sent while the line was down and goes out after connecting. The
    // second connect shows that it is not sent again: two purchases, two 2630 messages in all.
    connect();
    connect();
    EXPECT_EQ(MyInfo::getInstance().winContinuity, 5);
    EXPECT_EQ(sent(2630), 2u);
}

TEST_F(ResultScreenTest, OneMoreLeadsToEnergyBuffsOrARematch) {
    ResultInfo info = win();
    // Without energy the button for one more match reads differently and leads to the energy
    // charge page.
    info.hasEnergy = 0;
    show(info);
    tapText("충전하기");
    EXPECT_THAT(screens.opened, ElementsAre("charge energy"));
    EXPECT_FALSE(MyInfo::getInstance().resultInfo);

    show(info);
    // Energy that arrives while the screen is open goes into the profile and turns the charge
    // button back into the one that starts a match.
    push(Message(2295).i16(3).i16(5).i32(0));
    EXPECT_EQ(webInfo().profile().HasEnergy, 3);
    push(Message(2212).i32(kRival));
    // With no choice stored, no buff is refused before one is chosen, with the goods list's prices or (no
    // shop page has loaded the list since the start) with the fallback of 600.
    setCoins(450);
    tapText("대전하기");
    EXPECT_FALSE(findSprite("btn_coin", "OVER"));
    tapSprite("btn_close");
    web().req_GOODSLIST();
    settle();
    tapText("대전하기");
    saveScreen("result-buffs-few-coins");
    EXPECT_FALSE(findSprite("btn_coin", "OVER")) << "nothing is held back before the first touch";
    tapSprite("btn_coin");
    EXPECT_TRUE(findText("선택해제")) << "the first buff is taken whatever it costs";
    EXPECT_TRUE(findSprite("btn_coin", "OVER")) << "and the coins hold back the others from then on";
    tapSprite("btn_close");
    tapText("대전하기");
    tapSprite("btn_startgame");
    EXPECT_THAT(screens.opened, ElementsAre("room"));

    show(win(ResultInfo::kFriendMatch));
    // With 2410 left unanswered, the screen keeps waiting for the rival. The tap on leave must
    // then do nothing, and the 2411 pushed by hand opens the rematch room as the only page.
    server().faults().drop(2410);
    tapText("재대결");
    tapText("나가기");
    push(Message(2411).i32(wid()));
    EXPECT_EQ(sent(2410), 1u);
    EXPECT_THAT(screens.opened, ElementsAre("rematch room"));
}

TEST_F(ResultScreenTest, TheTopBarShowsTheBalancesAndEnergyIconsThatAreOnlyEverAdded) {
    // Every text in the bar across the top.
    const auto barTexts = [this] {
        constexpr double kBarBottom = 50;
        std::vector<std::string> bar;
        for (const std::string& text : texts()) {
            if (findText(text)->bottom() < kBarBottom) bar.push_back(text);
        }
        return bar;
    };
    webInfo().webGameUserData->Cash = 1234;
    const struct {
        int energy;
        // As the profile had it before the match; -1 for none.
        int secondsToRefill;
        std::size_t icons;
    } cases[] = {{4, 301, 4}, {7, -1, 5}, {3, -1, 3}};
    // Icons stop at five: an energy of 7 shows 5. The first row has 301 seconds to the next
    // refill, to prove that no countdown is drawn even then.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        webInfo().webGameUserData->setNextEnergySec(c.secondsToRefill);
        ResultInfo info = win();
        info.hasEnergy = c.energy;
        show(info);
        EXPECT_THAT(barTexts(), testing::UnorderedElementsAre("50,000", "1,234")) << "no count, no countdown";
        EXPECT_EQ(findSprites("icon_energy").size(), c.icons);
    }
    EXPECT_EQ(findSprites("btn_charge").size(), 3u);
    EXPECT_TRUE(findSprite("btn_charge", "OFF") && findSprite("btn_menu", "OFF"));

    // The last case left three icons. A drop to 2 energy keeps all three, and a rise to 6 fills
    // them up to the limit of five.
    push(Message(2295).i16(2).i16(5).i32(0));
    advance(2s);
    EXPECT_EQ(findSprites("icon_energy").size(), 3u) << "the icons are only ever added";
    EXPECT_THAT(barTexts(), testing::UnorderedElementsAre("50,000", "1,234"));
    push(Message(2295).i16(6).i16(5).i32(0));
    EXPECT_EQ(findSprites("icon_energy").size(), 5u);
}

TEST_F(ResultScreenTest, AFriendWhoHasLeftCannotBeAskedForARematch) {
    show(win(ResultInfo::kFriendLeft));
    tapText("재대결");
    EXPECT_FALSE(findSprite("btn_startgame"));

    show(win(ResultInfo::kFriendMatch));
    tapSprite("btn_winning_S");
    // The rival leaves while the streak list covers the screen. The news must still be taken in,
    // so that the later tap on rematch sends no 2410.
    push(Message(2212).i32(kRival));
    tapSprite("btn_close");
    tapText("재대결");
    tapText("나가기");
    EXPECT_EQ(sent(2410), 0u);
    EXPECT_EQ(sent(2210), 1u);
    EXPECT_THAT(screens.opened, ElementsAre("main"));
}

// The server's answer to a race-rank registration comes when it comes: a refusal only lets the buttons work,
// and a rank lies over whatever popup is open, which is still there when the rank is closed.
TEST_F(ResultScreenTest, ARaceRankLeavesTheOpenPopupInPlace) {
    ResultInfo best = win();
    best.gameScore = 12480;
    const struct {
        const char* name;
        ResultInfo info;
        const char* sprite;
        bool isChosen;
    } cases[] = {{"defence", loss(3), "icon_winning_S", false},
                 {"best-score", best, "best_score", false},
                 {"buffs", win(), "btn_startgame", true}};
    for (const auto& [name, info, sprite, isChosen] : cases) {
        SCOPED_TRACE(name);
        show(info);
        // The defence and best-score popups open by themselves, but the buffs have to be asked
        // for.
        if (isChosen) tapText("대전하기");
        ASSERT_TRUE(findSprite(sprite));
        // A first value other than 0 is a refusal: it shows no rank and must not close the popup
        // that is open.
        push(Message(2653).i16(9));
        EXPECT_TRUE(findSprite(sprite));
        push(Message(2653).i16(0).i8(1).i32(12480).i32(12));
        EXPECT_TRUE(findSprite("league_popup_bg"));
        saveScreen(std::string("result-race-rank-over-") + name);
        tapSprite("lastweek_btn_ok");
        EXPECT_FALSE(findSprite("league_popup_bg"));
        EXPECT_TRUE(findSprite(sprite));
        tapSprite("btn_close");
        EXPECT_FALSE(findSprite(sprite));
        tapText("나가기");
        EXPECT_THAT(screens.opened, ElementsAre("main"));
    }

    // Nor do the buttons that the refusal let work go on working while the defence is bought.
    server().faults().delay("buygoods", 3000);
    server().accounts().change(wid(), [](sandbox::Account& account) { account.lostStreak = 3; });
    show(loss(3));
    push(Message(2653).i16(9));
    tapText("2000");
    // Falls within the three seconds for which buygoods is held back, so the tap must open no
    // page; the defence is confirmed once the answer comes.
    tapText("나가기");
    EXPECT_THAT(screens.opened, IsEmpty());
    EXPECT_TRUE(runUntil([&] { return findText("3연승을 방어하였습니다.").has_value(); }));
}

TEST_F(ResultScreenTest, AConnectionThatIsDownOrDropsLeadsToTheMainPage) {
    const std::vector<std::function<void()>> requests{[&] { tapText("재대결"); }, [&] { tapText("나가기"); },
                                                      [&] {
                                                          tapSprite("btn_winning_S");
                                                          tapText("3000");
                                                      }};
    // Leaves each of the three requests unanswered, so the screen is still waiting for its reply
    // when the line is cut.
    for (const int opcode : {2410, 2210, 2630}) server().faults().drop(opcode);
    for (const auto& request : requests) {
        show(win(ResultInfo::kFriendMatch));
        request();
        dropConnection();
        expectLostConnection();

        // The line is already down here, so the notice must follow the request at once. The
        // connect at the end of the pass restores it for the next request.
        show(win(ResultInfo::kFriendMatch));
        request();
        expectLostConnection();
        connect();
    }
    // Two purchases were tried, but the one made without a connection never reached the web shop,
    // so no coins are spent on a streak that cannot be reported.
    EXPECT_EQ(server().journal().requests("buygoods").size(), 1u);

    // A race rank that comes while the screen waits for an answer goes with the screen when the line drops,
    // and lies over no main page.
    server().faults().drop(2210);
    show(win(ResultInfo::kFriendMatch));
    tapText("나가기");
    push(Message(2653).i16(0).i8(1).i32(12480).i32(12));
    ASSERT_TRUE(findSprite("league_popup_bg"));
    dropConnection();
    expectLostConnection();
    EXPECT_FALSE(findSprite("league_popup_bg"));
}

}  // namespace
}  // namespace brakkon::test
