/*
 * Tests the first start of a new player, from the choice of pilot and tank to the card that
 * registers him, and on to the tutorial. The fixture launches the game and passes the title, so
 * each test begins at the choice of pilot. Registering must happen once only, however often the
 * player taps, goes back or retries.
 */
#include "application/Journey.h"
#include "engine/VexelView.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon::test {
namespace {

constexpr const char* kDelayed = "접속이 지연되고 있습니다.\n다시 시도하시겠습니까?";

struct FirstSetup : Journey {
    FirstSetup() {
        launchInstalled();
        passTitle();
    }

    // Accepts the pilot and the tank offered at first, one tap for each step.
    void goToCard() {
        game->tapText("다음단계");
        game->tapText("다음단계");
        game->step();
    }

    // Leaves the card and returns to it, which gives a new card whose button can be used again.
    void goBackAndForth() {
        game->tapText("이전단계");
        game->tapText("다음단계");
        game->step();
    }

    static bool isInTutorial() { return ZoGlobals::sv->presentSceneAs<TutorialScene>() != nullptr; }
    std::size_t registrations() { return server().journal().requests("addgameuser").size(); }
};

TEST_F(FirstSetup, TheChoicesSurviveGoingBackAndAreRegistered) {
    game->saveScreen("setup-pilot");
    EXPECT_TRUE(game->findSprite("btn_ae_m", "OVER"));
    game->tapText("다음단계");
    game->saveScreen("setup-tank");
    EXPECT_TRUE(game->findText("발렌서"));
    game->tapSprite("tank_thumnail", "DrillDigger_");
    game->tapText("이전단계");

    game->tapSprite("btn_ag_w");
    game->saveScreen("setup-pilot-guardians");
    game->tapSprite("btn_ap_m");
    EXPECT_TRUE(game->findText("카이론"));
    EXPECT_TRUE(game->findSprite("btn_ae_m", "DEFAULT"));
    game->tapText("다음단계");
    game->saveScreen("setup-tank-pluto");
    game->tapText("다음단계");
    game->saveScreen("setup-card");
    EXPECT_TRUE(game->findText("2014,03,10"));
    goBackAndForth();

    // The answer is slow, so the second tap falls while the first registration is on its way and
    // must not send another.
    server().faults().delay("addgameuser", 1000);
    game->tapText("다음단계");
    game->tapText("다음단계");
    ASSERT_TRUE(game->runUntil(isInTutorial));
    ASSERT_EQ(registrations(), 1u);
    const JsonValue sent = server().journal().requests("addgameuser").front();
    EXPECT_EQ(sent["a"].toInt(), 3);
    EXPECT_EQ(sent["tid"].toInt(), 42);
}

TEST_F(FirstSetup, ARefusedRegistrationIsTriedAgainFromANewCard) {
    goToCard();
    server().faults().refuse("addgameuser", -101);
    game->tapText("다음단계");
    game->step();
    EXPECT_TRUE(game->findText("유저 등록 실패 : -101"));
    game->tapText("확인");
    // The card that was refused is spent: its button sends nothing more, so the count stays at 1
    // until the player comes back to a new one.
    game->tapText("다음단계");
    EXPECT_EQ(registrations(), 1u);

    goBackAndForth();
    game->tapText("다음단계");
    EXPECT_TRUE(game->runUntil(isInTutorial));
}

TEST_F(FirstSetup, OnceRegisteredEveryRetryOnlyFetchesTheProfile) {
    constexpr int kRetries = 12;
    goToCard();
    // The first fetch and twelve retries use up thirteen answers: twelve with -999 as text, then
    // one with 0 as a number. Neither may pass for a profile.
    server().faults().answer("getgameuser", R"({"Wid":"-999"})", kRetries);
    server().faults().answer("getgameuser", R"({"Wid":0})");
    game->tapText("다음단계");
    for (int i = 0; i < kRetries; ++i) game->tapText("확인");
    game->step();
    EXPECT_TRUE(game->findText(kDelayed));
    game->tapSprite("btn_close");
    EXPECT_FALSE(isInTutorial());

    // The player is registered already, so the new card only has to fetch the profile, and the
    // count stays at 1.
    goBackAndForth();
    game->tapText("다음단계");
    EXPECT_TRUE(game->runUntil(isInTutorial));
    EXPECT_EQ(registrations(), 1u);
}

}  // namespace
}  // namespace brakkon::test
