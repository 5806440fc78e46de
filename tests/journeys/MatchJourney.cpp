/*
 * Plays two matches against the computer, one to win and one to lose, and checks that the client's
 * result agrees with the referee's. The loss comes on a streak of five, which leads through a race
 * rank popup and a coin purchase to the streak's defence. A last search is broken off by a join
 * error. Each match is set up in server().matches() before the tap that starts it.
 */
#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "sandbox/game/GameServer.h"

namespace brakkon::test {
namespace {

constexpr int kJoinError = 2205;
constexpr int kRoomIsGone = 2032;
constexpr int kRaceRank = 2653;

TEST_F(Journey, Match) {
    startInLobby();
    MatchPlayer player(*game, server());

    server().matches() = {
        .seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 0};
    game->tapText("대전하기");
    game->advance(1s);
    // This popup does not have to appear, so it is closed only if found.
    if (game->findSprite("bg_winning_S")) game->tapSprite("btn_close");
    game->tapSprite("btn_startgame");
    // The same sprite sits on two screens in a row: the first tap leads to the buffs, the second
    // starts the search.
    game->tapSprite("btn_startgame");
    player.saveWhenShown("btn_standby_exit", 2, "match-room");
    player.awaitMatch();
    player.saveWhenShown("turn_title", 8, "match-start");
    ASSERT_TRUE(player.awaitOwnTurn());
    player.drive("right_navi", 20);
    game->saveScreen("match-turn");
    player.aimAtEnemy();
    game->saveScreen("match-aim");
    player.release();
    game->step(18);
    game->saveScreen("match-flight");
    player.saveWhenShown("Damage", 7, "match-hit");
    while (player.awaitOwnTurn()) {
        player.aimAtEnemy();
        player.release();
    }
    game->saveScreen("match-over");
    player.awaitResult();
    game->saveScreen("match-won");
    EXPECT_EQ(player.referee().winner(), 0);
    ASSERT_TRUE(MyInfo::getInstance().resultInfo);
    EXPECT_TRUE(MyInfo::getInstance().resultInfo->isWin());

    // Changed on the server between the matches: a streak worth defending, and no coins to pay for
    // it.
    server().accounts().change(MyInfo::getInstance().wid, [](sandbox::Account& account) {
        account.streak = 5;
        account.coins = 0;
    });
    // From the result screen, once its box is closed.
    const auto playAgain = [&](const std::string& screen) {
        // Ends with the start button, so the caller still has to wait for the match or the waiting
        // room.
        game->tapText("확인");
        game->advance(500ms);
        game->saveScreen(screen);
        game->tapText("대전하기");
        game->saveScreen("match-buffs");
        game->tapSprite("btn_startgame");
    };
    server().matches() = {
        .seed = 11, .map = 3, .firstSeat = 1, .computer = sandbox::Skill::Strong, .searchSeconds = 0};
    playAgain("match-result-won");
    player.awaitMatch();
    player.saveWhenShown("Damage", 7, "match-struck");
    while (player.awaitOwnTurn()) {
        const bool isEnemyRight =
            player.referee().field().tanks[1].position.x > MatchPlayer::tank().position.x;
        // This match is to be lost, so aimAtEnemy is not used. The two angles mirror each other
        // around 90, and the enemy's side decides between them.
        player.aim({isEnemyRight ? 150 : 30, 120});
        player.release();
    }
    player.awaitResult();
    game->saveScreen("match-lost");
    EXPECT_EQ(player.referee().winner(), 1);
    ASSERT_TRUE(MyInfo::getInstance().resultInfo);
    EXPECT_FALSE(MyInfo::getInstance().resultInfo->isWin());

    // A race rank that comes meanwhile lies over the streak's defence, which is still there once it is
    // closed.
    ASSERT_TRUE(game->runUntil([&] { return game->findText("5000").has_value(); }));
    server().game().push(MyInfo::getInstance().wid,
                         sandbox::Message(kRaceRank).i16(0).i8(1).i32(1000).i32(12));
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("league_popup_bg").has_value(); }));
    game->saveScreen("match-race-rank");
    game->tapSprite("lastweek_btn_ok");
    game->step();
    game->saveScreen("match-defence");
    EXPECT_TRUE(game->findText("5000"));

    // The streak's defence is too dear, so the charge page opens, and closes to the result again.
    game->tapText("5000");
    game->tapText("50");
    expectBox("코인28000을\n성공적으로 구매 하였습니다.");
    game->tapSprite("btn_close");
    player.awaitResult();
    // The purchase of 28000 now covers the price of 5000, so the same tap that opened the charge
    // page buys the defence.
    game->tapText("5000");
    EXPECT_TRUE(game->runUntil([&] { return game->findText("5연승을 방어하였습니다.").has_value(); }));
    game->saveScreen("match-defended");
    expectBalances();
    // Still five, although the match was lost.
    EXPECT_EQ(account().streak, 5);

    // Keeps the search open long enough for the error to arrive in the waiting room; the matches
    // above used 0.
    server().matches().searchSeconds = 10;
    playAgain("match-result-defended");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("btn_standby_exit").has_value(); }));
    server().game().push(MyInfo::getInstance().wid, sandbox::Message(kJoinError).i16(kRoomIsGone));
    // The box must show the client's own text for the code that was pushed.
    expectBox(MessageList::getInstance().getMessage(kRoomIsGone));
    EXPECT_TRUE(game->runUntil([&] { return game->findSprite("btn_m_start").has_value(); }));
}

}  // namespace

}  // namespace brakkon::test
