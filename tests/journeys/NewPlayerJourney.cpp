/*
 * Takes a new player from the first launch through the tutorial, a first upgrade, a buff and a won
 * match, then starts the client again. Coins, energy, points and streak are followed in the
 * server's account, the client and the web profile, which must agree both right after the match
 * and after the second start.
 */
#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "application/TutorialPlayer.h"
#include "data/MyInfo.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

constexpr int kStartingCoins = 50000;
constexpr int kFirstUpgradePrice = 300;
constexpr int kHealthBuffPrice = 600;
// The starting tank's 1501, with 2% for the upgrade and 10% for the buff.
constexpr int kRaisedHitPoints = 1681;

TEST_F(Journey, NewPlayer) {
    // The two seconds of search leave the waiting room up for its screenshot, which is taken after
    // 700ms.
    server().matches() = {
        .seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 2};
    const auto look = [&](const std::string& name) {
        game->advance(700ms);
        game->saveScreen("new-player-" + name);
    };

    launch();
    game->tapText("동의");
    passTitle();
    game->tapSprite("btn_ae_w");
    for (const char* page : {"pilot", "tank", "card"}) {
        look(page);
        game->tapText("다음단계");
    }
    TutorialPlayer(*game).finish();

    // Last week's ranks open the first visit.
    game->tapSprite("btn_close");
    look("main-page");
    EXPECT_EQ(account().avatar, 2);
    EXPECT_EQ(account().coins, kStartingCoins);
    expectBalances();

    game->tapText("대전하기");
    look("streak-offer");
    game->tapSprite("btn_close");
    // The lower of the two panels is for the hit points.
    game->tapSprite("btn_s_new");
    game->tapText("확인");
    look("versus");
    game->tapSprite("btn_startgame");
    game->step(2);
    // The second coin button is the one for the hit points.
    game->tap(game->findSprites("btn_coin").at(1).center());
    look("buffs");
    game->tapSprite("btn_startgame");
    look("waiting-room");

    MatchPlayer player(*game, server());
    player.awaitMatch();
    // The two bonuses add up instead of multiplying: 1501 * 1.12 = 1681.12, cut to 1681, where
    // 1.02 * 1.10 would give 1684.
    EXPECT_EQ(player.referee().field().tanks[0].maxHp, kRaisedHitPoints);
    // 50000 - 300 - 600 = 49100, the balance before any winnings.
    const int coinsBefore = kStartingCoins - kFirstUpgradePrice - kHealthBuffPrice;
    EXPECT_EQ(account().coins, coinsBefore);
    while (player.awaitOwnTurn()) {
        player.aimAtEnemy();
        player.release();
    }
    player.awaitResult();
    ASSERT_EQ(player.referee().winner(), 0);
    look("best-score");
    game->tapSprite("btn_close");
    look("result");

    game->tapText("나가기");
    look("main-page-after");
    // A copy, so the state right after the match can still be compared after the second launch.
    const sandbox::Account after = account();
    EXPECT_GT(after.coins, coinsBefore);
    // The match has cost one energy.
    EXPECT_EQ(after.energy, sandbox::kMaxEnergy - 1);
    const auto expectTheWinner = [&] {
        expectBalances();
        EXPECT_EQ(webInfo().profile().Wid, after.wid);
        EXPECT_EQ(webInfo().profile().GameMoney, after.coins);
        EXPECT_EQ(webInfo().profile().HasEnergy, after.energy);
        EXPECT_EQ(webInfo().profile().TankHPLevel, 1);
        EXPECT_EQ(MyInfo::getInstance().winContinuity, 1);
        EXPECT_TRUE(game->findText(std::to_string(after.points))) << "the league list has the match's score";
    };
    expectTheWinner();

    launch();
    passTitle();
    look("main-page-next-start");
    expectTheWinner();
    // The account was created once, and the second start found it again.
    EXPECT_EQ(server().journal().requests("addgameuser").size(), 1u);
}

}  // namespace
}  // namespace brakkon::test
