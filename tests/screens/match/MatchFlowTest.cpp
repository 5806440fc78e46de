/*
 * Hands the layer shots, damage, buffs, mines and results in awkward orders, and checks when each
 * takes effect and when the turn is reported as done. A notice names its shot by a sequence number
 * and has to wait until the missile of that number lands, so the numbers given to shot() and hit()
 * must agree. The tests let time pass in steps and look on both sides of a moment, which makes
 * them sensitive to the length of animations.
 */
#include "battle/missiles/Missile.h"
#include "battle/tank/GunBarrel.h"
#include "data/MapList.h"
#include "data/ResultInfo.h"
#include "screens/match/MatchTest.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLeave = 2210;
constexpr int kLoadingDone = 2301;
constexpr int kSkip = 2320;
constexpr int kStepOnMine = 2355;
constexpr int kTurnDone = 2370;

class MatchFlow : public MatchTest {
protected:
    bool awaitTurnEnd() {
        // Watches tank 0 only, which is enough because shot() builds tank 0's shots. It gives up
        // with false after ten seconds.
        return runUntil([&] { return !tank(0).isShotRunning; }, 10s);
    }
    void sendResult() { layer().result(std::make_shared<ResultInfo>()); }
};

TEST_F(MatchFlow, AShotAppliesItsNoticesAtTheServersPointAndThenEndsTheTurn) {
    start();
    EXPECT_EQ(sent(kLoadingDone), 1u);
    beginTurn(0);
    layer().shoot(shot(5));
    // There is no tank 9, and its entry must not keep the hits on tanks 1 and 3 from being
    // applied.
    layer().setDamage(
        {.damages = {hit(1, 5, 877, 3), hit(9, 5, 0), hit(3, 5, 990, 99)}, .isAnimationPlay = true});
    // Names shot 6, which is never fired, so tank 2 must keep its full hit points.
    layer().setDamage({.damages = {hit(2, 6, 1)}});
    layer().setCoin(
        {.getWid = wid(), .shotSequence = 5, .targetTankOrderIndex = 1, .coinGrade = {2, 0, 1, 0}});
    layer().addBuff({.iSourceShotSequnce = 5, .iTargetTankOrderIndex = 1, .wd = special(item::kEmpShot)});
    // The missile is still in the air, so the damage is known to the layer but not yet applied.
    step(15);
    EXPECT_EQ(tank(1).hp(), kFullHp);

    ASSERT_TRUE(awaitSprite("DamageMessage", "great"));
    EXPECT_EQ(tank(1).hp(), 877);
    EXPECT_EQ(tank(2).hp(), kFullHp) << "another missile's notice";
    EXPECT_TRUE(tank(1).isStop);
    // The explosion reaches 10 below its centre at 700, which takes the rows down to 710 and
    // leaves 711 as the top.
    EXPECT_EQ(scene->geoLayer->getTopPoint(shot(5).explosions[0].explosionPosX, 0), kGround + 11);

    ASSERT_TRUE(awaitSprite("avatar_game", "1_L"));
    advance(500ms);
    saveScreen("match-cut-in");
    advance(1300ms);
    // 1800 ms after the portrait appears the turn is still open, and 300 ms later it must have
    // been reported.
    EXPECT_EQ(sent(kTurnDone), 0u);
    advance(300ms);
    EXPECT_EQ(sent(kTurnDone), 1u);
    EXPECT_TRUE(shows("X7"));
}

TEST_F(MatchFlow, TheSecondOfTwoShotsWaitsForTheFirstHoweverItsNoticeIsTimed) {
    start();
    std::size_t turns = 0;
    for (const int framesLate : {0, 20, 120}) {
        beginTurn(0);
        // The item tells the layer to expect two shots, so the turn may not end when the first one
        // is over.
        layer().useItem(0, item::kDoubleShot);
        layer().shoot(shot(1));
        step(framesLate);
        layer().shoot(shot(2));
        // The delay doubles as the hit points left, so each round expects a value of its own and
        // an old one cannot pass for it.
        layer().setDamage({.damages = {hit(1, 2, framesLate)}});
        EXPECT_EQ(sent(kTurnDone), turns);

        ASSERT_TRUE(awaitTurnEnd());
        EXPECT_EQ(tank(1).hp(), framesLate);
        EXPECT_EQ(sent(kTurnDone), ++turns);
    }
}

