// How the catalogues read their rows and answer lookups, on small files of their own.
#include <gmock/gmock.h>

#include "data/AvataList.h"
#include "data/DecoList.h"
#include "data/ItemList.h"
#include "data/MapList.h"
#include "data/MessageList.h"
#include "data/SkinList.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "data/TipList.h"
#include "data/WeaponEffectList.h"
#include "data/WeaponList.h"
#include "engine/Debug.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "support/Harness.h"

namespace brakkon::test {
namespace {

using testing::AllOf;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Puts the rows behind a byte order mark and under a root called "any", so a reader must accept
// the mark and may not depend on the root's name. The result refers to the singleton, so a
// reference kept from one call also sees what a later call loads.
template <class List>
List& loaded(const std::string& rows) {
    EXPECT_TRUE(List::getInstance().readText("\xEF\xBB\xBF<?xml version='1.0'?><any>" + rows + "</any>"));
    return List::getInstance();
}

// Keeps the order of the items, so that ElementsAre can check the order as well as the content.
std::vector<int> indexesOf(const ItemList::Items& items) {
    std::vector<int> indexes;
    for (const ItemData* item : items) indexes.push_back(item->seq);
    return indexes;
}

class CatalogueTest : public testing::Test {
    Harness game_;
};

// Uses no fixture, because each round needs a harness of its own with another package folder. The
// first round has no file at all, the second has one whose map element is never closed.
TEST(CatalogueFile, ThatIsMissingOrMalformedIsNamedAndEndsTheProgram) {
    for (const bool exists : {false, true}) {
        // Declared before the harness so that the folder outlives the program that reads from it.
        const TempFolder package;
        if (exists)
            files::replace(package.path() / "assets/data/MapList.xml", asBytes("<maplist><map></maplist>"));
        PlatformConfig config;
        config.packageFolder = package.path();
        Harness game(config);
        Owner listener;
        MapList::getInstance().complete.connect(&listener, [] { ADD_FAILURE() << "completed"; });

        // Capturing starts before the read, and the loop has to settle before the output and the
        // exit code are examined.
        testing::internal::CaptureStderr();
        MapList::getInstance().read();
        game.settle();

        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("MapList.xml"));
        EXPECT_EQ(platform().loop().exitCode(), EXIT_FAILURE);
    }
}

// Ordinary weapons answer to their name and item index, extra ones only to getExWeapon. The flag
// must be exactly "true": Capital, with "True", stays an ordinary weapon.
TEST_F(CatalogueTest, WeaponsAreKeyedByNameOrByItemIndex) {
    auto& weapons = loaded<WeaponList>(R"(
        <weapon name="Gun" damage="1"/> <weapon name="Gun" damage="2" itemIndex="30"/>
        <weapon name="Gun" exWeapon="true" itemIndex="7" group="Pluto"/>
        <weapon name="Capital" exWeapon="True"/> <!-- <weapon name="Retired"/> -->
        <weapon name="WarpE" exWeapon="true" itemIndex="12" group="Earth"/>
        <weapon name="WarpP" exWeapon="true" itemIndex="12" group="Pluto"/>)");

    // The second Gun row replaces the first, and both kinds of lookup lead to the same object.
    EXPECT_EQ(weapons.getWeapon("Gun")->damage, 2);
    EXPECT_EQ(weapons.getWeaponIndex(30), weapons.getWeapon("Gun"));
    // Index 7 has a single row, which answers even for another group. Index 12 has two, so there
    // the group decides, and one that matches neither gives null.
    EXPECT_EQ(weapons.getExWeapon(7, "Earth")->group, "Pluto");
    EXPECT_EQ(weapons.getExWeapon(12, "Earth")->name, "WarpE");
    EXPECT_EQ(weapons.getExWeapon(12, "Pluto")->name, "WarpP");
    EXPECT_TRUE(weapons.getWeapon("Capital"));
    EXPECT_FALSE(weapons.getExWeapon(12, "Guardians"));
    EXPECT_FALSE(weapons.getWeaponIndex(7));
    EXPECT_FALSE(weapons.getWeapon("WarpE"));
    EXPECT_FALSE(weapons.getWeapon("Retired"));
}

TEST_F(CatalogueTest, AWeaponScalesItsPercentagesAndFallsBackToTheDefaultClasses) {
    // Logging has to be on before the rows are read, since the unknown class names are reported
    // during the read.
    Debug::start(platform().stage(), "CONSOLE");
    testing::internal::CaptureStderr();
    auto& weapons = loaded<WeaponList>(R"(
        <weapon name="A" damageRate="12.9" gunBarrel="BalancerGunBarrel" missileName="VolcanoMissile">
          <missile power="-5.5" delay="7"/> <explosion rateSize="0.9" x="35"/> <missile angle="1"/>
        </weapon>
        <weapon name="B" gunBarrel="Catapult" missileName="Cow"/>
        <weapon name="C" missileName="Cow"/> <weapon name="D" missileName="volcanoMissile"/> <weapon name="E"/>)");
    // Once for each name that no class bears; a row without one takes the plain class without a word.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log,
                AllOf(HasSubstr(" Catapult: B "), HasSubstr(" Cow: B "), HasSubstr(" volcanoMissile: D ")));
    // Cow is used by both B and C but reported for B alone, which makes three lines with Catapult
    // and volcanoMissile. The last one is unknown only because of its small v, as names are
    // matched by case.
    EXPECT_EQ(std::ranges::count(log, '\n'), 3);

