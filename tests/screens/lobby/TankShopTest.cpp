/*
 * Works the tank page through taps and reads the outcome from the picture, the sandbox account,
 * the journal of requests and the client's own profile. A test that needs another starting account
 * changes it before open(), and sets delays or refusals before the tap whose request they are
 * meant to meet. A tap on a tank that is not owned selects it for the buy text, while a tap on an
 * owned one asks for a change of the main tank.
 */
#include "ShopFixture.h"
#include "data/MessageList.h"
#include "data/TankInfoList.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

struct TankShop : ShopFixture {
    void open() {
        navigator().openTankPage();
        waitForPage();
    }

    // The list is drawn over the card, so its picture is the one found.
    void select(const std::string& model) {
        game->tapSprite("tank_thumnail", model + "_");
        game->step();
    }
};

TEST_F(TankShop, ABoughtTankBecomesTheMainTankAndCanBeUpgraded) {
    open();
    game->saveScreen("tank-shop");
    EXPECT_TRUE(game->findSprite("own_txt"));
    EXPECT_FALSE(game->findSprite("tankslot_select"));

    game->tapSprite("tab_txt", "guardians");
    select("Skorpid");
    game->saveScreen("tank-shop-special");
    EXPECT_TRUE(game->findSprite("icon_33000coin"));
    EXPECT_TRUE(game->findText("120"));
    game->tapText("탱크구매");
    expectBox("스코피드를 성공적으로 구매 하였습니다.");
    EXPECT_EQ(account().tankId, 73);
    EXPECT_EQ(logged(4, 1).at(0)["TankID"].toInt(), 73);
    EXPECT_FALSE(game->findSprite("tank_subscript", "Skorpid"));
    EXPECT_FALSE(game->findText("탱크구매"));

    game->tapSprite("btn_s_new");
    game->tapText("확인");
    EXPECT_EQ(account().tank(73).hpLevel, 1);
    expectBalances();
}

TEST_F(TankShop, ATankIsOrderedOnceAndDeliveredWhateverIsSelectedMeanwhile) {
    open();
    // Both answers are held back so that the taps below fall into the time when the first order is
    // still open.
    server().faults().delay("buygoods", 1000);
    server().faults().delay("tankinfo", 2000);
    select("PinPointer");
    game->tapText("탱크구매");
    select("DrillDigger");
    game->tapText("탱크구매");
    expectBox("핀포인터를 성공적으로 구매 하였습니다.");
    select("PinPointer");
    game->tapText("탱크구매");
    select("DrillDigger");
    // Three seconds cover both delays, 1000 and 2000 ms, even if one request follows the other.
    game->advance(3s);
    EXPECT_EQ(sent("buygoods").size(), 1u);
    EXPECT_EQ(account().tankId, 11);
    EXPECT_EQ(account().gems, 260);
}

TEST_F(TankShop, TheOwnedTankTouchedLastBecomesTheMainTank) {
    change([](sandbox::Account& account) {
        account.tanks.insert(account.tanks.end(), {{.id = 11}, {.id = 12}});
    });
    open();
    // The first change is still unanswered when the second tank is touched, so the later choice,
    // 12, has to win in the account and in the profile alike.
    server().faults().delay("changetank", 1000);
    select("PinPointer");
    select("DrillDigger");
    game->advance(2s);
    EXPECT_EQ(account().tankId, 12);
    EXPECT_EQ(webInfo().profile().TankId, 12);
}

TEST_F(TankShop, AnUpgradeRightAfterTheChoiceReachesTheNewMainTank) {
    change([](sandbox::Account& account) { account.tanks.push_back({.id = 11}); });
    open();
    server().faults().delay("changetank", 1000);
    select("PinPointer");
    // Tapped while the change to tank 11 is still on its way; the new level must land on tank 11
    // and not on the main tank before it.
    game->tapSprite("btn_s_new");
    game->advance(2s);
    EXPECT_EQ(webInfo().profile().TankId, 11);
    EXPECT_EQ(webInfo().profile().TankHPLevel, 1);
}

TEST_F(TankShop, ARefusalChangesNothingAndAllowsAnotherTry) {
    change([](sandbox::Account& account) { account.gems = 39; });
    open();
    select("PinPointer");
    // The second pass shows that a refused order does not count as open: the same tap must bring
    // the message again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game->tapText("탱크구매");
        expectBox(MessageList::getInstance().getMessage(-403));
    }
    EXPECT_TRUE(sent("tankinfo").empty());
}

TEST_F(TankShop, WhatIsUnlistedComingOrAPrizeIsNotSold) {
    constexpr Millis kApril2013 = 1366000000s;
    server().faults().answer("goodslist", R"({"goods":[{"Type":3,"ItemIndex":43,"PriceCash":120}]})");
    // The mark keeps tank 12 from being selected, so the text of the owned tank shown before stays
    // in the picture.
    TankInfoList::getInstance().getTankInfoData(12)->mark = "notyet";
    open();
    select("DrillDigger");
    EXPECT_TRUE(game->findSprite("own_txt"));
    game->tapSprite("tab_txt", "pluto");
    select("Destructor");
    EXPECT_FALSE(game->findSprite("own_txt"));
    EXPECT_FALSE(game->findText("탱크구매"));

    select("Strider");
    EXPECT_TRUE(game->findText("탱크구매"));
    // Only the clock differs between the two looks at Strider, so the date alone takes the buy
    // text away.
    game->clock().setNow(kApril2013);
    select("Strider");
    game->saveScreen("tank-shop-prize");
    EXPECT_FALSE(game->findText("탱크구매"));

    // The tank is put straight into the account, and the page has to learn of it through the
    // confirmed event.
    change([](sandbox::Account& account) {
        account.invitations.resize(30);
        account.tanks.push_back({.id = 43});
    });
    game->tapSprite("btn_event02");
    game->tapText("확인");
    game->step(2);
    EXPECT_TRUE(game->findSprite("own_txt"));
}

}  // namespace
}  // namespace brakkon::test
