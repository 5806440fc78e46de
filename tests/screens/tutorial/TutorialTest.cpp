#include <gmock/gmock.h>

#include "application/TutorialPlayer.h"
#include "battle/map/GeoLayer.h"
#include "battle/tank/GunBarrel.h"
#include "data/MapList.h"
#include "data/MyInfo.h"
#include "data/WeaponList.h"
#include "screens/startup/Preload.h"
#include "support/PageHarness.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

using enum LessonStep;
using testing::ElementsAre;

constexpr int kBalancer = 10;
constexpr Point kTooShortToFire{-29, 0};

class Tutorial : public testing::Test {
protected:
    Tutorial() {
        pushPreload();
        game.loadPushed();
    }

    void open(int model = kBalancer) {
        webInfo().webGameUserData = std::make_shared<WebGameUserData>();
        webInfo().webGameUserData->TankId = model;
        scene->loadGameResource();
        game.settle();
    }

    TutorialPlayer openAt(LessonStep step, int model = kBalancer) {
        open(model);
        TutorialPlayer player(game);
        player.playTo(step);
        return player;
    }

    // Gives the column where the tank stops.
    double drive(const char* button, int frames) {
        const Point centre = game.findSprite(button).value().center();
        game.press(centre);
        game.step(frames);
        game.release(centre);
        return TutorialPlayer::tank().position.x;
    }

    PageHarness game;
    const Ref<TutorialScene> scene = make<TutorialScene>();
};

class StartingTank : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(StartingTank, HitsInEveryDemonstrationAndFinishes) {
    TutorialPlayer player = openAt(End, GetParam());
    EXPECT_EQ(scene->layer().tankAt(TutorialScene::kEnemyTank)->hp(), 100);
    player.finish();

    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, StartingTank, testing::Values(10, 11, 12, 40, 41, 42, 70, 71, 72),
                         testing::PrintToStringParamName());

TEST_F(Tutorial, TheFirstTwoLessonsRepeatAfterAMissAndTheLastTwoGoOn) {
    TutorialPlayer player = openAt(ShotTitle);
    const struct {
        LessonStep trial, verdict, following;
    } misses[] = {{ShotTrial, ShotMissed, ShotTrial},
                  {WindTrial, WindMissed, WindTrial},
                  {ItemTrial, ItemJudged, SupportTitle},
                  {SupportTrial, SupportMissed, Friends}};
    for (const auto& miss : misses) {
        player.playTo(miss.trial);
        // To the left, and out of the map.
        player.shoot({100, 60});
        EXPECT_EQ(player.step(), miss.verdict);
        EXPECT_TRUE(game.findText("조작 실패"));
        game.tapSprite("tutorial_btn_next");
        EXPECT_EQ(player.step(), miss.following);
    }
}

// What the player sees when the lesson next waits for them: a tap on next that leads back to the same words
// looks as if it had been lost.
TEST_F(Tutorial, EveryShownNextChangesTheWordsOnScreenAtItsFirstTap) {
    TutorialPlayer player = openAt(ShotTitle);
    struct Screen {
        LessonStep step;
        bool isNextShown;
        std::vector<std::string> texts;
    };
    std::vector<Screen> screens;
    player.onStep = [&] {
        screens.push_back({player.step(), game.findSprite("tutorial_btn_next").has_value(), game.texts()});
    };
    player.playTo(End);

    for (std::size_t i = 1; i < screens.size(); ++i) {
        if (!screens[i - 1].isNextShown) continue;
        EXPECT_NE(screens[i].texts, screens[i - 1].texts)
            << "the tap on next at step " << static_cast<int>(screens[i - 1].step) << " led to step "
            << static_cast<int>(screens[i].step);
    }
}

TEST_F(Tutorial, TouchesDuringTheHandsDemonstrationsKeepNoTapOnNextFromCounting) {
    TutorialPlayer player = openAt(ShotTitle);
    const Point tank{250, 289};
    for (const LessonStep hand : {ShotRadar, WindNow, ItemLoaded, SupportMarks}) {
        player.playTo(hand);
        const Point next = game.findSprite("tutorial_btn_next").value().center();
        game.tap(next);
        game.step(40);
        game.tap(tank);
        game.drag(tank, tank + TutorialPlayer::kCalmPull);
        game.tap(next);
        player.awaitTurn();
        // Some demonstrations lead straight on to the player's own shot.
        if (!game.findSprite("tutorial_btn_next")) continue;
        const LessonStep shown = player.step();
        game.tapSprite("tutorial_btn_next");
        EXPECT_NE(player.step(), shown) << "after the hand of step " << static_cast<int>(hand);
        player.awaitTurn();
    }
}

