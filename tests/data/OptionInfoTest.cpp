/*
 * Checks how OptionInfo keeps the player's options in a JSON file and passes them on to
 * SoundManager and MyInfo. The tests write the file or change the fields, call init, saveData,
 * restoreData or isNeedLastRank, and then compare the file, the fields and the other singletons.
 * The harness supplies the documents folder and the clock that decides when last week's ranks are
 * due.
 */
#include <gtest/gtest.h>

#include "base/JsonValue.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/SoundManager.h"
#include "platform/Files.h"
#include "support/Harness.h"

namespace brakkon::test {
namespace {

class OptionInfoTest : public testing::Test {
protected:
    JsonValue stored() const { return JsonValue::parse(asText(files::read(file).value())); }
    void store(std::string_view text) const { files::replace(file, asBytes(text)); }

    // Must come first: the two members below ask the platform and the singleton, which the harness
    // sets up.
    Harness game;
    const files::Path file = platform().documentsFolder() + "/Vandrel/option.xml";
    OptionInfo& options = OptionInfo::getInstance();
};

TEST_F(OptionInfoTest, TheFirstStartWritesAndAppliesTheDefaults) {
    options.init();

    EXPECT_EQ(stored().members().size(), 16U);
    EXPECT_EQ(stored()["isBgm"].dump(), "true");
    EXPECT_EQ(stored()["isAgreementRead"].dump(), "false");
    EXPECT_EQ(stored()["viewNotice"].dump(), "\"\"");
    // This option is left out of the file until it has a value, whereas viewNotice is written even
    // when empty.
    EXPECT_FALSE(stored()["isDisplayed_monthlyEvent"].exists());
    EXPECT_TRUE(SoundManager::getInstance().isEffect());
    EXPECT_TRUE(MyInfo::getInstance().isViewImage);
}

TEST_F(OptionInfoTest, SavedValuesApplyAtOnceAndSurviveARestart) {
    options.init();
    options.isEffect = options.isViewImage = false;
    options.achieveInvte = 20;
    // Needs more than 32 bits, so it also shows that the time is not cut on its way through the
    // file.
    options.lastGameDate = 1394420400123;
    options.dailyCheck = "2014210";
    options.isDisplayed_monthlyEvent = "2014-3-1/2014-3-31";
    options.saveData();
    EXPECT_FALSE(SoundManager::getInstance().isEffect());
    EXPECT_FALSE(MyInfo::getInstance().isViewImage);

    // Stands for a restart. It leaves the fixture's options reference dangling, so from here on
    // only next may be used.
    destroySingletons();
    OptionInfo& next = OptionInfo::getInstance();
    next.init();
    EXPECT_EQ(std::tie(next.isBgm, next.isEffect, next.achieveInvte, next.lastGameDate, next.dailyCheck),
              std::tuple(true, false, 20, 1394420400123, "2014210"));
    EXPECT_EQ(next.isDisplayed_monthlyEvent, "2014-3-1/2014-3-31");
}

TEST_F(OptionInfoTest, ADamagedOrVanishedFileLeavesTheValues) {
    options.achieveInvte = 10;
    // An empty file and a broken one fail to parse, while "[1]" and "null" are valid JSON but not
    // objects.
    for (const char* damaged : {"", R"({"isBgm": fal)", "[1]", "null"}) {
        store(damaged);
        options.init();
        EXPECT_TRUE(options.isBgm && MyInfo::getInstance().isViewImage) << damaged;
    }
    files::remove(file);
    options.restoreData();
    EXPECT_EQ(options.achieveInvte, 10);
}

// An older resource set may have left a folder by the file's name.
TEST_F(OptionInfoTest, AFolderWhereTheFileBelongsMakesWay) {
    // Writing a file beneath the path turns the path itself into a folder.
    files::replace(file / "left", asBytes("left"));
    options.init();
    EXPECT_EQ(stored()["isAgreementRead"].dump(), "false");
}

TEST_F(OptionInfoTest, AKeyThatTheFileLacksIsNotItsDefault) {
    store(R"({"isEffect": 1})");

    // No init comes before this: the call itself reads the file and then stores the current time
    // as lastGameDate. isBgm, absent from the file, becomes false rather than its default true,
    // and the number 1 counts as true.
    EXPECT_FALSE(options.isNeedLastRank(Harness::kStartTime));
    EXPECT_FALSE(options.isBgm);
    EXPECT_TRUE(options.isEffect);
    EXPECT_EQ(stored()["lastGameDate"].toInt64(), Harness::kStartTime.count());
}

TEST_F(OptionInfoTest, LastWeeksRanksAreDueAtFirstAndThenOncePerUpdate) {
    constexpr Millis kNow = Harness::kStartTime;
    options.init();
    // The argument is the time of the update. With no earlier visit it is due, and the call
    // records the clock's kNow, so an update at kNow is no longer newer.
    EXPECT_TRUE(options.isNeedLastRank(kNow - 24h));
    EXPECT_FALSE(options.isNeedLastRank(kNow));

    game.clock().setNow(kNow + 48h);
    // One millisecond after the recorded visit is enough. This call records kNow + 48h, which
    // makes the repeat false.
    EXPECT_TRUE(options.isNeedLastRank(kNow + 1ms));
    EXPECT_FALSE(options.isNeedLastRank(kNow + 1ms));

    const Millis opening = DateTime{.year = 2013, .month = 3, .day = 7}.localSinceEpoch();
    game.clock().setNow(opening - 1ms);
    // Before the opening nothing is due, even for an update later than the visits so far. The
    // opening millisecond itself already counts.
    EXPECT_FALSE(options.isNeedLastRank(kNow + 72h));
    game.clock().setNow(opening);
    EXPECT_TRUE(options.isNeedLastRank(opening));
}

}  // namespace
}  // namespace brakkon::test
