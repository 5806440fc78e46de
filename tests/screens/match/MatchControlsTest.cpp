/*
 * Gives a match taps, drags and held buttons, and checks which requests they cause and with which
 * numbers in them. The test itself sets the ground, the wind and the turn, so distances and angles
 * come out the same on each run. Controls need start() and then beginTurn(0); handing the turn to
 * another tank is how the tests show that input is ignored or cut off.
 */
#include "screens/match/MatchTest.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;

constexpr int kMove = 2330;
constexpr int kUseItem = 2335;
constexpr int kFire = 2340;
constexpr int kCharge = 2385;
constexpr int kEmoticon = 2390;
constexpr Point kSky{400, 130};
constexpr Point kFirstSlot{50, 430};
constexpr Point kRightButton{750, 430};

class MatchControls : public MatchTest {
protected:
    // Tank, x, y, angle and power, as fields of 1, 4, 4, 2 and 2 bytes. The result is empty when
    // no shot was sent.
    std::vector<int> lastShot() { return lastSent(kFire, {1, 4, 4, 2, 2}); }

    void driveRight(int frames) {
        press(kRightButton);
        step(frames - 1);
        release(kRightButton);
    }
};

TEST_F(MatchControls, ADragSendsItsAngleAndPowerOncePerTurn) {
    start();
    beginTurn(0);
    // At 29 pixels the drag is too short to count as a shot; the first case below fires with 30.
    drag(kSky, kSky + Point{-29, 0});
    EXPECT_EQ(sent(kFire), 0u);

    struct Case {
        Point pull;
        int angle;
        int power;
        bool facesRight;
    };
    std::size_t shots = 0;
    // The shot goes against the pull: 60 to the right and 80 up fires down to the left, at 180 +
    // 53 = 233 degrees. Power grows with the length, 26 for 30 pixels and 86 for 100, and the 200
    // pixels of the second case are held at 130.
    for (const auto [pull, angle, power, facesRight] : {Case{{-30, 0}, 0, 26, true},
                                                        {{0, 200}, 89, 130, false},
                                                        {{-50, 42}, 40, 56, true},
                                                        {{60, -80}, 233, 86, false}}) {
        drag(kSky, kSky + pull);
        EXPECT_THAT(lastShot(), ElementsAre(0, 300, kGround - 1, angle, power));
        EXPECT_EQ(tank(0)._isFlipX, facesRight) << angle;
        // The same drag again within the turn must not fire; beginTurn() below makes the next shot
        // possible.
        drag(kSky, kSky + pull);
        EXPECT_EQ(sent(kFire), ++shots);
        beginTurn(0);
    }
}

TEST_F(MatchControls, TheAutoTrajectoryItemAllowsForTheWindAndChoosesThePower) {
    constexpr int kAutoTrajectory = 2;
    ASSERT_TRUE(special(kAutoTrajectory)->hasOption("AutoTrajectory"));
    start(setUp("PinPointer", {kAutoTrajectory}));
    // The drag is the same both times, so the ten more in power come from the wind alone.
    for (const auto& [wind, power] : {std::pair{0, 63}, {-50, 73}}) {
        scene->setWind(wind);
        beginTurn(0);
        layer().useItem(0, kAutoTrajectory);
        drag(kSky, kSky + Point{-52, 52});
        EXPECT_THAT(lastShot(), ElementsAre(0, 300, kGround - 1, testing::_, power));
    }
    // A wind of -50 is drawn as 5M to the left, ten units to the metre.
    EXPECT_TRUE(findSprite("wind_arrow", "LEFT5") && findText("5M"));
}

TEST_F(MatchControls, ATurnThatRunsOutTakesTheAimAndTheDrivingWithIt) {
    start();
    beginTurn(0);
    press(kSky);
    move(kSky + Point{-80, 80});
    // The finger is still down when the turn passes on, so neither its release nor a new drag may
    // fire.
    beginTurn(1);
    release(kSky + Point{-80, 80});
    drag(kSky, kSky + Point{-80, 80});
    EXPECT_EQ(sent(kFire), 0u);

    beginTurn(0);
    press(kRightButton);
    // Goes to the layer directly, because beginTurn() would let 1500 ms pass before the position
    // is noted and could hide a tank that rolls on.
    layer().changeTurn(1);
    const Point stand = tank(0).position;
    advance(2s);
    EXPECT_EQ(tank(0).position, stand);
    EXPECT_EQ(tank(0).label, "Normal");
}

TEST_F(MatchControls, DrivingClimbsSixPixelsAndReportsEveryTenFrames) {
    start();
    // A step up of 6 after x = 310 and one of 7 after x = 325. The tank takes the first and is
    // stopped by the second, at 325 and one pixel above the ground at kGround - 6.
    shapeGround([](int x) { return kGround - (x > 310 ? 6 : 0) - (x > 325 ? 7 : 0); });
    beginTurn(0);
    driveRight(40);
    step(10);

    EXPECT_EQ(tank(0).position, (Point{325, kGround - 7}));
    EXPECT_EQ(sent(kMove), 4u);
    EXPECT_THAT(lastSent(kMove, {1, 4, 4, 1}), ElementsAre(0, 325, kGround - 7, 1));

    layer().move(1, 690, 0, 0);
    step(20);
    EXPECT_EQ(tank(1).position, (Point{690, kGround - 14})) << "the opponent walks to the server's point";
}