TEST_F(Tutorial, ThePlayerFiresOnlyWhenInvitedAndPracticeCountsForNothing) {
    TutorialPlayer player = openAt(ShotRadar);
    player.pull(TutorialPlayer::kCalmPull);
    EXPECT_FALSE(player.tank().isShotRunning);

    player.playTo(ShotDemo);
    EXPECT_TRUE(player.shoot(TutorialPlayer::kCalmPull));
    EXPECT_EQ(player.step(), ShotDemo);
    // Next while a practice shot flies: the shot that counts is still to come.
    player.pull(TutorialPlayer::kCalmPull);
    game.tapSprite("tutorial_btn_next");
    EXPECT_TRUE(player.awaitTurn());
    EXPECT_EQ(player.step(), ShotTrial);
    EXPECT_FALSE(game.findText("조작 성공"));

    player.playTo(ShotTrial);
    // From where the next button was.
    game.drag({590, 215}, Point{590, 215} + TutorialPlayer::kShortPull);
    player.awaitTurn();
    EXPECT_EQ(player.step(), ShotMissed);
}

TEST_F(Tutorial, TheGaugeTakesNoTouchWhileAShotFlies) {
    TutorialPlayer player = openAt(ShotTrial);
    player.pull(TutorialPlayer::kCalmPull);
    game.press({250, 289});
    game.move({200, 331});
    EXPECT_FALSE(game.findSprite("touchUI"));
}

TEST_F(Tutorial, TheSpecialWeaponServesTheDemonstrationAndCanBeChosenOnceMore) {
    TutorialPlayer player = openAt(ItemLoaded, 11);
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 2);
    player.playTo(ItemTrial);
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 1);
    game.tapSprite("item", "DoubleShot");
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 2);
}

TEST_F(Tutorial, DrivingStopsInSightAndOnTheGroundAndSpoilsNoDemonstration) {
    TutorialPlayer player = openAt(ShotDemo);
    EXPECT_EQ(drive("left_navi", 5), 250);
    player.pull(kTooShortToFire);
    EXPECT_EQ(drive("left_navi", 300), 30);

    scene->geoLayer->drawExplosion(70, 800, 3, 2000);
    EXPECT_EQ(drive("right_navi", 60), 66);
    EXPECT_TRUE(player.tank().isLive);

    player.playTo(ShotTrial);
    ASSERT_TRUE(player.shoot({-62, 52}));
    player.playTo(WindTrial);
}

TEST_F(Tutorial, ATankTurnsToTheSlopeOnlyByWholeSteps) {
    Tank& tank = openAt(ShotTrial).tank();
    const double slope = tank.physics.groundRotation();
    tank.rotation = slope + 0.08;
    game.step(5);
    EXPECT_NEAR(tank.rotation, slope + 0.02, 1e-9);
}

TEST_F(Tutorial, ADrivingButtonThatIsReleasedUnderTheBoardStopsTheTank) {
    TutorialPlayer player = openAt(ShotTrial);
    player.pull(kTooShortToFire);
    const Point button = game.findSprite("left_navi").value().center();
    game.press(button);
    scene->layer().endCheck();
    ASSERT_EQ(player.step(), ShotMissed);
    game.release(button);

    const double x = player.tank().position.x;
    game.step(10);
    EXPECT_EQ(player.tank().position.x, x);
}

TEST_F(Tutorial, ASecondAccountInTheSameRunOwnsItsTanks) {
    MyInfo::getInstance().wid = 77;
    openAt(ShotPassed);
}

TEST_F(Tutorial, AnUnreadableSoundDoesNotHoldItUp) {
    WeaponList::getInstance().getWeapon("W_Earth_Balancer")->shootSound = "/sound/none.mus";
    openAt(ShotTitle);
}

TEST_F(Tutorial, UnreadableTerrainLeadsToTheMainPage) {
    const_cast<MapData*>(MapList::getInstance().getMapData(10))->geo = "/map/geo/none.geo";
    open();
    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
}

TEST_F(Tutorial, AnUnknownTankLeadsToTheMainPage) {
    open(-1);
    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
}

}  // namespace
}  // namespace brakkon::test