    const WeaponData& known = *weapons.getWeapon("A");
    // The rate loses its fraction before it is scaled: 12.9 becomes 12 and then 0.12. A missile's
    // power keeps its fraction, so -5.5 becomes -0.055.
    EXPECT_DOUBLE_EQ(known.damageRate, 0.12);
    EXPECT_EQ(known.gunBarrel, GunBarrelClass::BalancerGunBarrel);
    EXPECT_EQ(known.missile.name(), "VolcanoMissile");
    ASSERT_EQ(known.missileinfos.size(), 2U);
    EXPECT_DOUBLE_EQ(known.missileinfos[0].power, -0.055);
    EXPECT_EQ(known.missileinfos[1].angle, 1);
    EXPECT_EQ(known.explosioninfos.at(0).x, 35);
    EXPECT_EQ(weapons.getWeapon("B")->gunBarrel, GunBarrelClass::DefaultGunBarrel);
    for (const char* name : {"B", "C", "D", "E"})
        EXPECT_EQ(weapons.getWeapon(name)->missile.name(), "DefaultMissile") << name;
}

TEST_F(CatalogueTest, TheWeaponDrawPrefersWhatHasJustBeenUnlocked) {
    auto& weapons = loaded<WeaponList>(R"(
        <weapon exWeapon="true" itemIndex="1" slot="1" group="Earth,Pluto" enable="true" wins="3"/>
        <weapon exWeapon="true" itemIndex="2" slot="1" group="Earth" enable="true" wins="5"/>
        <weapon exWeapon="true" itemIndex="3" slot="1" group="Earth" wins="4"/>
        <weapon exWeapon="true" itemIndex="4" slot="3" group="Pluto" enable="true"/>)");
    // Collects what slot 1 yields over fifty draws, with 0 standing for an empty slot. If two
    // weapons are equally likely, it is practically certain that both turn up.
    const auto drawn = [&](int wins) {
        std::set<int> indexes;
        for (int i = 0; i < 50; ++i) indexes.insert(weapons.getRandomWeapon("earth", wins)[0].value_or(0));
        return indexes;
    };

    // With 2 wins nothing is unlocked. With 4 only weapon 1 is, since weapon 3 needs 4 wins but is
    // not enabled. With exactly 5 wins weapon 2 is new and shuts out weapon 1, and with 6 both are
    // drawn again.
    EXPECT_THAT(drawn(2), ElementsAre(0));
    EXPECT_THAT(drawn(4), ElementsAre(1));
    EXPECT_THAT(drawn(5), ElementsAre(2));
    EXPECT_THAT(drawn(6), ElementsAre(1, 2));
    // The result has one entry per slot, at slot - 1, and is empty where the group has no weapon.
    // The group is matched without regard to case, also within a list such as "Earth,Pluto".
    EXPECT_THAT(weapons.getRandomWeapon("PLUTO", 9), ElementsAre(1, std::nullopt, 4, std::nullopt));
}

