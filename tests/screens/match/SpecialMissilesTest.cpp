// The special missiles with notices that the sandbox's referee never sends. Whatever comes, the turn ends.
#include "battle/mines/Mine.h"
#include "battle/tank/GunBarrel.h"
#include "screens/match/MatchTest.h"

namespace brakkon::test {
namespace {

// The message that reports the end of a turn; fire counts it to learn that a shot is over.
constexpr int kTurnDone = 2370;
constexpr int kSeq = 5;
constexpr int kFarX = 900;
constexpr int kTicker = 13;
constexpr int kMiniNuke = 19;

// A crater far from where the lead lands.
ExpInfo recordAt(int x, int startY) {
    // Names 6 as its source, one after the lead's 5: the record belongs to a child missile and not
    // to the shot that calls it.
    return {.sourceShotSequence = kSeq + 1,
            .fireStartX = x,
            .fireStartY = startY,
            .explosionPosX = x,
            .explosionPosY = 700,
            .explosionWidth = 10,
            .explosionHeight = 10};
}

// Fires one special weapon after another from tank 0. Notices are put on the layer before fire,
// which then requires that the turn ends and that no missile is left, whatever the notices held.
class SpecialMissiles : public MatchTest {
protected:
    // Tank 0 carries a weapon of every kind, whatever its race.
    SpecialMissiles() {
        MatchSetup setup = setUp("Strider", {});
        WeaponList& list = WeaponList::getInstance();
        // Refers to a list inside setup, so every weapon has to be added before setup is moved
        // into start.
        auto& carried = setup.tanks[0]->exwd;
        for (const int index : {10, 12, kTicker, 15, 17, kMiniNuke}) carried.push_back(special(index));
        for (const int index : {11, 14, 21}) carried.push_back(list.getExWeapon(index, "Guardians"));
        carried.push_back(list.getExWeapon(18, "Pluto"));
        for (const char* name :
             {"W_Earth_Delver", "W_Pluto_UpperAttack", "W_Pluto_DualDrop", "W_Pluto_Strider"})
            carried.push_back(list.getWeapon(name));
        start(std::move(setup));
    }

    void fire(const std::string& weapon, const NetworkShotInfo& notice = shot(kSeq)) {
        SCOPED_TRACE(weapon);
        // The count runs on through the whole test, so the end of this turn shows as a rise above
        // the value taken here.
        const std::size_t turns = sent(kTurnDone);
        // Laying the ground anew removes the craters of earlier shots, so isCarved afterwards
        // tells about this shot only. From column 1100 on, the surface lies at 1000 and forms the
        // chasm.
        shapeGround([](int x) { return x < kCliff ? kGround : 1000; });
        beginTurn(0);
        const auto usual = tank(0).gunBarrel;
        tank(0).changeWeapon(weapon);
        // Proves that the weapon really changed; otherwise the usual shot would end the turn and
        // the test would pass for nothing.
        ASSERT_NE(tank(0).gunBarrel, usual);
        layer().shoot(notice);
        EXPECT_TRUE(runUntil([&] { return sent(kTurnDone) > turns; }, 10s));
        advance(1s);
        EXPECT_FALSE(layer().missiles.find([](const GameObject&) { return true; }));
    }

    // Heights grow downward, so a top point greater than kGround means that ground has been
    // removed from this column.
    bool isCarved(int x) { return scene->geoLayer->getTopPoint(x, 0) > kGround; }

