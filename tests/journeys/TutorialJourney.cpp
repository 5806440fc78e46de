#include <cmath>
#include <numbers>
#include <optional>

#include <fmt/format.h>

#include "application/Journey.h"
#include "application/TutorialPlayer.h"
#include "battle/BattleLayer.h"
#include "battle/hud/ControlUI.h"
#include "battle/tank/Tank.h"
#include "screens/lobby/main/MainPage.h"

namespace brakkon::test {
namespace {

using enum LessonStep;

// A pull at 45 degrees that brings the gauge to that share of the way to the enemy's skull, which the gauge
// puts at the power that passes 5 pixels above the enemy's feet.
Point pullToSkull(double share) {
    constexpr double kDegrees = 45;
    constexpr Point kAimPoint{0, -5};
    const Tank& tank = TutorialPlayer::tank();
    std::optional<int> skull;
    for (const auto& other : TutorialPlayer::scene()->layer().tanks) {
        if (!other->isMine()) skull = powerToReach(other->position - tank.position + kAimPoint, kDegrees, 0);
    }
    EXPECT_TRUE(skull);
    const double length = share * skull.value_or(0) / ZoGlobals::POWER * TutorialPlayer::kFullPull;
    const double radians = kDegrees * std::numbers::pi / 180;
    return {-length * std::cos(radians), length * std::sin(radians)};
}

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
    // As the README says, at 45 degrees: well before the skull's pin it falls short; at the pin, it hits.
    player.playTo(ShotTrial);
    EXPECT_FALSE(player.shoot(pullToSkull(0.7)));
    player.playTo(ShotTrial);
    EXPECT_TRUE(player.shoot(pullToSkull(1.0)));
    // As the README says, the hand's pull in the wind lesson waits for a click to fire.
    player.playTo(WindNow);
    game->tapSprite("tutorial_btn_next");
    EXPECT_FALSE(player.awaitTurn());
    EXPECT_EQ(player.step(), WindPull);
    player.playTo(WindTrial);
    EXPECT_TRUE(game->findText("3M"));
    EXPECT_FALSE(player.shoot(TutorialPlayer::kShortPull));
    // The special weapon's and the support tank's demonstrations fire by themselves, so the player never
    // waits at their steps.
    player.playTo(ItemLoaded);
    game->tapSprite("tutorial_btn_next");
    game->advance(2500ms);
    game->saveScreen("tutorial-21");
    EXPECT_TRUE(player.awaitTurn());
    EXPECT_EQ(player.step(), ItemShown);
    player.playTo(ItemTrial);
    EXPECT_TRUE(game->findText("0M"));
    game->tapSprite("item", "DoubleShot");
    player.playTo(SupportMarks);
    game->tapSprite("tutorial_btn_next");
    EXPECT_TRUE(player.awaitTurn());
    EXPECT_EQ(player.step(), SupportShown);
    player.playTo(End);
    EXPECT_THAT(server().journal().requests(), testing::IsEmpty());
    EXPECT_THAT(server().journal().gameLog(), testing::IsEmpty());

    player.finish();
    EXPECT_TRUE(ZoGlobals::sv->presentSceneAs<MainPage>());
    EXPECT_TRUE(game->runUntil([&] { return game->findText("대전하기").has_value(); }));
}

}  // namespace
}  // namespace brakkon::test