TEST_F(CatalogueTest, AnEffectIsItsRowScaledByTheLevelOrElsePlain) {
    auto& effects = loaded<WeaponEffectList>(R"(
        <level seq="19" size="1.2" trajectorySize="1.1" particleLevel="7" isFront="true"/>
        <weapon name="Gun" missileSize="2" effectSize="0.7" trajectory="t.spr"/>)");
    WeaponData gun;
    gun.name = "Gun";
    const WeaponData unknown;

    // The second pass proves that the level scales a copy. Scaling the stored row would turn 2 *
    // 1.2 = 2.4 into 2.88 the next time.
    for (int twice = 0; twice < 2; ++twice) {
        const WeaponEffect effect = effects.getEffectOrPlain(&gun, 19);
        EXPECT_DOUBLE_EQ(effect.missileSize, 2.4);
        EXPECT_DOUBLE_EQ(effect.effectSize, 0.84);
        EXPECT_EQ(std::tie(effect.trajectory, effect.trajectorySize, effect.particleLevel, effect.isFront),
                  std::tuple("t.spr", 1.1, 7, true));
    }
    // getWeaponEffect gives null for an unknown level, an unknown weapon or no weapon, whereas
    // getEffectOrPlain then returns sizes of 1 and no trajectory.
    EXPECT_FALSE(effects.getWeaponEffect(&gun, 31));
    EXPECT_FALSE(effects.getWeaponEffect(&unknown, 19));
    EXPECT_FALSE(effects.getWeaponEffect(nullptr, 19));
    EXPECT_EQ(effects.getEffectOrPlain(&gun, 31).missileSize, 1);
    EXPECT_EQ(effects.getEffectOrPlain(&gun, 31).trajectory, "");
}

TEST_F(CatalogueTest, TheUpgradedLookChangesOnlyTheCopyOfAModel) {
    auto& tanks = loaded<TankList>(R"(
        <tank id="10" sprName="/Balancer_3.spr"/> <tank id="10" sprName="/Later_3.spr"/>
        <tank id="100" sprName="/Voyager.spr"/>)");

    // The upgraded look turns the "_3" of the sprite name into "_5". Asking for model 10 again
    // afterwards must still give "_3", so the catalogue's own row may not be edited.
    EXPECT_EQ(tanks.getTankForID(10, kUpgradedLook)->sprName, "/Balancer_5.spr");
    EXPECT_EQ(tanks.getTankForID(10, 1000)->sprName, "/Balancer_3.spr");
    // A sprite name without "_3" has nothing to replace and stays as it is.
    EXPECT_EQ(tanks.getTankForID(100, kUpgradedLook)->sprName, "/Voyager.spr");
    EXPECT_FALSE(tanks.getTankForID(15, 0));
    // The rows carry no name, so the model is found through its sprite name, in any case of
    // letters.
    EXPECT_EQ(tanks.getTank("vOYAGER")->id, 100);
    EXPECT_FALSE(tanks.getTank("Ticker"));
}

