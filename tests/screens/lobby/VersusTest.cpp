/*
 * Plays through the versus page and the streak offer that comes up over it, covering upgrades,
 * equipped items, the support tank, the start button and bought streaks. Input goes in as sprites
 * or fixed points, and the outcome is read from the picture, the requests, the logs, the sandbox
 * account and the client's profile. openWithOffer() leaves the offer on top, while open() closes
 * it so that taps reach the page beneath. rig() comes before the page is opened, because the
 * client works from its own copy of the profile.
 */
#include "ShopFixture.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/store/Prices.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

// These points count from the start of the stage. touch() adds HardwareInfo::start() to them, so
// they are not meant for game->tap() directly.
constexpr Point kAttackButton{728, 270};
constexpr Point kHpButton{728, 325};
constexpr Point kPageClose{770, 90};
constexpr const char* kAttackRaised = "공격력이 올랐습니다.\n랭킹점수 레벨보너스가 2% 증가하였습니다.";
// The error number is put in front of this text, as in 5301; after a lost connection the text
// stands alone.
constexpr const char* kFailure = "에러\n가 발생했습니다.";

struct Versus : ShopFixture {
    // Changes the account, and has the client fetch the profile again.
    void rig(const std::function<void(sandbox::Account&)>& edit) {
        change(edit);
        web().req_GETGAMEUSER();
        game->step();
    }

    void openWithOffer() {
        navigator().openVersusPage();
        waitForPage();
    }

    void open() {
        openWithOffer();
        game->tapSprite("btn_close");
        game->step();
    }

    void touch(Point at) {
        game->tap(at + HardwareInfo::start());
        game->step(2);
    }

    // Whether the item in that column and row carries the select mark.
    bool isMarked(int column, int row) {
        // Items stand 87 apart across and 71 down. Column 1, row 2 has its corner at 156, 241, and
        // the point looked for lies at 165, 250, far enough inside to allow for a mark drawn
        // slightly off the corner.
        const Point corner = HardwareInfo::start() + Point{69.0 + 87 * column, 99.0 + 71 * row};
        const std::vector<Rect> marks = game->findSprites("icon_select");
        return std::ranges::any_of(marks, [&](const Rect& mark) {
            return mark.contains(corner + Point{9, 9});
        });
    }

    bool isOfferOpen() { return game->findSprite("bg_winning_S").has_value(); }
};

TEST_F(Versus, AnUpgradeAnnouncesItsGainOrTheWeaponThatItUnlocksAndEquips) {
    rig([](sandbox::Account& account) { account.tank(account.tankId) = {.id = account.tankId, .item1 = 1}; });
    open();
    game->saveScreen("versus");
    touch(kAttackButton);
    expectBox(kAttackRaised);
    EXPECT_TRUE(game->findText("49,700"));

    // The second upgrade brings the tank to level 2, which unlocks weapon 6. It goes into item2
    // and is marked without a tap on the item.
    touch(kHpButton);
    game->saveScreen("versus-new-weapon");
    expectBox("새로운 특수무기 획득");
    EXPECT_EQ(account().mainTank().item2, 6);
    EXPECT_TRUE(isMarked(1, 2));
    ASSERT_EQ(logged(4, 2).size(), 2u);
    EXPECT_EQ(logged(4, 2).back()["TankUpgradeType"].toInt(), 2);
    EXPECT_EQ(logged(4, 2).back()["TankLv"].toInt(), 2);
}

TEST_F(Versus, OneUpgradeAtATimeAndARefusalChangesNothing) {
    open();
    server().faults().delay("tankupgrade", 1000);
    touch(kAttackButton);
    // Falls into the second in which the first upgrade is unanswered. It is dropped and not kept
    // for later, so one request is all there is after two seconds.
    touch(kHpButton);
    game->advance(2s);
    EXPECT_EQ(sent("tankupgrade").size(), 1u);
    ASSERT_EQ(logged(4, 2).size(), 1u);
    EXPECT_EQ(logged(4, 2).front()["TankUpgradeType"].toInt(), 1);
    game->tapText("확인");

    server().faults().refuse("tankupgrade", 5010);
    touch(kHpButton);
    EXPECT_TRUE(game->findText("충전하기"));
    // Still the one entry of the first upgrade, since a refused upgrade is not logged.
    EXPECT_EQ(logged(4, 2).size(), 1u);
}

