// Every file that the catalogues name is in the packed set, with the labels and events that the battle waits
// for, and every map can be played on.
#include <gmock/gmock.h>

#include "base/XmlNode.h"
#include "data/DecoList.h"
#include "data/MapList.h"
#include "data/ShippedData.h"
#include "data/SkinList.h"
#include "data/WeaponEffectList.h"
#include "engine/SpriteFile.h"
#include "platform/Files.h"

namespace brakkon::test {
namespace {

using ResourceSet = ShippedData;

// Labels, each with the events that it sends, in order. One that nobody waits on must send none.
using Labels = std::map<std::string, std::vector<std::string>>;
// Expected event lists are compared whole and in order, so an extra event in a sprite fails a test
// just as a missing one does.
const std::vector<std::string> kSilent;
const std::vector<std::string> kEnds{"End"};
const std::vector<std::string> kFires{"Shot", "End"};

const Labels kPicture{{"DEFAULT", kSilent}};
// Every firing weapon and every skin's weapon sprite must have these two labels; a missile class
// may add more through kLabelsOfClass.
const Labels kShell{{"Missile", kSilent}, {"Explosion", kEnds}};
const Labels kTank{{"Normal", kSilent}, {"Move", kSilent}, {"Shot", kFires},
                   {"Hit", kEnds},      {"Die", kEnds},    {"DieLoop", kSilent}};
// What a class needs beyond kShell. A class without an entry needs kShell alone, and an entry that
// repeated a kShell label would be ignored, because merge() keeps the label that is already there.
const std::map<MissileKind, Labels> kLabelsOfClass{
    {"UpperAttackMissile", {{"Satellite", kFires}, {"Laser", kSilent}}},
    {"StriderMissile", {{"Satellite", kFires}, {"Laser", kSilent}}},
    {"DualDropMissile", {{"SubMissile", kSilent}}},
    {"TickerMissile", {{"SettedMine", kSilent}}},
    {"MiniNukeMissile", {{"SettedMine", kSilent}, {"SubMissile", kSilent}}},
    {"CarpetBombingMissile", {{"Guide", kSilent}, {"SubMissile", kSilent}}},
    {"PhotonTorrentMissile", {{"Guide", kSilent}, {"SubMissile", kSilent}}},
    {"GuidedAmblishMissile", {{"Detected", kSilent}}},
    {"TeleportMissile", {{"Teleport", kEnds}, {"TeleportGO", kEnds}}},
    {"DrainMissile", {{"Drainblood", kSilent}, {"ExplosionDrainBlood", kEnds}}},
    {"PoisionBomberMissile", {{"Buff", kSilent}}},
    {"PinpointedBombMissile", {{"SubMissile", kSilent}}},
    {"VolcanoMissile", {{"Guide", kSilent}, {"SubMissile", kSilent}}},
};

// Paths in the set begin with "/", so they are joined as strings: the / operator of a filesystem
// path would drop the build folder before a rooted path. A file that cannot be read gives empty
// bytes, which lets the callers report the path instead of throwing.
Bytes packed(const std::string& path) {
    return files::read(buildFolder().string() + "/resources/files" + path).value_or(Bytes{});
}

// Reads a catalogue's own XML, for rows and attributes that the tests take from there. Unlike
// packed(), it throws when the file is missing, which ends the test.
XmlNode catalogueFile(const std::string& name) {
    return XmlNode::parse(asText(files::read(buildFolder() / "assets/data" / name).value()));
}

// A sound that is present but empty counts as missing too.
void expectSounds(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) EXPECT_FALSE(packed(path).empty()) << "no sound " << path;
}

// Collects the events in frame order, leaving out one on a first frame whose delay is 0 or 1. With
// "Shot" on such a first frame and "End" on the last, the result is {"End"}; with a delay of 2 on
// the first frame it is {"Shot", "End"}.
std::vector<std::string> eventsOf(const MovieList& movie) {
    std::vector<std::string> events;
    for (const MovieElement& frame : movie.list) {
        // The first frame is recognised by its address, so the loop has to take frames by
        // reference; a copy would not match front().
        const bool isSkipped = &frame == &movie.list.front() && frame._delayNum <= 1;
        if (frame._event && !isSkipped) events.push_back(*frame._event);
    }
    return events;
}

// Labels that the sprite has beyond the expected ones are not reported. A failed ASSERT leaves
// this function alone, so the caller goes on to its next sprite.
void expectSprite(const std::string& path, const Labels& labels) {
    const auto sprite = SpriteFile::parse(packed(path));
    ASSERT_TRUE(sprite) << "no sprite " << path;
    for (const auto& [label, events] : labels) {
        // Checked before at() below, which would throw for a missing label and end the whole test.
        ASSERT_TRUE(sprite->movieLists.contains(label)) << path << " lacks " << label;
        EXPECT_EQ(eventsOf(sprite->movieLists.at(label)), events) << path << ' ' << label;
    }
}

// The rows of a column that a tank can stand on, from the first to the last.
std::vector<int> groundOf(const Bitmap& terrain, int x) {
    std::vector<int> rows;
    for (int y = 0; y < terrain.height(); ++y) {
        // The top byte of the pixel must be full: one with 0x80 there is drawn but does not count
        // as ground.
        if (terrain.pixel(x, y) >> 24 == 0xFF) rows.push_back(y);
    }
    return rows;
}

// Checks each column from left to right, both included, and stops at the first that fails. lastTop
// carries the surface from one column to the next.
void expectDrivable(const Bitmap& terrain, int left, int right) {
    constexpr int kSteepestStep = 6;
    constexpr int kLeastThickness = 60;
    constexpr int kSoftEdge = 3;
    std::optional<int> lastTop;
    for (int x = left; x <= right; ++x) {
        const std::vector<int> ground = groundOf(terrain, x);
        // Must come first: front() and the index below need at least 60 rows.
        ASSERT_GE(std::ssize(ground), kLeastThickness) << "thin or no ground at " << x;
        const int top = ground.front();
        // The rows ascend without repeats, so the sixtieth lies exactly 59 below the first only if
        // none between them is missing. With a top of 735 it must be 794; a single hole makes it
        // 795 or more.
        ASSERT_EQ(ground[kLeastThickness - 1], top + kLeastThickness - 1) << "hollow at " << x;
        // The first column has no neighbour yet and is compared with itself, a step of 0.
        ASSERT_LE(std::abs(top - lastTop.value_or(top)), kSteepestStep) << "steep at " << x;
        // The three rows just above the ground may hold partly filled pixels of its edge. With a
        // top of 735, rows 0 to 731 must be 0 and rows 732 to 734 are not looked at.
        for (int y = 0; y < top - kSoftEdge; ++y) {
            if (terrain.pixel(x, y) != 0) FAIL() << "something overhead at " << x << ", " << y;
        }
        lastTop = top;
    }
}

TEST_F(ResourceSet, HasEveryTankSkinAndDecoration) {
    for (const TankData& model : models()) {
        expectSprite(model.sprName, kTank);
        // The upgraded look is a sprite of its own and must have the same labels and events as the
        // plain one.
        expectSprite(TankList::getInstance().getTankForID(model.id, kUpgradedLook)->sprName, kTank);
    }
    // The count makes an empty or shortened list fail, where the loop alone would pass without
    // checking anything.
    EXPECT_EQ(SkinList::getInstance().skinList().size(), 15U);
    for (const auto& [name, skin] : SkinList::getInstance().skinList()) {
        expectSprite(skin.sprName, kTank);
        expectSprite(skin.weaponsprName, kShell);
        expectSounds({skin.shootSound, skin.expSound});
    }
    EXPECT_EQ(DecoList::getInstance().decoList().size(), 25U);
    for (const auto& [name, deco] : DecoList::getInstance().decoList()) {
        if (deco.seq != kUpgradedLook) expectSprite(deco.sprName, {{"Normal", kSilent}});
    }
}

TEST_F(ResourceSet, HasEveryWeaponWithWhatItsMissileClassShows) {
    for (const WeaponData* weapon : firingWeapons()) {
        Labels labels = kShell;
        // merge() takes entries out of its argument, so it is given a copy of the constant table's
        // entry.
        if (kLabelsOfClass.contains(weapon->missile))
            labels.merge(Labels(kLabelsOfClass.at(weapon->missile)));
        expectSprite(weapon->sprName, labels);
        expectSounds({weapon->shootSound, weapon->expSound});

        const WeaponEffect effect = WeaponEffectList::getInstance().getEffectOrPlain(weapon, 0);
        // The trajectory has to send "End", while the particle and the effect must send nothing.
        expectSprite(effect.trajectory, {{"DEFAULT", kEnds}});
        expectSprite(effect.particle, kPicture);
        expectSprite(effect.effect, kPicture);
    }
}

TEST_F(ResourceSet, HasEveryItemsUseAndBuff) {
    for (const WeaponData* weapon : specialWeapons()) {
        // Tested first, because an interceptor's sprite has labels of its own and no "EffectBuff".
        if (weapon->hasOption("Interceptor")) {
            expectSprite(weapon->sprName, {{"Start", kEnds}, {"Normal", kSilent}});
            continue;
        }
        Labels labels{{"EffectBuff", kEnds}};
        // The order of these branches matters: the counterattack and the shield need "Hit" and are
        // not asked for "Buff", even if they last for turns.
        if (weapon->itemIndex == item::kCounterAttack) {
            labels.insert({{"Hit", kEnds}, {"Reflect", kEnds}});
        } else if (weapon->itemIndex == item::kShield) {
            labels["Hit"] = kEnds;
        } else if (weapon->turn > 0 && weapon->missile != "MiniNukeMissile") {
            labels["Buff"] = kSilent;
        }
        // An item without a sprite of its own shows its effect, so the labels are looked for
        // there.
        expectSprite(weapon->sprName.empty() ? weapon->effName : weapon->sprName, labels);
        expectSounds({weapon->effSound});
    }
}

TEST_F(ResourceSet, HasEveryIconAndTipPicture) {
    Labels items{{"lock", kSilent}};
    for (const WeaponData* weapon : specialWeapons()) items[weapon->name] = kSilent;
    // Both names are asked for, since they can differ: the teleport shot's weapon name is its
    // label with the race added. Equal ones fall together in the map.
    for (const ItemData& offer : ItemList::getInstance().itemDataList()) items[offer.label] = kSilent;
    expectSprite("/ui/game/item.spr", items);

    Labels weapons;
    for (const TankInfoData& tank : TankInfoList::getInstance().getTankInfoList())
        weapons[tank.weapon] = kSilent;
    expectSprite("/ui/common/basic_weapon.spr", weapons);

    const auto pictures = catalogueFile("TipList.xml").children("image");
    EXPECT_EQ(pictures.size(), 5U);
    for (const XmlNode& picture : pictures) expectSprite(picture.content(), kPicture);
}

TEST_F(ResourceSet, HasEveryMapWithDrivableGroundAroundItsStarts) {
    const auto rows = catalogueFile("MapList.xml").children("map");
    EXPECT_EQ(rows.size(), 13U);
    // The start positions come from the XML row, the rest from the list entry with the same seq.
    for (const XmlNode& row : rows) {
        const MapData& map = *MapList::getInstance().getMapData(row.integer("seq"));
        SCOPED_TRACE(map.name);
        expectSprite(map.back, kPicture);
        expectSounds({map.music});

        const Bitmap terrain = Bitmap::decode(packed(map.geo)).value();
        EXPECT_EQ(terrain.size(), (Size{1280, 1000}));
        for (const XmlNode& start : row.children("startPos")) {
            const int x = start.integer("posX");
            // The range reaches to both sides: a posX of 300 with a range of 50 checks columns 250
            // to 350.
            expectDrivable(terrain, x - start.integer("range"), x + start.integer("range"));
            // A start lies one row above the ground, so a posY of 499 needs its first ground row
            // at 500. at(0) throws if the column has no ground.
            EXPECT_EQ(groundOf(terrain, x).at(0), start.integer("posY") + 1);
        }
    }
}

TEST_F(ResourceSet, TheTutorialsGroundLiesWhereItsScriptedShotsNeedIt) {
    const Bitmap terrain = Bitmap::decode(packed(MapList::getInstance().getMapData(10)->geo)).value();

    // The whole width is checked here, not just the surroundings of the starts.
    expectDrivable(terrain, 0, terrain.width() - 1);
    // Each pair is a column and the exact row in which its ground must begin.
    for (const auto& [x, top] : {std::pair{100, 735}, {250, 730}, {600, 748}}) {
        EXPECT_EQ(groundOf(terrain, x).at(0), top) << x;
    }
}

}  // namespace
}  // namespace brakkon::test