TEST_F(CatalogueTest, TankDescriptionsAreFoundByIdRaceAndWins) {
    // The messages are loaded first because tribeKor takes its text from them.
    loaded<MessageList>(R"(<Message id="30021">플루토</Message><Message id="30023">기타</Message>)");
    auto& tanks = loaded<TankInfoList>(R"(
        <tank tankId="1" race="earth" singlelock="6"/> <tank tankId="2" race="earth" singlelock="4"/>
        <tank tankId="1" race="pluto" singlelock="5">
          <fileName> Late_
          </fileName>
          <ability transformLevel="3" power="275" blWidth="6" blHeight="30" defense="75" hp="500"/>
          <ability transformLevel="4"/> <ability transformLevel="5"/> <ability transformLevel="6"/>
        </tank>)");

    // Tank 1 appears twice and the later row answers the lookup by id, yet the earlier one still
    // counts among the two tanks of earth below.
    const TankInfoData& later = *tanks.getTankInfoData(1);
    EXPECT_EQ(later.tribeKor(), "플루토");
    EXPECT_EQ(TankInfoData().tribeKor(), "기타");
    EXPECT_EQ(later.transformInfo.size(), 3U);
    // 0.1 and 0.2 have no exact binary form and need DoubleEq, while 0.5 and 1 can be compared
    // directly.
    EXPECT_THAT(later.transformInfo.at(3).getGraphPoint_addSkill({0, 15, 0, 75, 0}),
                ElementsAre(0.5, DoubleEq(0.1), 0.5, 1, DoubleEq(0.2)));
    EXPECT_EQ(tanks.getTankDataByTribe("earth").size(), 2U);
    EXPECT_TRUE(tanks.getTankDataByTribe("Earth").empty());
    // Gives the smallest singlelock strictly above the wins: 3 wins lead to 4, and 4 wins lead to
    // 6. Beyond the last one it is 999999. Case is ignored here, unlike in getTankDataByTribe.
    EXPECT_EQ(tanks.getUnlockCount("EARTH", 3), 4);
    EXPECT_EQ(tanks.getUnlockCount("earth", 4), 6);
    EXPECT_EQ(tanks.getUnlockCount("earth", 6), 999999);

    AvataData& avatar = *loaded<AvataList>(R"(<avata seq="5" tribe="guardians"/>)").getAvataData(5);
    EXPECT_EQ(avatar.setTileline(), "title_guradians_B");
    EXPECT_EQ(avatar.selectTankLabel(), "");
    avatar.selectTankId = 1;
    // The label is the fileName of the tank row, with the spaces and the line break around it
    // removed.
    EXPECT_EQ(avatar.selectTankLabel(), "Late_");
}

TEST_F(CatalogueTest, TheShuffleDealsEachTankOnceUnlessThereIsATicker) {
    auto& tanks = loaded<TankInfoList>(R"(<tank tankId="1"/><tank tankId="2"/><tank tankId="3"/>)");
    EXPECT_FALSE(tanks.getShuffle());

    std::vector<int> dealt;
    for (int i = 0; i < 3; ++i) {
        // setShuffle is called again before each deal and must not bring back tanks already dealt,
        // or the three ids could repeat.
        tanks.setShuffle();
        dealt.push_back(tanks.getShuffle()->id);
    }
    EXPECT_THAT(dealt, UnorderedElementsAre(1, 2, 3));
    EXPECT_FALSE(tanks.getShuffle());

    loaded<TankInfoList>(R"(<tank tankId="4" weapon="Ticker"/>)");
    // This is the same singleton as above. A Ticker is handed out without setShuffle and is not
    // used up by being dealt.
    EXPECT_EQ(tanks.getShuffle()->id, 4);
    EXPECT_EQ(tanks.getShuffle()->id, 4);
}

TEST_F(CatalogueTest, ALaterRowOfTheSameNameReplacesTheEarlier) {
    auto& maps = loaded<MapList>(R"(
        <map name="a" seq="1"/> <map name="a" seq="5" color1="0xfffdf2a00" color2="0xffffffff"/>)");
    auto& skins = loaded<SkinList>(R"(<skin name="a" seq="1"/><skin name="a" seq="2"/>)");
    auto& decos = loaded<DecoList>(R"(<deco name="a" seq="1"/><deco name="a" seq="2"/>)");

    // Replacing goes by name, so the old seq 1 must vanish from the lookup by number too.
    EXPECT_FALSE(maps.getMapData(1) || skins.getSkinForID(1) || decos.getDecoForID(1));
    // The text has nine hex digits and only the low 32 bits count: 0xffdf2a00 read as a signed
    // number is -2151936.
    EXPECT_EQ(maps.getMapData(5)->color1, -2151936);
    EXPECT_EQ(maps.getMapData(5)->color2, -1);
    EXPECT_EQ(skins.getSkinForName("a")->seq, 2);
    EXPECT_EQ(decos.getDecoForName("a")->seq, 2);
}

