/*
 * Tests the choice of a supporting tank on the main page, either one of the player's own or one
 * lent by a friend. Own tanks are free to choose; a friend's may be resting, and a fee sent as
 * buygoods lifts that. The chosen tank and its lender are read from MyInfo, where 0 stands for no
 * lender.
 */
#include "HubFixture.h"
#include "data/MyInfo.h"

namespace brakkon::test {
namespace {

struct SubTankTest : HubFixture {
    void open() {
        enter();
        game->tapText("보조탱크");
        game->step(3);
    }

    // Times count from the harness's start, so a rest is given as the time from then until the
    // tank is ready.
    static sandbox::Millis after(Millis time) { return (Harness::kStartTime + time).count(); }

    void restFriendsTanks(Millis time) {
        change([&](sandbox::Account& account) {
            for (sandbox::Friendship& tie : account.friends) tie.tankAt = after(time);
        });
    }
};

TEST_F(SubTankTest, TheChoiceIsShownOnTheCardAndKeptForTheJoin) {
    // The level shown is the sum of both: 4 + 3 gives the 7 of tank 70, and 2 + 1 the 3 of tank
    // 40.
    change([](sandbox::Account& account) {
        account.tanks.push_back({.id = 40, .attackLevel = 2, .hpLevel = 1});
        account.tanks.push_back({.id = 70, .attackLevel = 4, .hpLevel = 3});
    });
    open();
    EXPECT_FALSE(game->findSprite("league_btn_tankshop"));

    const struct {
        const char* level;
        int tank;
        int lender;
    } kRows[] = {{"10", 100, 0}, {"7", 70, 0}, {"3", 40, 0}, {"12", 11, widOf("명사수지훈")}};
    for (double y = 168; const auto& [level, tank, lender] : kRows) {
        // exchange() hands out the present y and moves on by one row, so the touches fall at 168,
        // 244, 320 and 396.
        game->tap(HardwareInfo::start() + Point{747, std::exchange(y, y + 76)});
        game->step();
        EXPECT_EQ(MyInfo::getInstance().subtankid, tank);
        EXPECT_EQ(MyInfo::getInstance().friendwid, lender);
        EXPECT_EQ(sent("setsubtank").back()["stid"].toInt(), tank);
        EXPECT_LT(game->findText(level)->x, HardwareInfo::START_X + 379) << "the card's level";
    }
    game->saveScreen("main-support-chosen");
}

TEST_F(SubTankTest, OneFeeAtATimeLiftsACooldown) {
    // A rest of 90 minutes is shown as 1h, with the remainder dropped.
    restFriendsTanks(90min);
    open();
    game->saveScreen("main-support-resting");
    EXPECT_TRUE(shows("1h"));

    server().faults().refuse("buygoods", 5301);
    tapRowButton("명사수지훈");
    game->saveScreen("main-support-fee");
    game->tapText("탱크사용");
    game->step(2);
    EXPECT_TRUE(shows("충전하기"));
    game->tapSprite("btn_close");

    // The second friend is tried while the first fee is still being paid, and only the first may
    // be lifted.
    server().faults().delay("buygoods", 2000);
    for (const char* lender : {"명사수지훈", "달빛소녀"}) {
        tapRowButton(lender);
        game->tapText("탱크사용");
    }
    expectBox("명사수지훈님의\n탱크를 재사용 할 수 있습니다.");
    game->step(2);
    EXPECT_FALSE(game->findSprite("dimm"));
    EXPECT_TRUE(shows("48,000"));
    // With the rest lifted, the same button now picks the tank without a fee.
    tapRowButton("명사수지훈");
    EXPECT_EQ(MyInfo::getInstance().friendwid, widOf("명사수지훈"));
}

TEST_F(SubTankTest, ACooldownThatRunsOutWhileTheFeeIsOfferedIsNotSold) {
    restFriendsTanks(20s);
    open();
    tapRowButton("명사수지훈");
    // The rest ends while the offer is open, so accepting it must send no purchase.
    game->advance(20s);
    game->tapText("탱크사용");
    game->step(3);
    EXPECT_TRUE(sent("buygoods").empty());
    EXPECT_FALSE(game->findSprite("btn_reselect"));
}

}  // namespace
}  // namespace brakkon::test