    static constexpr int kCliff = 1100;
};

TEST_F(SpecialMissiles, EveryKindEndsWithoutItsNotice) {
    // No notice is set before firing, so each weapon has to end its turn on its own.
    for (const WeaponData* weapon : tank(0).ti->exwd) fire(weapon->name);
}

TEST_F(SpecialMissiles, ACarpetCallsOnlyTheChildrenThatItHasRecordsFor) {
    for (const char* weapon : {"CarpetBombing", "PinpointedBomb", "PhotonTorrent", "W_Pluto_DualDrop",
                               "W_Pluto_Strider", "W_Pluto_UpperAttack"}) {
        layer().setCarpetFire({0, kSeq, {recordAt(kFarX, 400)}});
        fire(weapon);
        EXPECT_TRUE(isCarved(kFarX)) << weapon;
        // Column 1150 lies over the chasm: the record explodes at height 700 while the ground
        // there begins at 1000. Only the end of the turn is checked.
        layer().setCarpetFire({0, kSeq, {recordAt(kCliff + 50, 400)}});
        fire(weapon);
    }
    // Starts at 800 and explodes at 700, which is upward because heights grow downward.
    layer().setCarpetFire({0, kSeq, {recordAt(kFarX, 800)}});
    fire("CarpetBombing");
    EXPECT_TRUE(isCarved(kFarX)) << "a bomb that would fly upward";
}

TEST_F(SpecialMissiles, AFlightNeedsBothItsTrackAndItsRecord) {
    const TrackInfo track{kSeq + 1, kFarX - 40, kGround - 10, 75, 28};
    for (const char* weapon : {"Volcano", "Ticker", "PoisonBomber"}) {
        // Two tracks but one record, so the second flight has no explosion to end in; the first
        // still has to carve its crater.
        layer().setExtraFire({.seq = kSeq, .tracks = {track, track}, .explosions = {recordAt(kFarX, 0)}});
        fire(weapon);
        EXPECT_TRUE(isCarved(kFarX)) << weapon;
        layer().setExtraFire({.seq = kSeq, .tracks = {track}});
        fire(weapon);
    }
    // Looks at the ground left by the last shot in the loop, a PoisonBomber with a track but no
    // record, which falls back on the place given by the shot itself.
    EXPECT_TRUE(isCarved(shot(kSeq).explosions[0].explosionPosX))
        << "the poison bomber explodes where it lands";
}

TEST_F(SpecialMissiles, AVolcanoTakesItsOwnHitsAndTheNoticeGoesWithTheLast) {
    // The hits belong to shots 5 and 12. The first volcano takes only the one for 5, and the
    // notice stays until the second, fired as 12, has used up the other.
    layer().setDamage({.damages = {hit(1, kSeq, 900), hit(3, kSeq + 7, 800)}, .isAnimationPlay = true});
    fire("Volcano");
    EXPECT_EQ(tank(1).hp(), 900);
    EXPECT_EQ(tank(3).hp(), kFullHp);
    fire("Volcano", shot(kSeq + 7));
    EXPECT_EQ(tank(3).hp(), 800);
    EXPECT_TRUE(layer().damageInfos.empty());
}

TEST_F(SpecialMissiles, EffectsSkipWhatIsNotThere) {
    NetworkShotInfo markOnly = shot(kSeq);
    // An explosion of this type leaves the ground whole.
    markOnly.explosions[0].explosionType = ExpInfo::EXP_ETC;
    fire("W_Earth_Delver", markOnly);
    EXPECT_FALSE(isCarved(markOnly.explosions[0].explosionPosX));

    // The older notice names only index 9, which has no tank. Had the second been shown, tank 0
    // would stand at 5 HP; both are nevertheless gone after the shot.
    layer().drain({.iSourceShotSequence = kSeq, .iDrainHP = 5, .iFireTankHP = 5, .tankOrderIndexs = {9}});
    layer().drain({.iSourceShotSequence = kSeq, .iDrainHP = 5, .iFireTankHP = 5, .tankOrderIndexs = {1}});
    fire("DrainShot");
    EXPECT_EQ(tank(0).hp(), kFullHp) << "the oldest notice is the one shown";
    EXPECT_TRUE(layer().drainInfos.empty());

    // Index 9 is passed over, and tank 1 behind it in the list still moves to 300.
    layer().teleport({0, kSeq, 300, kGround - 1, kFarX, kGround - 1, {9, 1}});
    fire("TeleportShotEarth");
    EXPECT_EQ(tank(0).position.x, kFarX);
    EXPECT_EQ(tank(1).position.x, 300);
    EXPECT_TRUE(tank(0).visble);
}

TEST_F(SpecialMissiles, AMineIsTrippedOnceAndThenShowsAllOfItsOwnersDamage) {
    const MineInfo placement{.objectSequence = 3, .posX = kFarX, .posY = kGround};
    const auto mine = layer().mines.add<DefaultMine>(tank(1), "Ticker", *special(kTicker), placement);
    // The reach is just under 10: 890 is too far from the mine at 900, 891 trips it. Once tripped
    // it does not answer again, even to a tank right on it.
    EXPECT_FALSE(mine->checkMine({kFarX - 10, kGround}));
    EXPECT_TRUE(mine->checkMine({kFarX - 9, kGround}));
    EXPECT_FALSE(mine->checkMine({kFarX, kGround}));
    advance(1s);
    EXPECT_FALSE(isCarved(kFarX)) << "only the server sets it off";

    // Source 77 matches no explosion, yet the hit counts because the notice is from tank 1, the
    // owner. The next one has the matching source 4 but comes from tank 3, so tank 2 keeps its HP.
    layer().setDamage({.tankOrderIndex = 1, .damages = {hit(0, 77, 400)}});
    layer().setDamage({.tankOrderIndex = 3, .damages = {hit(2, 4, 500)}});
    layer().explosionMine({0, 0, 3, 4, kFarX, kGround, 20, 20});
    EXPECT_TRUE(isCarved(kFarX));
    EXPECT_TRUE(runUntil([&] { return mine->isDisposed(); }, 5s));
    EXPECT_EQ(tank(0).hp(), 400);
    EXPECT_EQ(tank(2).hp(), kFullHp);
}

TEST_F(SpecialMissiles, TheRivalsNukeIsHiddenUntilItDropsAndExplodesEvenOverAChasm) {
    shapeGround([](int x) { return x < kCliff ? kGround : 1000; });
    const auto nuke =
        layer().mines.add<MiniNukeMine>(tank(1), *special(kMiniNuke), MineInfo{.objectSequence = 3});
    step();
    EXPECT_FALSE(findSprite("MiniNuke"));
    layer().setDamage({.tankOrderIndex = 1, .damages = {hit(0, 77, 400)}});
    // Drops at column 1150, over the chasm, and explodes at 900, where the crater and the hit are
    // expected.
    layer().objectAction({3, 4, kCliff + 50, 100, kFarX, kGround, 20, 20});
    EXPECT_TRUE(runUntil([&] { return nuke->isDisposed(); }, 5s));
    EXPECT_TRUE(isCarved(kFarX));
    EXPECT_EQ(tank(0).hp(), 400);
}

TEST_F(SpecialMissiles, WhatATankFiredPlantedOrSaidLeavesWithIt) {
    const auto any = [](const GameObject&) { return true; };
    const auto mine = layer().mines.add<DefaultMine>(
        tank(1), "Ticker", *special(kTicker), MineInfo{.objectSequence = 7, .posX = kFarX, .posY = kGround});
    const auto nuke =
        layer().mines.add<MiniNukeMine>(tank(1), *special(kMiniNuke), MineInfo{.objectSequence = 3});
    beginTurn(0);
    layer().shoot(shot(kSeq));
    ASSERT_TRUE(runUntil([&] { return layer().missiles.find(any) != nullptr; }, 5s));
    // Held by a Ref so that it can still be asked whether it was disposed once the layer has let
    // go of it.
    const Ref<GameObject> missile(layer().missiles.find(any));
    layer().objectAction({3, 4, kCliff + 50, 100, kFarX, kGround, 20, 20});
    layer().showEmoticon(kRival, 1);
    const Ref<GameObject> emoticon(layer().emoticons.find(any));
    ASSERT_TRUE(emoticon);
    step(3);

    // The missile goes with tank 0; the mine, the nuke and the emoticon go with tank 1.
    tank(0).dispose();
    tank(1).dispose();
    EXPECT_TRUE(missile->isDisposed());
    EXPECT_TRUE(mine->isDisposed());
    EXPECT_TRUE(nuke->isDisposed());
    EXPECT_TRUE(emoticon->isDisposed());
    // The server's notices for them may still come.
    layer().setDamage({.tankOrderIndex = 1, .damages = {hit(0, 77, 400)}});
    // Names mine 7, which has just left with its tank. The notice has to pass without finding it.
    layer().explosionMine({0, 0, 7, 8, kFarX, kGround, 20, 20});
    advance(2s);
    EXPECT_FALSE(layer().missiles.find(any));
}

}  // namespace

}  // namespace brakkon::test
