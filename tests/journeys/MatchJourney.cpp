#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"

namespace brakkon::test {
namespace {

TEST_F(Journey, Match) {
    startInLobby();
    MatchPlayer player(*game, server());

    server().matches() = {
        .seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 0};
    navigator().openWaitingRoom();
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

    server().matches() = {
        .seed = 11, .map = 3, .firstSeat = 1, .computer = sandbox::Skill::Strong, .searchSeconds = 0};
    navigator().openWaitingRoom();
    player.awaitMatch();
    player.saveWhenShown("Damage", 7, "match-struck");
    while (player.awaitOwnTurn()) {
        const bool isEnemyRight =
            player.referee().field().tanks[1].position.x > MatchPlayer::tank().position.x;
        player.aim({isEnemyRight ? 150 : 30, 120});
        player.release();
    }
    player.awaitResult();
    game->saveScreen("match-lost");
    EXPECT_EQ(player.referee().winner(), 1);
    ASSERT_TRUE(MyInfo::getInstance().resultInfo);
    EXPECT_FALSE(MyInfo::getInstance().resultInfo->isWin());
}

}  // namespace

}  // namespace brakkon::test