TEST_F(MatchFlow, TheTurnEndsWhateverBefallsTheShot) {
    start(setUp("Balancer"));
    // Each of these happens one frame after the shot has started. All run in the same match, so a
    // turn left hanging by one would also show in the next.
    const std::function<void()> mishaps[] = {
        [] {},  // The salvo has three rows and the notice one track.
        [&] { tank(0).addDamage(-5); },
        [&] { tank(0).setTurn(); },
        [&] { layer().useItem(0, 12345); },
    };
    std::size_t turns = 0;
    for (const auto& mishap : mishaps) {
        beginTurn(0);
        layer().shoot(shot(1));
        step();
        mishap();
        ASSERT_TRUE(awaitTurnEnd()) << turns;
        EXPECT_EQ(sent(kTurnDone), ++turns);
    }

    // An element without a sprite sends no frame event.
    beginTurn(0);
    tank(0).type.clear();
    tank(0).gunBarrel = makeGunBarrel(tank(0), tank(0).defaultWd, "");
    layer().shoot(shot(1));
    EXPECT_TRUE(awaitTurnEnd());
}

TEST_F(MatchFlow, ACounterAttackStrikesBackAfterTheShot) {
    start();
    beginTurn(0);
    // Tank 1 carries both guards at once. The shield has to show its hit first, then the counter
    // attack reflects, and only then does the shooter lose its 4 points.
    for (const int guard : {item::kCounterAttack, item::kShield})
        layer().addBuff({.iTargetTankOrderIndex = 1, .wd = special(guard)});
    layer().shoot(shot(1));
    layer().setDamage({.damages = {hit(1, 1, 900)}});
    layer().setExtraDamage({.seq = 1, .targetTankOrderIndex = 0, .damage = 4});

    ASSERT_TRUE(awaitSprite("Shield", "Hit"));
    EXPECT_FALSE(findSprite("Damage", "4"));
    ASSERT_TRUE(awaitSprite("CounterAttack", "Reflect"));
    EXPECT_TRUE(awaitSprite("Damage", "4"));
    EXPECT_EQ(sent(kTurnDone), 0u);
    EXPECT_TRUE(awaitTurnEnd());
}

TEST_F(MatchFlow, ATankSkipsItsTurnsUntilEveryStopIsGone) {
    start(setUp("PinPointer", {item::kEmpShot, item::kStoneGaze}));
    for (const int stop : {item::kEmpShot, item::kStoneGaze}) layer().addBuff({.wd = special(stop)});

    for (const int stop : {item::kEmpShot, item::kStoneGaze}) {
        // A removal takes effect with the next turn, so the tank is still stopped right after it.
        // The first round skips a turn because the other stop remains; the second sends no further
        // skip, and the count stays at one.
        layer().addRemoveBuff({.wd = special(stop)});
        EXPECT_TRUE(tank(0).isStop);
        beginTurn(0);
        EXPECT_EQ(sent(kSkip), 1u);
    }
}

struct FakeMine : IMine {
    // Reports the tank once only: exchange() returns the old flag while setting it. The flag is
    // left alone as long as the tank stands elsewhere, because the comparison comes first.
    bool checkMine(Point point) override { return point.x == position.x && !std::exchange(isCheck, true); }
    bool isGoingOff() const override { return hasExploded; }
    void explosion() override { hasExploded = true; }

    bool isCheck = false;
    bool hasExploded = false;
};

TEST_F(MatchFlow, AMineStopsTheTankAndGoesOffWhenTheServerSays) {
    start();
    beginTurn(0);
    const auto trodden = layer().mines.add<FakeMine>();
    const auto shotAt = layer().mines.add<FakeMine>();
    trodden->seq = 40;
    trodden->position = tank(0).position;
    shotAt->seq = 41;
    // Three frames on the mine, yet one request, and the tank is held until the mine is dealt
    // with.
    step(3);
    EXPECT_EQ(sent(kStepOnMine), 1u);
    EXPECT_FALSE(tank(0).isTankMove);

    layer().explosionMine({.remove = 40, .newseq = 50});
    // With a shot named, the mine waits for that shot to land, while the one above, with none
    // named, goes off at once.
    layer().explosionMine({.seq = 1, .remove = 41, .newseq = 51});
    EXPECT_TRUE(trodden->hasExploded && !shotAt->hasExploded && tank(0).isTankMove);
    sendResult();
    EXPECT_FALSE(scene->isResult);

    layer().shoot(shot(1));
    ASSERT_TRUE(awaitTurnEnd());
    EXPECT_TRUE(shotAt->hasExploded);
}

