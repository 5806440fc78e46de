// The shipped catalogues agree with each other and with what the screens and the battle take for granted.
#include <gmock/gmock.h>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/AvataList.h"
#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "data/ShippedData.h"
#include "data/WeaponEffectList.h"
#include "engine/ArrayUtil.h"
#include "platform/Files.h"

namespace brakkon::test {
namespace {

using namespace testing;
using ShippedCatalogues = ShippedData;

// models() throws if a described tank has no model, so the loop below compares pairs that exist.
TEST_F(ShippedCatalogues, EveryTankHasADescriptionAndAWeaponThatCarves) {
    EXPECT_EQ(models().size(), 16U);
    for (const TankData& model : models()) {
        SCOPED_TRACE(model.id);
        const TankInfoData& info = *TankInfoList::getInstance().getTankInfoData(model.id);
        EXPECT_EQ(info.tankName, model.displayName);
        // The two catalogues spell the race differently: the tank's group is lowered before it is
        // compared.
        EXPECT_EQ(info.tribe, toLowerAscii(model.group));
        // The file name is the weapon's name with an underscore after it, so "abc" goes with
        // "abc_".
        EXPECT_EQ(info.fileName, info.weapon + "_");
        EXPECT_GE(defaultWeapon(model).drillCount, 1);
    }
}

TEST_F(ShippedCatalogues, EveryWeaponCanBeFiredAndEveryBattleClassIsUsed) {
    // The classes whose weapons must come with missile rows or explosion rows. A class that starts
    // or stops using such rows has to be moved here as well.
    const std::set<MissileKind> kFromMissileRows{"CarpetBombingMissile", "PinpointedBombMissile",
                                                 "PhotonTorrentMissile", "VolcanoMissile", "TickerMissile"};
    const std::set<MissileKind> kFromExplosionRows{"DelverMissile", "StriderMissile", "DualDropMissile",
                                                   "UpperAttackMissile"};
    std::set<GunBarrelClass> barrels;
    std::set<MissileKind> missiles;
    for (const WeaponData* weapon : firingWeapons()) {
        SCOPED_TRACE(weapon->name);
        // Both sets gather over the whole loop, and their sizes are compared after it.
        barrels.insert(weapon->gunBarrel);
        missiles.insert(weapon->missile);
        EXPECT_GE(weapon->shotNum, 1);
        // Comparing two truth values tests both directions: rows on a weapon whose class is not
        // listed fail, and so does a listed class without rows. A balancer barrel needs missile
        // rows whatever its missile class is.
        EXPECT_EQ(!weapon->missileinfos.empty(), kFromMissileRows.contains(weapon->missile) ||
                                                     weapon->gunBarrel == GunBarrelClass::BalancerGunBarrel);
        EXPECT_EQ(!weapon->explosioninfos.empty(), kFromExplosionRows.contains(weapon->missile));
        // Both ends are included, so each weapon is looked up for 31 levels.
        for (int level = 0; level <= 30; ++level) {
            EXPECT_TRUE(WeaponEffectList::getInstance().getWeaponEffect(weapon, level)) << level;
        }
    }
    EXPECT_EQ(barrels.size(), 2U);
    // A set holds each class once, so its size reaches kCount only when every class is fired by at
    // least one weapon.
    EXPECT_EQ(missiles.size(), MissileKind::kCount);
}

// As the file spells them: the reader turns a class name that it does not know into the plain class.
TEST_F(ShippedCatalogues, EveryNameThatTheWeaponsGiveToTheCodeIsKnownToIt) {
    using IsKnown = bool (*)(const std::string&);
    // Pairs an attribute with its test. The lambdas capture nothing, which is what lets them turn
    // into plain function pointers.
    const std::pair<const char*, IsKnown> kNames[] = {
        {"missileName", [](const std::string& name) { return MissileKind::named(name).has_value(); }},
        {"gunBarrel", [](const std::string& name) { return gunBarrelNamed(name).has_value(); }},
        {"option", [](const std::string& name) { return std::ranges::count(option::kKeywords, name) == 1; }},
    };
    const XmlNode file =
        XmlNode::parse(asText(files::read(buildFolder() / "assets/data/WeaponList.xml").value()));
    std::map<std::string, int> given;
    for (const XmlNode& row : file.children("weapon")) {
        for (const auto& [attribute, isKnown] : kNames) {
            // A row may leave an attribute out; it is then neither tested nor counted.
            if (!row.has(attribute)) continue;
            ++given[attribute];
            EXPECT_TRUE(isKnown(row.text(attribute))) << row.text("name") << ": " << row.text(attribute);
        }
    }
    // The totals show that the loop met the attributes at all: if the file spelled one
    // differently, its rows would be passed over in silence. The map is sorted by name, hence the
    // order here.
    EXPECT_THAT(given, ElementsAre(Pair("gunBarrel", 31), Pair("missileName", 31), Pair("option", 6)));
}

TEST_F(ShippedCatalogues, EachRaceHasThreeChoicesInEachSlotAndAWeaponForEach) {
    for (const char* race : kRaces) {
        const auto slots = ItemList::getInstance().getTribeItem(race);
        // Exactly these four slots, in the map's ascending order; a fifth would fail as well.
        EXPECT_THAT(slots, ElementsAre(Key(1), Key(2), Key(3), Key(4)));
        for (const auto& [slot, items] : slots) {
            std::vector<int> places;
            for (const ItemData* offer : items) {
                places.push_back(offer->equipIndex);
                // Throws if the race has no weapon for the offer, which ends the test.
                const WeaponData& weapon = specialWeapon(*offer, race);
                // The teleport shot has a weapon for each race, told apart by the race at the end
                // of the name: its label followed by "Pluto", for example.
                EXPECT_EQ(weapon.name, offer->label + (offer->seq == item::kTeleportShot ? race : ""));
                // A weapon is named after its sprite's file or, where it has no sprite, after its
                // effect's file.
                EXPECT_EQ(weapon.name,
                          ArrayUtil::getFileName(weapon.sprName.empty() ? weapon.effName : weapon.sprName));
                EXPECT_EQ(weapon.slot, slot);
                EXPECT_THAT(weapon.group, HasSubstr(race));
            }
            // Any order will do, but a missing, repeated or fourth place fails.
            EXPECT_THAT(places, UnorderedElementsAre(1, 2, 3)) << race << " slot " << slot;
        }
    }
}

TEST_F(ShippedCatalogues, ItemsThatTheBattleKnowsByIndexOrBySpriteAreWhatItExpects) {
    // These lookups use one race; the loop further down covers the weapons of every race.
    const auto special = [](int index) { return WeaponList::getInstance().getExWeapon(index, "Earth"); };
    EXPECT_EQ(special(item::kDoubleShot)->shotNum, 2);
    // Without a sprite the double shot is left out of firingWeapons(), so it is not asked for a
    // missile of its own.
    EXPECT_EQ(special(item::kDoubleShot)->sprName, "");
    EXPECT_TRUE(special(item::kCounterAttack)->hasOption("CounterAttack"));
    EXPECT_TRUE(special(item::kShield)->hasOption("Shield"));
    EXPECT_EQ(special(item::kTeleportShot)->missile.name(), "TeleportMissile");
    EXPECT_GE(special(item::kEmpShot)->turn, 1);
    EXPECT_GE(special(item::kStoneGaze)->turn, 1);

    // The battle draws these sprites by name, and only their items load them.
    for (const WeaponData* weapon : specialWeapons()) {
        // Each line holds in both directions: another weapon with this class fails, and so does
        // this weapon with another class.
        EXPECT_EQ(weapon->missile == "PoisionBomberMissile", weapon->name == "PoisonBomber");
        EXPECT_EQ(weapon->missile == "DrainMissile", weapon->name == "DrainShot");
        EXPECT_EQ(weapon->hasOption("CounterAttack"), weapon->name == "CounterAttack");
        EXPECT_EQ(weapon->hasOption("Interceptor"), weapon->name == "Interceptor");
    }
}

TEST_F(ShippedCatalogues, StartingTanksFireOnlyWhatTheTutorialCanPlay) {
    // The default support tank belongs to no avatar's pair here, so it is put in by hand. An id
    // that occurs twice is merely tested twice.
    std::vector<int> ids{kDefaultSupportTankId};
    EXPECT_EQ(AvataList::getInstance().avataDataList().size(), 6U);
    for (const AvataData& avatar : AvataList::getInstance().avataDataList()) {
        for (const int id : {avatar.tank1id, avatar.tank2id}) {
            // An avatar's two tanks must be of the avatar's own race.
            EXPECT_EQ(TankInfoList::getInstance().getTankInfoData(id)->tribe, avatar.tribe);
            ids.push_back(id);
        }
    }
    for (const int id : ids) {
        // Look 0 is the plain one. value() throws if the tank list lacks the id.
        EXPECT_THAT(defaultWeapon(TankList::getInstance().getTankForID(id, 0).value()).missile.name(),
                    AnyOf("DefaultMissile", "DelverMissile", "UpperAttackMissile"))
            << id;
    }
}

TEST_F(ShippedCatalogues, EveryCodeThatTheGameMeetsHasItsText) {
    const MessageList& messages = MessageList::getInstance();
    const auto expectText = [&](int code) {
        // A text that begins with the Korean for "unknown" counts as missing, just like an empty
        // one.
        EXPECT_THAT(messages.getMessage(code), AllOf(Not(""), Not(StartsWith("알수없는")))) << code;
    };
    for (const int code :
         {-10,  -11,  -13,  -101, -201, -202, -302, -402, -403, -999, -1000, -1005, -1008, 1999,
          2010, 2014, 2015, 2020, 2030, 2031, 2032, 2035, 2036, 2040, 2041,  2042,  2043,  2047,
          2121, 5003, 5010, 5101, 5103, 5104, 5130, 5300, 5301, 5306, 6020,  6021,  6022}) {
        expectText(code);
        // These texts end with their own code in brackets: the one for -10 must end with "(-10)".
        EXPECT_THAT(messages.getMessage(code), EndsWith("(" + std::to_string(code) + ")"));
    }
    // These need a text too, but it does not have to show the code.
    for (const int code : {5000,  10002, 10003, 10004, 10005, 30012, 30020, 30021, 30022, 30023, 40000,
                           40001, 40002, 40003, 40004, 40005, 40006, 40020, 40021, 40022, 70014}) {
        expectText(code);
    }
    // This text is a bare number that must parse and agree with the coin charge in MyInfo, so the
    // two have to be changed together.
    EXPECT_EQ(parseInt32(messages.getMessage(30014)), MyInfo::getInstance().chargeCoin);
}

}  // namespace
}  // namespace brakkon::test
