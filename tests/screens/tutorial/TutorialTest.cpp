/*
 * Plays the tutorial scene from its first lesson to its end button, with TutorialPlayer making the
 * moves and PageHarness running frames, touches and lookups. Tests usually go to a step with
 * openAt, pull, shoot or drive there, and compare the step, the texts and the tank with what the
 * lesson should show. The tank model and any data that is meant to be broken must be set before
 * the scene loads its resources. Steps follow one another, so a test moves forward through the
 * lessons and goes back only where a miss repeats a trial.
 */
#include <map>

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
// A pull of 29 that ends without a shot. Tests use it to get the tank ready for driving without
// spending the turn.
constexpr Point kTooShortToFire{-29, 0};

class Tutorial : public testing::Test {
protected:
    // Runs after both members have been made; the preloaded data has to be there before open loads
    // the scene's resources.
    Tutorial() {
        pushPreload();
        game.loadPushed();
    }

    void open(int model = kBalancer) {
        webInfo().webGameUserData = std::make_shared<WebGameUserData>();
        // The scene takes its tank from here, so the model has to be set before loadGameResource.
        // Fresh user data at each call keeps a test from seeing another's.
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

    // Declared before the scene, so it is built first and outlives the reference to it.
    PageHarness game;
    const Ref<TutorialScene> scene = make<TutorialScene>();
};

class StartingTank : public Tutorial, public testing::WithParamInterface<int> {};

// Goes through every lesson up to the end button with one model, then requires the main page and
// an empty list of missing resources.
TEST_P(StartingTank, HitsInEveryDemonstrationAndFinishes) {
    TutorialPlayer player = openAt(End, GetParam());
    EXPECT_EQ(scene->layer().tankAt(TutorialScene::kEnemyTank)->hp(), 100);
    player.finish();

    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

// The printed model number becomes the name of the case, so a failure shows at once which tank it
// was.
INSTANTIATE_TEST_SUITE_P(Tutorial, StartingTank, testing::Values(10, 11, 12, 40, 41, 42, 70, 71, 72),
                         testing::PrintToStringParamName());

TEST_F(Tutorial, TheFirstTwoLessonsRepeatAfterAMissAndTheLastTwoGoOn) {
    TutorialPlayer player = openAt(ShotTitle);
    // What follows a miss: the shot and wind lessons go back to their own trial, while the item
    // and support lessons move on as after a hit.
    const struct {
        LessonStep trial, verdict, following;
    } misses[] = {{ShotTrial, ShotMissed, ShotTrial},
                  {WindTrial, WindMissed, WindTrial},
                  {ItemTrial, ItemJudged, SupportTitle},
                  {SupportTrial, SupportMissed, Friends}};
    for (const auto& miss : misses) {
        player.playTo(miss.trial);
        // Taken before the shot, to compare with the words under the verdict board and, for a
        // repeated trial, with the box after it.
        const std::vector<std::string> box = game.texts();
        // To the left, and out of the map.
        player.shoot({100, 60});
        EXPECT_EQ(player.step(), miss.verdict);
        EXPECT_TRUE(game.findText("조작 실패"));
        // The board stands over the instruction box, which keeps its words.
        EXPECT_TRUE(game.findSprite("tutorial_popup"));
        // A superset, because the board adds its own words to those of the box.
        EXPECT_THAT(game.texts(), testing::IsSupersetOf(box));
        game.tapSprite("tutorial_btn_next");
        game.step();
        EXPECT_EQ(player.step(), miss.following);
        if (miss.following == miss.trial) {
            EXPECT_FALSE(game.findSprite("tutorial_bg"));
            EXPECT_EQ(game.texts(), box) << "the free shot again, under the same instruction box";
        }
    }
}

// Every step at which the lesson waits for the player, in the order of a run that hits at every trial: which
// panels stand, where the next button is, and whether the player may shoot.
TEST_F(Tutorial, RunsTheCourseOfItsFourLessons) {
    enum Next { kNone, kOnBox, kOnBoard };
    const struct Screen {
        LessonStep step;
        bool isBoxShown;
        bool isBoardShown;
        Next next;
        bool isFree;
    } kCourse[] = {
        {ShotTitle, false, true, kOnBoard, false},  {ShotRadar, true, false, kOnBox, false},
        {ShotPull, true, false, kOnBox, false},     {ShotDemo, true, false, kOnBox, true},
        {ShotTrial, true, false, kNone, true},      {ShotPassed, true, true, kOnBoard, false},
        {WindTitle, false, true, kOnBoard, false},  {WindEffect, true, false, kOnBox, false},
        {WindDisplay, true, false, kOnBox, false},  {WindNow, true, false, kOnBox, false},
        {WindPull, true, false, kOnBox, false},     {WindDemo, true, false, kOnBox, true},
        {WindTrial, true, false, kNone, true},      {WindPassed, true, true, kOnBoard, false},
        {ItemTitle, false, true, kOnBoard, false},  {ItemSlots, true, false, kOnBox, false},
        {ItemChoice, true, false, kOnBox, false},   {ItemLoaded, true, false, kOnBox, false},
        {ItemShown, true, false, kOnBox, false},    {ItemTrial, true, false, kNone, true},
        {ItemJudged, true, true, kOnBoard, false},  {SupportTitle, false, true, kOnBoard, false},
        {SupportMarks, true, false, kOnBox, false}, {SupportShown, true, false, kOnBox, false},
        {SupportTrial, true, false, kNone, true},   {SupportPassed, true, true, kOnBoard, false},
        {Friends, true, true, kOnBoard, false},     {End, true, true, kNone, false},
    };
    // Places of the next button relative to HardwareInfo::start(), one on the instruction box and
    // one on the board.
    const std::map<Next, Point> kNextAt{{kOnBox, {516, 192}}, {kOnBoard, {325, 332}}};

    TutorialPlayer player = openAt(ShotTitle);
    std::vector<Screen> seen;
    std::map<LessonStep, std::vector<std::string>> words;
    // Set before the run to the end, and called for the title step as well, since that is the
    // first row expected.
    player.onStep = [&] {
        const std::optional<Rect> next = game.findSprite("tutorial_btn_next");
        Next place = kNone;
        for (const auto& [panel, at] : kNextAt) {
            // Compares the exact position, so a button moved by a single point matches neither
            // panel and fails the check below.
            if (next && Point{next->x, next->y} == HardwareInfo::start() + at) place = panel;
        }
        EXPECT_TRUE(!next || place != kNone)
            << "next stands apart at step " << static_cast<int>(player.step());
        seen.push_back({player.step(), game.findSprite("tutorial_popup").has_value(),
                        game.findSprite("tutorial_bg").has_value(), place,
                        !player.scene()->hud().script.isTutorial()});
        words[player.step()] = game.texts();
    };
    player.playTo(End);

    // Both lists must have the same length before they are compared row by row.
    ASSERT_EQ(seen.size(), std::size(kCourse));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Screen& want = kCourse[i];
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(want.step));
        // Stops at the first wrong step, because every row after it would be shifted and only
        // repeat the failure.
        ASSERT_EQ(seen[i].step, want.step);
        EXPECT_EQ(seen[i].isBoxShown, want.isBoxShown);
        EXPECT_EQ(seen[i].isBoardShown, want.isBoardShown);
        EXPECT_EQ(seen[i].next, want.next);
        EXPECT_EQ(seen[i].isFree, want.isFree);
    }
    // The tap that fires the wind demonstration leaves the words, which come back with next once it has
    // landed.
    EXPECT_EQ(words[WindDemo], words[WindPull]);
    // The closing board has given its place to the end button, over the last instruction box.
    EXPECT_TRUE(game.findSprite("tutorial_end_reward"));
    EXPECT_TRUE(game.findText("보조 탱크"));
    EXPECT_TRUE(game.findText("보조 탱크로 앞의 적을 맞혀 보세요!"));
    EXPECT_FALSE(game.findText("조작 성공"));
}

