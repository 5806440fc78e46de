/*
 * Checks the assets in the build folder, which must have been packed before these tests run. The
 * catalogues under assets/data supply the sprite names and the paths that must exist, and
 * downloadable() maps such a path to its packed file. Sprites and sounds are then decoded and
 * checked for events, movement and loudness.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Outputs.h"
#include "base/XmlNode.h"
#include "pack/Words.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

namespace fs = std::filesystem;

fs::path downloadable(const std::string& path) {
    // Joined as text because the path starts with a slash: with the "/" operator an absolute right
    // side would replace the build folder.
    return buildFolder().string() + "/resources/files" + path;
}

std::vector<XmlNode> rowsOf(const std::string& catalogue) {
    return XmlNode::parse(pack::readFile(buildFolder() / "assets/data" / catalogue)).children();
}

std::vector<std::string> eventsOf(const MovieList& label) {
    std::vector<std::string> events;
    for (const MovieElement& frame : label.list) {
        if (frame._event) events.push_back(*frame._event);
    }
    return events;
}

TEST(ShippedAssets, EveryFileThatACatalogueNamesIsMade) {
    std::size_t named = 0;
    for (const std::string& catalogue : pack::listFiles(buildFolder() / "assets/data")) {
        // Splitting at quotes isolates attribute values without knowing the structure of each
        // catalogue.
        for (const std::string& word :
             pack::split(pack::readFile(buildFolder() / "assets/data" / catalogue), "\"")) {
            if (!word.starts_with('/') ||
                !(word.ends_with(".spr") || word.ends_with(".mus") || word.ends_with(".geo")))
                continue;
            EXPECT_TRUE(fs::exists(downloadable(word))) << word;
            ++named;
        }
    }
    // Without this the test would pass if no path were found at all.
    EXPECT_GT(named, 0U);
}

// A turn waits for these events: a tank without one would stall the match.
TEST(ShippedAssets, EveryTankAndSkinMovesAndSendsItsEvents) {
    std::vector<std::string> paths;
    for (const XmlNode& skin : rowsOf("SkinList.xml")) paths.push_back(skin.text("sprName"));
    for (const XmlNode& tank : rowsOf("TankList.xml")) {
        // A copy, not a reference into the vector, since the push_back below may move its elements
        // and replace() edits the text. "x_3.spr" also adds "x_5.spr".
        std::string path = paths.emplace_back(tank.text("sprName"));
        if (const auto level = path.find("_3.spr"); level != path.npos)
            paths.push_back(path.replace(level, 2, "_5"));
    }
    ASSERT_EQ(paths.size(), 15U + 16 + 15);

    const std::pair<std::string, std::vector<std::string>> labels[] = {
        {"Normal", {}},   {"Move", {}},     {"Shot", {"Shot", "End"}},
        {"Hit", {"End"}}, {"Die", {"End"}}, {"DieLoop", {}}};
    for (const std::string& path : paths) {
        const SpriteFile sprite = readSprite(downloadable(path));
        for (const auto& [name, events] : labels) {
            const MovieList& label = sprite.movieLists.at(name);
            EXPECT_EQ(eventsOf(label), events) << path << ' ' << name;
            EXPECT_FALSE(label.list.at(0)._event) << path << ' ' << name;
            // Two different pictures at the start show that the label moves. at(1) throws for a
            // label with a single frame.
            EXPECT_NE(label.list.at(0)._id, label.list.at(1)._id) << path << ' ' << name;
        }
    }
}

TEST(ShippedAssets, NoSoundClipsOrClicks) {
    constexpr double kAudibleStep = 0.05;
    std::vector<fs::path> files{buildFolder() / "assets/music/title.mus"};
    for (const std::string& name : pack::listFiles(downloadable("/sound")))
        files.push_back(downloadable("/sound/" + name));
    for (const fs::path& file : files) {
        const auto samples = readSound(file);
        // Must stop the test here: minmax, front and back all need at least one sample.
        ASSERT_FALSE(samples.empty()) << file;
        // The louder side counts: a range from -0.7 to 0.5 gives a peak of 0.7.
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.2), testing::Lt(0.9))) << file;
        // A tune's end meets its start; an effect's both are silent.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kAudibleStep) << file;
    }
}

}  // namespace
}  // namespace brakkon::test