TEST_F(CatalogueTest, ARaceIsOfferedItsOwnItemsBeforeTheCommonOnes) {
    // The condition is 1 before any file is read, and 0 once a file without conditions has been
    // loaded, as the end of this test shows.
    EXPECT_EQ(ItemList::getInstance().objUnlockCondition().at("slot2UnlockLV"), 1);
    auto& items = loaded<ItemList>(R"(
        <gameItem itemIndex="1" enableRace="ALL" equipSlot="1" unlockLv="16"/>
        <gameItem itemIndex="2" enableRace="PLUTO" equipSlot="1" unlockLv="16"/>
        <gameItem itemIndex="3" enableRace="EARTH" equipSlot="2" unlockLv="16"/>)");

    // Items are grouped by slot, with the race's own first although the common one comes earlier
    // in the file. A slot with nothing for the race has no entry, so callers must not use at()
    // unchecked.
    EXPECT_THAT(indexesOf(items.getTribeItem("pluto").at(1)), ElementsAre(2, 1));
    EXPECT_FALSE(items.getTribeItem("pluto").contains(2));
    EXPECT_THAT(indexesOf(items.getTribeItem("voyager").at(1)), ElementsAre(1));
    EXPECT_TRUE(items.getTribeItem("").empty());
    // Unlocked items keep the order of the file, and here the race is matched by case, so "pluto"
    // gets only the item for ALL.
    EXPECT_THAT(indexesOf(items.getUnlockItems(16, "PLUTO")), ElementsAre(1, 2));
    EXPECT_THAT(indexesOf(items.getUnlockItems(16, "pluto")), ElementsAre(1));
    EXPECT_TRUE(items.getUnlockItems(17, "PLUTO").empty());
    // A clone does not carry the slot over: the row has 2, the copy 0.
    EXPECT_EQ(items.getItemInfo(3)->clone().equipSlot, 0);
    EXPECT_EQ(items.objUnlockCondition().at("slot2UnlockLV"), 0);
}

TEST_F(CatalogueTest, MessagesBreakTheirLinesAndNameACodeThatTheyLack) {
    auto& messages = loaded<MessageList>(R"(
        <Message id="-7">old</Message> <Message id="-7"> a%10b%10c&#10;d </Message> <Message id="8"/>
        <Avatar>x%10y</Avatar>)");

    // The later row wins, "%10" and a real line break both end a line, and the spaces around the
    // text are dropped.
    EXPECT_EQ(messages.getMessage(-7), "a\nb\nc\nd");
    EXPECT_EQ(messages.getMessage(8), "");
    // Code 0 yields an empty text although no row has it. Another unknown code yields a text that
    // contains the code.
    EXPECT_EQ(messages.getMessage(0), "");
    EXPECT_EQ(messages.getMessage(-9), "알수없는 메시지(-9)");
    EXPECT_EQ(messages.getAvatarText(), "x\ny");
}

TEST_F(CatalogueTest, TipCardsComeThirtyThirtyAndFortyInAHundred) {
    auto& tips = loaded<TipList>("<tip>a%10b</tip><image>/a.spr</image><image>/b.spr</image>");
    std::map<TipChoice::Kind, int> kinds;
    std::set<std::string> images;
    for (int i = 0; i < 10000; ++i) {
        const TipChoice tip = tips.getRandomTip();
        ++kinds[tip.kind];
        if (tip.kind == TipChoice::Kind::ImageTip) images.insert(tip.image);
    }

    // The standard deviation is below 50 for 10000 draws, so a margin of 200 leaves a fair draw
    // more than four deviations of room.
    EXPECT_NEAR(kinds[TipChoice::Kind::TankTip], 3000, 200);
    EXPECT_NEAR(kinds[TipChoice::Kind::ImageTip], 4000, 200);
    EXPECT_THAT(images, ElementsAre("/a.spr", "/b.spr"));
    EXPECT_EQ(tips.getRandomTextTip(), "a\nb");
}

TEST_F(CatalogueTest, ARandomPickFromAnEmptyCatalogueGivesNothing) {
    EXPECT_FALSE(TankList::getInstance().getRandomTank());
    EXPECT_FALSE(MapList::getInstance().getRandomMap());
    EXPECT_EQ(MessageList::getInstance().getAvatarText(), "");
    // Image tips normally come up 40 times in 100, so twenty draws would miss them by chance only
    // about once in 27,000 runs.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(TipList::getInstance().getRandomTip().kind, TipChoice::Kind::ImageTip);
}

}  // namespace
}  // namespace brakkon::test