TEST_F(Tutorial, TouchesDuringTheHandsDemonstrationsKeepNoTapOnNextFromCounting) {
    TutorialPlayer player = openAt(ShotTitle);
    const Point tank{250, 289};
    // Steps where next is followed by a demonstration by the hand.
    for (const LessonStep hand : {ShotRadar, WindNow, ItemLoaded, SupportMarks}) {
        player.playTo(hand);
        const Point next = game.findSprite("tutorial_btn_next").value().center();
        game.tap(next);
        // Gets 40 frames into the demonstration, so the touches that follow land in the middle of
        // it: one on the tank, a pull from it and another on next.
        game.step(40);
        game.tap(tank);
        game.drag(tank, tank + TutorialPlayer::kCalmPull);
        game.tap(next);
        player.awaitTurn();
        const LessonStep shown = player.step();
        // After the hand has finished, a single tap has to lead on; a touch remembered from before
        // must not swallow it.
        game.tapSprite("tutorial_btn_next");
        EXPECT_NE(player.step(), shown) << "after the hand of step " << static_cast<int>(hand);
        player.awaitTurn();
    }
}

TEST_F(Tutorial, ThePlayerFiresOnlyWhenInvitedAndPracticeCountsForNothing) {
    TutorialPlayer player = openAt(ShotRadar);
    // At this step the lesson has not invited a shot yet, so a full pull must leave the tank idle.
    player.pull(TutorialPlayer::kCalmPull);
    EXPECT_FALSE(player.tank().isShotRunning);

    // After the first two demonstrations the player may shoot before pressing next. The press at step 13
    // ends the shot under way, which the press at step 4 leaves.
    const struct {
        LessonStep demonstration, trial;
        Point hittingPull;
        bool isShootKept;
    } practices[] = {{ShotDemo, ShotTrial, TutorialPlayer::kCalmPull, true},
                     {WindDemo, WindTrial, {-43, 42}, false}};
    for (const auto& practice : practices) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(practice.demonstration));
        player.playTo(practice.demonstration);
        // The practice shot hits, and still the step stays the same and no success is announced.
        EXPECT_TRUE(player.shoot(practice.hittingPull));
        EXPECT_EQ(player.step(), practice.demonstration);
        EXPECT_TRUE(game.findSprite("tutorial_btn_next"));
        EXPECT_FALSE(game.findText("조작 성공"));
        // Next while a practice shot flies: the shot that counts is still to come.
        player.pull(practice.hittingPull);
        game.tapSprite("tutorial_btn_next");
        EXPECT_EQ(scene->hud().isShoot, practice.isShootKept);
        EXPECT_TRUE(player.awaitTurn());
        EXPECT_EQ(player.step(), practice.trial);
        EXPECT_FALSE(game.findText("조작 성공"));
    }

    player.playTo(ItemTrial);
    // From where the next button was.
    game.drag({590, 215}, Point{590, 215} + TutorialPlayer::kShortPull);
    player.awaitTurn();
    EXPECT_EQ(player.step(), ItemJudged);
    EXPECT_TRUE(game.findText("조작 실패"));
}

