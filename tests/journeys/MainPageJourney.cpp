/*
 * Tours the main page of a player whose league has just ended: the reward, the last ranks, the
 * league list, the weapon picker, the friends and support tank tabs, and a challenge in each
 * direction. The account is prepared before the launch, so the first login already finds the old
 * league's points and reward.
 */
#include "application/Journey.h"
#include "engine/HardwareInfo.h"
#include "engine/VexelView.h"
#include "sandbox/game/GameServer.h"

namespace brakkon::test {
namespace {

TEST_F(Journey, MainPage) {
    const int wid = server().registerPlayer(1);
    server().accounts().change(wid, [](sandbox::Account& account) {
        account.league = 2;
        account.oldPoints = 1840;
        account.leagueReward = 1500;
        account.energy = 3;
    });
    const auto look = [&](const std::string& name) {
        game->advance(700ms);
        game->saveScreen(name);
    };

    launchInstalled();
    passTitle();
    look("main-last-league");
    game->tapSprite("lastweek_btn_ok");
    look("main-last-ranks");
    game->tapSprite("btn_close");
    look("main-page");
    // The reward of 1500 on top of 50,000 coins.
    EXPECT_TRUE(game->findText("51,500"));

    // The league's last row can be dragged wholly into its window, which ends on the screen.
    const auto lowestRow = [&] {
        Rect lowest;
        for (const Rect& row : game->findSprites("f_list_slot")) {
            if (row.bottom() > lowest.bottom()) lowest = row;
        }
        return lowest;
    };
    // Drags the list up until a drag no longer changes the lowest row, which means its end is
    // reached. The first pass compares with an empty Rect, so at least one drag is made as long as
    // a row is on screen.
    for (Rect before; before != lowestRow();) {
        before = lowestRow();
        game->drag(before.center(), before.center() - Point{0, 300});
    }
    look("main-league-end");
    const Rect window = *game->findSprite("list_bg");
    EXPECT_LE(window.bottom(), ZoGlobals::sv->_height);
    EXPECT_LT(lowestRow().bottom(), window.bottom());
    // Measured from START_Y, the last row ends at 479.
    EXPECT_EQ(lowestRow().bottom() - HardwareInfo::START_Y, 131 + 350 - 2) << "the list stands at its end";

    game->tapSprite("item");
    game->tapSprite("item", "TripleShot");
    look("main-weapon-picker");
    game->tapSprite("slot_over");

    game->tapText("친구");
    look("main-friends");
    game->tapSprite("btn_menu");
    look("main-menu");
    game->tapSprite("btn_menu_close");

    game->tapText("보조탱크");
    look("main-support-tanks");

    game->tapText("친구와대전");
    server().game().challenge(server().accounts().player(wid).friends.front().friendWid, wid);
    look("main-challenged");
    game->tapText("거절");

    game->drag(game->findText("포탄배달부")->center(), game->findText("대전하기")->center() + Point{400, 50});
    game->tapSprite("btn_fight");
    look("main-challenging");
    // A match exists only once the challenged friend has been brought into one.
    EXPECT_TRUE(game->runUntil([&] { return server().game().match() != nullptr; }));
}

}  // namespace
}  // namespace brakkon::test