TEST_F(Versus, TheSupportTabWorksOnTheOwnSupportTankOnly) {
    open();
    game->tapSprite("tab_tank_2");
    EXPECT_TRUE(game->findSprite("tab_tank_1", "DEFAULT"));

    rig([](sandbox::Account& account) {
        // One level below the top, so that a single upgrade brings up the mark for the maximum and
        // the next touch has nothing left to buy.
        account.tanks.push_back({.id = 41, .attackLevel = sandbox::kTopUpgradeLevel - 1, .item1 = 1});
        account.subTankId = 41;
    });
    // A copy from before the upgrade, which later shows that the client's profile still describes
    // the main tank and its old level.
    const sandbox::OwnedTank main = account().mainTank();
    open();
    game->tapSprite("tab_tank_2");
    game->tapSprite("item", "TeleportShotPluto");
    server().faults().delay("tankupgrade", 1000);
    touch(kAttackButton);
    // Ignored, since the upgrade has yet to be answered.
    game->tapSprite("tab_tank_1");
    game->tapText("확인");
    game->saveScreen("versus-support");
    EXPECT_TRUE(game->findSprite("mark_max"));
    EXPECT_EQ(account().tank(41).item3, 12);
    EXPECT_EQ(webInfo().profile().TankId, main.id);
    EXPECT_EQ(webInfo().profile().Level(), main.level());
    // Tank 41 has reached the top attack level, so this touch must not add a second request.
    touch(kAttackButton);
    EXPECT_EQ(sent("tankupgrade").size(), 1u);

    MyInfo::getInstance().friendwid = wid + 1;
    open();
    game->tapSprite("tab_tank_2");
    EXPECT_TRUE(game->findSprite("tab_tank_2", "OVER"));
}

TEST_F(Versus, OnlyWhatIsStoredStaysMarked) {
    rig([](sandbox::Account& account) {
        account.tank(account.tankId) = {.id = account.tankId, .attackLevel = 8, .item1 = 1, .item2 = 6};
    });
    open();
    // The level is checked before anything is sent: the tap brings the message and no request.
    game->tapSprite("item", "TripleShot");
    EXPECT_TRUE(game->findText("Lv.16 이상 장착 가능"));
    game->saveScreen("versus-locked-weapon");
    EXPECT_THAT(sent("setitemequip"), testing::IsEmpty());

    server().faults().delay("setitemequip", 1000);
    game->tapSprite("item", "AutoTrajectory");
    // Comes while the first item is waiting for its answer, so it is ignored. The marks below must
    // match what the single request stored.
    game->tapSprite("item", "Shield");
    game->advance(2s);
    EXPECT_EQ(sent("setitemequip").size(), 1u);
    EXPECT_TRUE(isMarked(0, 1));
    EXPECT_FALSE(isMarked(1, 1));
    EXPECT_TRUE(isMarked(1, 2));
}

TEST_F(Versus, ErrorAnswersLeaveAPageThatSellsNothing) {
    // Emptied so that lists fetched earlier cannot stand in for the answers refused below.
    webInfo().vecWebTankData = {};
    webInfo().vecWebTankUpData = {};
    for (const char* operation : {"tankupgradeInfo", "goodslist", "tanklist", "InventoryInfo"})
        server().faults().refuse(operation, -999);
    open();
    EXPECT_FALSE(game->findSprite("btn_s_new"));
    touch(kAttackButton);
    EXPECT_THAT(sent("tankupgrade"), testing::IsEmpty());
    // With every list refused the page must still close.
    touch(kPageClose);
    EXPECT_FALSE(game->findSprite("versus_bg"));
}

