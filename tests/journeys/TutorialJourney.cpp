#include <fmt/format.h>

#include "application/Journey.h"
#include "application/TutorialPlayer.h"
#include "screens/lobby/main/MainPage.h"

namespace brakkon::test {
namespace {

using enum LessonStep;

TEST_F(Journey, Tutorial) {
    launchInstalled();
    passTitle();
    game->tapSprite("btn_ae_w");
    for (int page = 0; page < 3; ++page) {
        game->advance(700ms);
        game->tapText("다음단계");
    }

    TutorialPlayer player(*game);
    server().journal().clear();
    player.onStep = [&] { game->saveScreen(fmt::format("tutorial-{:02}", static_cast<int>(player.step()))); };

    player.playTo(ShotTrial);
    EXPECT_FALSE(player.shoot(TutorialPlayer::kShortPull));
    EXPECT_TRUE(game->findText("조작 실패"));
    player.playTo(WindTrial);
    EXPECT_TRUE(game->findText("3M"));
    EXPECT_FALSE(player.shoot(TutorialPlayer::kShortPull));
    player.playTo(ItemTrial);
    EXPECT_TRUE(game->findText("0M"));
    game->tapSprite("item", "DoubleShot");
    player.playTo(End);
    EXPECT_THAT(server().journal().requests(), testing::IsEmpty());
    EXPECT_THAT(server().journal().gameLog(), testing::IsEmpty());

    player.finish();
    EXPECT_TRUE(ZoGlobals::sv->presentSceneAs<MainPage>());
    EXPECT_TRUE(game->runUntil([&] { return game->findText("대전하기").has_value(); }));
}

}  // namespace
}  // namespace brakkon::test