TEST_F(MatchFlow, AResultWaitsForTheShotAndOpensItsScreenOnce) {
    start();
    beginTurn(0);
    // The second shot of the two never comes, since the first has won.
    layer().useItem(0, item::kDoubleShot);
    layer().shoot(shot(1));
    sendResult();
    // Arrives after the result but before its screen opens, and must still be found in what the
    // screen is given.
    layer().setEnergy(4);
    step(20);
    EXPECT_FALSE(scene->isResult);

    ASSERT_TRUE(runUntil([&] { return findText("결과를 로딩중입니다").has_value(); }));
    EXPECT_THAT(screens.opened, IsEmpty());
    // The loading text is shown for about a second before the screen is opened.
    advance(1100ms);
    ASSERT_THAT(screens.opened, ElementsAre("result"));
    EXPECT_EQ(screens.lastResult->hasEnergy, 4);
    EXPECT_EQ(screens.lastResult->users, scene->users);

    sendResult();
    advance(3s);
    EXPECT_THAT(screens.opened, ElementsAre("result"));
    // The result ends the match, so the shot it waited for is not reported as a finished turn.
    EXPECT_EQ(sent(kTurnDone), 0u);
}

TEST_F(MatchFlow, AResultIsHeldOnlyWhileTheLastTankOfASideIsFalling) {
    start();
    // Tank 3 still stands on the rival's side, so the result need not wait for this fall.
    layer().setBunji(1);
    sendResult();
    EXPECT_TRUE(scene->isResult);

    scene->dispose();
    start();
    // Tanks 1 and 3 are the whole rival side, and there is no tank 7. The result is then held for
    // about three seconds.
    for (const int fallen : {1, 3, 7}) layer().setBunji(fallen);
    sendResult();
    advance(2900ms);
    EXPECT_FALSE(scene->isResult);
    advance(200ms);
    EXPECT_TRUE(scene->isResult);
}

TEST_F(MatchFlow, NothingOutlivesAMatchThatIsLeftInTheMiddleOfAShot) {
    // The first match makes what is made only once.
    start();
    // Drops both the view's and the test's hold on the scene. The four seconds give timers and
    // animations time to run out before the objects are counted.
    const auto leave = [&] {
        view->changeScene(nullptr);
        scene.reset();
        advance(4s);
        return Object::liveCount();
    };
    const std::size_t objects = leave();

    // Leaves at different moments of the same shot, each with damage, a coin, an emoticon and a
    // result outstanding.
    for (const int frames : {1, 15, 45, 70}) {
        start(setUp("Balancer"));
        beginTurn(0);
        layer().shoot(shot(1));
        layer().setDamage({.damages = {hit(1, 1, 5)}, .isAnimationPlay = true});
        layer().setCoin({.shotSequence = 1, .coinGrade = {3}});
        layer().showEmoticon(kRival, 1);
        sendResult();
        step(frames);
        EXPECT_EQ(leave(), objects) << frames;
    }
    EXPECT_THAT(screens.opened, IsEmpty());
}

TEST_F(MatchFlow, AMapThatCannotBeHadLeavesTheRoomWithAMessage) {
    // Map 1 now points to a sprite file, which exists but is no map, while 999 is not in the list
    // at all. Both must end in the same way.
    const_cast<MapData*>(MapList::getInstance().getMapData(1))->geo = "/ui/game/hpbar.spr";
    std::size_t leaves = 0;
    for (const int mapID : {999, 1}) {
        MatchSetup setup = setUp();
        setup.mapID = mapID;
        // Uses load() and not start(), which would go on to shape the ground of a scene that is
        // already disposed.
        load(setup);

        EXPECT_TRUE(scene->isDisposed());
        EXPECT_EQ(sent(kLeave), ++leaves);
        tapText("확인");
        EXPECT_FALSE(view->isLoading);
    }
    EXPECT_EQ(sent(kLoadingDone), 0u);
}

TEST_F(MatchFlow, WhatIsUnknownOrOutOfRangeShowsNothing) {
    MatchSetup setup = setUp();
    setup.users[0]->leagueType = 99;
    setup.users[1] = nullptr;
    setup.tanks[1]->tankDeco1 = 4242;
    start(setup);
    for (const int point : {-1, 180, 150}) scene->hud().setPoint(point);
    // The indexes just outside the four tanks, which run from 0 to 3.
    for (const int index : {-1, 4}) {
        layer().changeTurn(index);
        layer().correct({{index}});
        layer().shoot({.tankOrderIndex = index, .tracks = {{}}});
        layer().hpRepair(index, 1, 1);
        layer().setDistroy({index});
    }
    scene->setSuddenCounter(0);
    advance(2s);

    EXPECT_EQ(layer().turn, 1);
    EXPECT_FALSE(findSprite("league_icon_league_S") || findSprite("game_Skin_3"));
    EXPECT_TRUE(findSprite("fevertime_txt") && !findSprite("fevertime"));
}

}  // namespace

}  // namespace brakkon::test