// A shot counts as under way from the start. 다음 after a miss lets go of it, for the retry;
// 다음 after a hit, which leads on to the next lesson's title, does not.
TEST_F(Tutorial, AShotIsUnderWayUntilALessonFreesThePlayer) {
    TutorialPlayer player = openAt(ShotTitle);
    TutorialGameUILayer& hud = scene->hud();
    EXPECT_TRUE(hud.isShoot);
    player.playTo(ShotPull);
    EXPECT_TRUE(hud.isShoot);

    const Point kOutOfTheMap{100, 60};
    // Each trial is played once with a miss and once with a hit. The miss leads back to the same
    // trial, so the second row finds the player there already.
    const struct {
        LessonStep trial;
        Point pull;
        bool isCleared;
    } presses[] = {{ShotTrial, kOutOfTheMap, true},
                   {ShotTrial, TutorialPlayer::kCalmPull, false},
                   {WindTrial, kOutOfTheMap, true},
                   {WindTrial, {-43, 42}, false}};
    for (const auto& press : presses) {
        player.playTo(press.trial);
        player.shoot(press.pull);
        const LessonStep verdict = player.step();
        // Set by hand, so that the value after the tap shows what next itself does to it.
        hud.isShoot = true;
        game.tapSprite("tutorial_btn_next");
        EXPECT_EQ(hud.isShoot, !press.isCleared) << "by next at step " << static_cast<int>(verdict);
        // Clears by hand what next leaves standing after a hit, so the following row does not
        // start with a shot under way.
        hud.isShoot = false;
        player.awaitTurn();
    }
}

TEST_F(Tutorial, TheGaugeTakesNoTouchWhileAShotFlies) {
    TutorialPlayer player = openAt(ShotTrial);
    player.pull(TutorialPlayer::kCalmPull);
    // A press on the tank and a pull away from it, which would bring up the gauge if no shot were
    // flying.
    game.press({250, 289});
    game.move({200, 331});
    EXPECT_FALSE(game.findSprite("touchUI"));
}