TEST_F(MatchControls, OnlyATankWithNoGroundUnderItFallsOffTheMap) {
    start();
    // The map is 1000 high, so a top of 1000 leaves those columns empty, and elsewhere the ground
    // is three pixels thick. Tank 0 starts at 300, just before the gap.
    shapeGround([](int x) { return x > 305 && x < 400 ? 1000 : 997; });
    beginTurn(0);
    layer().tankReset();
    step();
    EXPECT_TRUE(tank(0).isLive) << "one step of a fall is more than the ground is thick";

    driveRight(10);
    advance(1s);
    EXPECT_FALSE(tank(0).isLive);
    EXPECT_THAT(lastSent(kMove, {1, 4, 4}), ElementsAre(0, 307, 1001));
}

TEST_F(MatchControls, AnItemRestsForItsTanksNextTurnOnly) {
    start();
    std::vector<std::size_t> uses;
    // Tank 0 uses the item, tank 2 can use it as well, tank 0 finds it resting, then has it back,
    // and the opponent's turn allows nothing.
    for (const int turn : {0, 2, 0, 0, 1}) {
        beginTurn(turn);
        tap(kFirstSlot);
        // The second tap tries the neighbouring slot, 82 further on, and adds nothing since one
        // item was already used. In the third round it stays on the resting item, which must
        // refuse both taps.
        tap(kFirstSlot + Point{uses.size() == 2 ? 0. : 82., 0});
        uses.push_back(sent(kUseItem));
    }
    EXPECT_THAT(uses, ElementsAre(1, 2, 2, 3, 3));
    EXPECT_THAT(lastSent(kUseItem, {1, 2}), ElementsAre(0, item::kDoubleShot));
}

TEST_F(MatchControls, WithoutEnergyAChargeIsOfferedAndBoughtOnce) {
    setCoins(123456);
    start();
    scene->hud().setEnergy(0);
    beginTurn(0);
    saveScreen("match-charge");
    for (int taps = 0; taps < 2; ++taps) tapText("특수무기충전");
    EXPECT_EQ(sent(kCharge), 1u);

    // Stands for the server's answer: energy is 10 of 10, and the 1999 left are too few for the
    // next charge.
    scene->hud().chargeEnergy(10, 10, 1999);
    EXPECT_TRUE(shows("10/10") && !findText("특수무기충전"));
    tap(kFirstSlot);
    EXPECT_EQ(sent(kUseItem), 1u);

    scene->hud().setEnergy(0);
    tapText("특수무기충전");
    EXPECT_EQ(sent(kCharge), 1u) << "too few coins";
}

TEST_F(MatchControls, TheSideButtonsPickAnEmoticonShowTheMapAndOpenTheOptions) {
    start();
    beginTurn(0);
    constexpr Point kButton{765, 295};
    // Dragging from the button to a place with no emoticon must send nothing, and must not fire
    // either.
    drag(kButton, {300, 300});
    EXPECT_EQ(sent(kEmoticon), 0u);
    layer().showEmoticon(wid(), 4);
    // Moves the rival out of the picture. The target is moved too, or the tank would walk back to
    // it.
    tank(1).position.x = tank(1).target.x = 1100;
    layer().showEmoticon(kRival, 7);
    press(kButton);
    move({590, 370});
    step(8);
    saveScreen("match-emoticons");
    EXPECT_TRUE(findSprite("icon_emoticon", "4") && findSprite("emoti_user_bg"));
    release({590, 370});
    EXPECT_THAT(lastSent(kEmoticon, {2}), ElementsAre(8));

    tapSprite("ZoomBTN");
    // The first tap fits the whole width of the map, 1280, into the 800 of the picture; the second
    // returns to full size.
    EXPECT_EQ(scene->scale, 800. / 1280);
    tapSprite("ZoomBTN");
    EXPECT_EQ(scene->scale, 1);

    tapSprite("settingBTN");
    step(2);
    saveScreen("match-options");
    // The same drag is made with the options open and after they are closed, so only the options
    // can be what holds back the shot.
    drag({60, 200}, {20, 280});
    EXPECT_EQ(sent(kFire), 0u);
    tapSprite("btn_close");
    drag({60, 200}, {20, 280});
    EXPECT_EQ(sent(kFire), 1u);
}

TEST_F(MatchControls, ACraterShowsAtEveryZoom) {
    start();
    // Looks for the colour that shapeGround() paints, at the place where the scene currently draws
    // that point of the map.
    const auto soilAt = [&](Point onMap) {
        const Bitmap picture = screen();
        const Point at = scene->toScreen(onMap);
        return picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) == 0xFF804020;
    };
    ASSERT_TRUE(soilAt({500, 760}));
    scene->geoLayer->drawExplosion(500, 760, 30, 30);
    EXPECT_FALSE(soilAt({500, 760}));

    beginTurn(0);
    EXPECT_FALSE(soilAt({500, 760}));
    // This point lies 50 from the centre of a crater 30 wide to each side, so soil here shows that
    // only the crater is missing.
    EXPECT_TRUE(soilAt({450, 760}));
}

}  // namespace

}  // namespace brakkon::test