TEST_F(Versus, StartWaitsForTheJoinsAnswerAndWorksAgainAfterARefusal) {
    constexpr int kJoin = 2200;
    open();
    game->tapSprite("btn_startgame");
    game->step(2);
    server().faults().refuse(kJoin, 2036);
    game->tapSprite("btn_startgame");
    game->step(2);
    game->tapSprite("btn_close");

    server().faults().delay(kJoin, 1000);
    game->tapSprite("btn_startgame");
    game->tapSprite("btn_startgame");
    EXPECT_TRUE(game->runUntil([&] { return game->findSprite("standby_bg").has_value(); }));
    // Two joins in all: the refused one, and one for the double tap, whose second half comes while
    // the answer is awaited.
    EXPECT_EQ(server().journal().frames(kJoin).size(), 2u);
}

TEST_F(Versus, TheTickPutsTheOfferAwayUntilTheNextDay) {
    openWithOffer();
    game->tapSprite("btn_check");
    game->saveScreen("versus-offer");
    game->tapSprite("btn_close");
    EXPECT_EQ(OptionInfo::getInstance().dailyCheck, "2014210");

    openWithOffer();
    EXPECT_FALSE(isOfferOpen());
    // The tick holds back only the offer that comes by itself. This button still opens it, and
    // then without a tick box.
    game->tapSprite("BTN_Vic_S");
    EXPECT_TRUE(isOfferOpen());
    EXPECT_FALSE(game->findSprite("btn_check"));

    // A day later the stored date no longer matches, so the offer comes up by itself again.
    game->clock().setNow(game->clock().now() + 24h);
    openWithOffer();
    EXPECT_TRUE(isOfferOpen());
}

TEST_F(Versus, ABoughtStreakIsShownAndNotOfferedAgain) {
    rig([](sandbox::Account& account) { account.coins = 6000; });
    openWithOffer();
    game->tapText("6000");
    expectBox("5연승부터 시작합니다.");
    EXPECT_FALSE(isOfferOpen());
    EXPECT_TRUE(game->findText("5"));
    EXPECT_EQ(account().streak, 5);

    game->tapSprite("BTN_Vic_S");
    // With a streak of five already bought this choice does nothing and the offer stays. The one
    // at 11000 costs more than the account ever held and leaves the page, again without an order.
    game->tapText("3000");
    EXPECT_TRUE(isOfferOpen());
    game->tapText("11000");
    EXPECT_FALSE(game->findSprite("versus_bg"));
    EXPECT_EQ(sent("buygoods").size(), 1u);
}

TEST_F(Versus, AStreakThatCannotBeBoughtEndsInTheFailureResult) {
    open();
    // Makes one attempt from the button to the message. The function passed in runs between the
    // tap and the check of the box, which is the time to take a picture or cut the connection.
    // Each attempt must leave the offer closed and the streak at zero, so the attempts can follow
    // each other on one page.
    const auto buyAndExpect = [&](
                                  const std::string& text, const std::function<void()>& meanwhile = [] {}) {
        game->tapSprite("BTN_Vic_S");
        game->tapText("3000");
        meanwhile();
        expectBox(text);
        EXPECT_FALSE(isOfferOpen());
        EXPECT_EQ(MyInfo::getInstance().winContinuity, 0);
    };

    server().faults().refuse("buygoods", 5301);
    buyAndExpect(std::string("5301") + kFailure);
    // Now the purchase itself goes through and the request after it is refused, so the text
    // carries that request's number.
    server().faults().refuse(2630, 2043);
    const std::string refused = std::string("2043") + kFailure;
    buyAndExpect(refused, [&] {
        ASSERT_TRUE(game->runUntil([&] { return game->findText(refused).has_value(); }));
        game->saveScreen("versus-streak-refused");
    });
    server().faults().drop(2630);
    // The answer is dropped, so it is the lost connection that ends the wait, and there is no
    // number to show.
    buyAndExpect(kFailure, [&] { server().game().disconnect(wid); });

    // Counted before the last attempt, which starts with the connection gone and must fail before
    // anything is ordered.
    const std::size_t purchases = sent("buygoods").size();
    buyAndExpect(kFailure);
    EXPECT_EQ(sent("buygoods").size(), purchases);
}

}  // namespace
}  // namespace brakkon::test
