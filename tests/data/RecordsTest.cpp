// The records of tanks, players and results.
#include <gmock/gmock.h>

#include "base/JsonValue.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "data/ShippedData.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class TankInfoTest : public ShippedData {
protected:
    static TankInfo balancer() {
        TankInfo tank;
        tank.setTd(TankList::getInstance().getTankForID(10, 0));
        return tank;
    }
};

// setTd has to check the model and its weapon before it changes anything: after both refusals the
// old weapon and the four exwd entries are still there. Only a model that is accepted clears exwd.
TEST_F(TankInfoTest, AModelBringsItsWeaponAndAnUnknownOneChangesNothing) {
    TankInfo tank = balancer();
    tank.exwd.resize(4);
    TankData unarmed = *tank.td();
    unarmed.weapon = "W_Nothing";

    EXPECT_THROW(tank.setTd(TankList::getInstance().getTankForID(15, 0)), std::invalid_argument);
    EXPECT_THROW(tank.setTd(unarmed), std::invalid_argument);
    EXPECT_EQ(tank.td()->weapon, "W_Earth_Balancer");
    EXPECT_EQ(tank.exwd.size(), 4U);

    tank.setTd(TankList::getInstance().getTankForID(70, 0));
    EXPECT_EQ(tank.wd, WeaponList::getInstance().getWeapon("W_Igniter"));
    EXPECT_THAT(tank.exwd, IsEmpty());
}

TEST_F(TankInfoTest, ASkinReplacesTheLookAndTheSoundsButNotTheWeaponSprite) {
    TankInfo tank = balancer();
    tank.sd = SkinList::getInstance().getSkinForName("Skin_Draco");
    tank.dd = DecoList::getInstance().getDecoForID(2003);
    WeaponData* doubleShot = WeaponList::getInstance().getExWeapon(item::kDoubleShot, "");
    // The null entry is an empty slot, which matchFiles has to step over.
    tank.exwd = {nullptr, doubleShot};

    // The order matters to ElementsAre. The skin adds its own tank and weapon sprites, but the
    // weapon's usual sprite stays in the list.
    EXPECT_THAT(tank.matchFiles().sprites,
                ElementsAre(EndsWith("/Skin_Draco.spr"), EndsWith("/W_Skin_Draco.spr"),
                            EndsWith("/W_Earth_Balancer.spr"), EndsWith("/Particle05_1.spr"),
                            EndsWith("/Trajectory08.spr"), EndsWith("/Missile_effect04.spr"),
                            EndsWith("/Flag_Pirate.spr"), doubleShot->effName));
    // The skin's two sounds take the place of the weapon's, and the extra weapon adds its own.
    EXPECT_THAT(tank.matchFiles().sounds,
                ElementsAre(tank.sd->shootSound, tank.sd->expSound, doubleShot->effSound));
}

TEST_F(TankInfoTest, WhatIsAbsentOrHasNoPathIsSkipped) {
    WeaponData withoutEffectRow;
    withoutEffectRow.sprName = "/w.spr";
    TankInfo tank;
    tank.dd = DecoList::getInstance().getDecoForID(kUpgradedLook);
    // Must cope with a tank that has neither a model nor a weapon yet.
    tank.loadResource();
    EXPECT_THAT(tank.matchFiles().sprites, IsEmpty());

    tank.wd = &withoutEffectRow;
    EXPECT_THAT(tank.matchFiles().sprites, ElementsAre("/w.spr"));
    EXPECT_THAT(tank.matchFiles().sounds, IsEmpty());
}

TEST_F(TankInfoTest, DisposeFreesEveryFileThatWasAddedWhateverTheTankHasBecomeSince) {
    game.installResources();
    TankInfo tank = balancer();
    SpriteManager& sprites = SpriteManager::getInstance();
    SoundManager& sounds = SoundManager::getInstance();
    // Adds the tank's files and counts those waiting to be loaded, before load and settle bring
    // them in. The counts therefore tell how many files were not there yet: 5 sprites and 2 sounds
    // at first, none when repeated.
    const auto newFiles = [&] {
        tank.addResource();
        const std::pair counts(sprites.length(), sounds.length());
        sprites.load();
        sounds.load();
        game.settle();
        return counts;
    };

    EXPECT_THAT(newFiles(), testing::Pair(5, 2));
    EXPECT_THAT(newFiles(), testing::Pair(0, 0));
    tank.dispose();
    EXPECT_THAT(newFiles(), testing::Pair(5, 2));

    // The tank changes after its files were added. dispose has to free what was added, not what
    // matchFiles would list now, or some of the old files would remain and the last count would
    // fall below 5 and 2. The second dispose must do no harm.
    tank.sd = SkinList::getInstance().getSkinForName("Skin_Draco");
    tank.exwd = {WeaponList::getInstance().getExWeapon(item::kDoubleShot, "")};
    tank.dispose();
    tank.dispose();
    tank = balancer();
    EXPECT_THAT(newFiles(), testing::Pair(5, 2));
}

TEST(MyInfoTest, TakesItsPasswordFromTheSettingsAndOnlyKnownKeysFromAProfile) {
    PlatformConfig config;
    // Set before the harness starts, so that MyInfo finds the value when it is first asked for.
    config.settings.defaultOtp = 77;
    const Harness game(config);
    MyInfo& me = MyInfo::getInstance();

    me.copyProfile(JsonValue::parse(
        R"({"user_id": -88123456789012345, "nickname": "맞수", "avatar": "3", "status": 1})"));

    // The id has 17 digits, more than a double holds exactly, so it must reach the string without
    // passing through one. The avatar arrives as text and becomes a number.
    EXPECT_EQ(std::tie(me.user_id, me.nickname, me.avatar), std::tuple("-88123456789012345", "맞수", 3));
    // The profile has neither of these keys, so both keep the values they started with.
    EXPECT_EQ(std::tie(me.otp, me.chargeCoin), std::tuple(77, 2000));
}

TEST(ResultInfoTest, TheStreakIsTheWonOrTheBoughtOne) {
    const Harness game;
    MyInfo::getInstance().wid = 1;
    const struct {
        int winner, bought, streak;
    } cases[] = {{1, 0, 4}, {2, 0, 0}, {2, 3, 3}, {1, 3, 4}, {1, 5, 5}};

    for (const auto& [winner, bought, streak] : cases) {
        ResultInfo result;
        result.winnerWid = winner;
        result.winContinuityCount = 4;
        result.buyContinuityCount = bought;
        EXPECT_EQ(result.continuityCount(), streak) << "winner " << winner << ", bought " << bought;
    }
}

}  // namespace
}  // namespace brakkon::test