TEST_F(Tutorial, TheSpecialWeaponServesTheDemonstrationAndCanBeChosenOnceMore) {
    TutorialPlayer player = openAt(ItemLoaded, 11);
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 2);
    player.playTo(ItemTrial);
    // The choice made for the demonstration is spent by the time of the trial: the tank is back to
    // one shot, and tapping the item loads two again.
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 1);
    game.tapSprite("item", "DoubleShot");
    EXPECT_EQ(player.tank().gunBarrel->shotNum, 2);
}

TEST_F(Tutorial, DrivingStopsInSightAndOnTheGroundAndSpoilsNoDemonstration) {
    TutorialPlayer player = openAt(ShotDemo);
    // Before the first pull the button does not move the tank, which stays at 250.
    EXPECT_EQ(drive("left_navi", 5), 250);
    player.pull(kTooShortToFire);
    // 300 frames are more than enough for the 220 from 250 down to 30, where the tank stops and
    // stays in view.
    EXPECT_EQ(drive("left_navi", 300), 30);

    // Opens a pit, narrow and very deep, at column 70. Driving right from 30, the tank has to stop
    // short of it at 66 and stay alive.
    scene->geoLayer->drawExplosion(70, 800, 3, 2000);
    EXPECT_EQ(drive("right_navi", 60), 66);
    EXPECT_TRUE(player.tank().isLive);

    player.playTo(ShotTrial);
    // The position left by the driving must not spoil the lesson: this pull has to hit, and the
    // run has to reach the next trial.
    ASSERT_TRUE(player.shoot({-62, 52}));
    player.playTo(WindTrial);
}

TEST_F(Tutorial, ATankTurnsToTheSlopeOnlyByWholeSteps) {
    // The player made here is gone after this statement, but tank() does not depend on it, so the
    // reference stays good while the scene lives.
    Tank& tank = openAt(ShotTrial).tank();
    const double slope = tank.physics.groundRotation();
    tank.rotation = slope + 0.08;
    game.step(5);
    // Of the 0.08 to make up, 0.06 is turned in whole steps. The last 0.02 is less than a step and
    // stays, so the tank does not swing about the slope.
    EXPECT_NEAR(tank.rotation, slope + 0.02, 1e-9);
}

TEST_F(Tutorial, ADrivingButtonThatIsReleasedUnderTheBoardStopsTheTank) {
    TutorialPlayer player = openAt(ShotTrial);
    player.pull(kTooShortToFire);
    const Point button = game.findSprite("left_navi").value().center();
    game.press(button);
    // Ends the turn while the button is still held, which brings the board over it. The release
    // that follows must still reach the button, or the tank would drive on.
    scene->layer().endCheck();
    ASSERT_EQ(player.step(), ShotMissed);
    game.release(button);

    const double x = player.tank().position.x;
    game.step(10);
    EXPECT_EQ(player.tank().position.x, x);
}

TEST_F(Tutorial, ASecondAccountInTheSameRunOwnsItsTanks) {
    // Another wid than in the other tests, set before the scene opens. Getting past the shot trial
    // shows that the player still controls the tank.
    MyInfo::getInstance().wid = 77;
    openAt(ShotPassed);
}

TEST_F(Tutorial, AnUnreadableSoundDoesNotHoldItUp) {
    // Has to be changed before openAt, so that the first attempt to load the sound already fails.
    // Arriving at the title is the whole check.
    WeaponList::getInstance().getWeapon("W_Earth_Balancer")->shootSound = "/sound/none.mus";
    openAt(ShotTitle);
}

TEST_F(Tutorial, UnreadableTerrainLeadsToTheMainPage) {
    // The list gives out map data as const, hence the cast. The path must be replaced before open,
    // which loads the terrain.
    const_cast<MapData*>(MapList::getInstance().getMapData(10))->geo = "/map/geo/none.geo";
    open();
    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
}

TEST_F(Tutorial, AnUnknownTankLeadsToTheMainPage) {
    // No tank has this number; instead of starting the lesson, the scene has to give up and open
    // the main page.
    open(-1);
    EXPECT_THAT(game.screens.opened, ElementsAre("main"));
}

}  // namespace
}  // namespace brakkon::test
