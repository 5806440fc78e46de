/*
 * Runs the asset packer on small manifests written to a temporary folder and checks what lands in
 * another. Sprites and sounds are read back through the readers in Outputs.h, terrain through
 * Bitmap, and the list and archive through XmlNode and ZipArchive. Several tests run the packer
 * repeatedly over the same two folders, since what it remakes depends on the runs before. The last
 * test leaves files aside and evaluates expressions directly.
 */
#include <gmock/gmock.h>

#include "Outputs.h"
#include "base/XmlNode.h"
#include "pack/Element.h"
#include "pack/Expression.h"
#include "pack/Packer.h"
#include "platform/Bitmap.h"
#include "platform/Zip.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

namespace fs = std::filesystem;
using pack::readFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A tile is 6 high and 4 wide unless w says otherwise. Elements nested in a use of it are drawn in
// place of <content/>, on top of the rectangle.
constexpr const char* kKit = R"(<palette sea="#00f"/>
    <piece id="tile" w="4" color="sea"><rect width="{w}" height="6" fill="{color}"/><content/></piece>)";
// A path with a leading slash ends up under resources/files, while one starting with "assets/"
// stays in the assets folder and out of the download list. Only the first entry uses the tile
// piece, which the test of partial remaking relies on.
constexpr const char* kSet = R"(<sprite path="/ui/tile.spr"><tile/></sprite>
    <sprite path="assets/sprite/dot.spr"><circle r="3"/></sprite>
    <sound path="/sound/beep.mus"><tone/></sound>)";

class Packer : public testing::Test {
protected:
    // Each test starts with the kit in place, and may overwrite it by writing kit.xml again.
    Packer() { write("kit.xml", kKit); }

    void write(const std::string& name, const std::string& body) {
        // The opening tag shares a line with the start of the body, so line numbers in the body
        // match those in the file.
        pack::writeFile(source_.path() / name, "<assets>" + body + "</assets>");
    }

    std::vector<std::string> run(const std::string& toolVersion = "1") {
        // Sources is built anew for each run, so edits made between runs are seen. The result
        // lists the outputs that were made, relative to the output folder.
        return pack::packAssets(pack::Sources(source_.path()), output_.path(), toolVersion);
    }

    fs::path output(const std::string& name) const { return output_.path() / name; }
    fs::path downloadable(const std::string& name) const { return output("resources/files") / name; }

private:
    TempFolder source_;
    TempFolder output_;
};

TEST_F(Packer, WritesLabelsFramesAndEventsAsTheGameReadsThem) {
    // Over the three frames f runs 0, 1, 2 and t runs 0, 0.5, 1, so the delays are 2, 3, 4 and x
    // is -10, 0, 10. The end event falls on the last frame only. The loop pairs each n with the
    // width at the same place, so N2 is 12 wide.
    write("a.xml", R"(<sprite path="/a.spr">
        <label name="Slide"><frames count="3" delay="{f+2}" end="End" x="{key(t,-10,10)}" y="-6"><tile/></frames></label>
        <for n="1..2" width="8 12">
          <label name="N{n}" size="20 10" origin="5 3"><tile w="{width}"><tile w="{w/2}" color="#f00"/></tile></label>
        </for></sprite>)");
    run();

    const SpriteFile sprite = readSprite(downloadable("a.spr"));
    std::vector<std::tuple<int, int, int, int, std::string>> frames;
    for (const auto& frame : sprite.movieLists.at("Slide").list) {
        frames.emplace_back(frame._id, frame._x, frame._y, frame._delayNum, frame._event.value_or(""));
    }
    EXPECT_THAT(frames, ElementsAre(std::tuple(0, -10, -6, 2, ""), std::tuple(0, 0, -6, 3, ""),
                                    std::tuple(0, 10, -6, 4, "End")));
    // The three Slide frames differ only in position and share picture 0; N1 and N2 add one each.
    ASSERT_EQ(sprite.textures.size(), 3U);
    EXPECT_EQ(Bitmap::decode(sprite.textures[0].data)->size(), (Size{4, 6}));

    const MovieElement& boxed = sprite.movieLists.at("N2").list.at(0);
    const Bitmap picture = Bitmap::decode(sprite.textures.at(boxed._id).data).value();
    // The origin 5 3 becomes a negative offset, while the picture keeps its full stated size.
    EXPECT_EQ(std::pair(boxed._x, boxed._y), std::pair(-5, -3));
    EXPECT_EQ(picture.size(), (Size{20, 10}));
    // The inner tile's w/2 uses the enclosing tile's 12, not the default 4. Red therefore covers
    // columns 0 to 5, blue 6 to 11, and column 12 is empty. Pixels read as alpha, red, green,
    // blue.
    EXPECT_THAT((std::vector{picture.pixel(5, 0), picture.pixel(6, 0), picture.pixel(12, 0)}),
                ElementsAre(0xFFFF0000, 0xFF0000FF, 0));
}

TEST_F(Packer, MakesGroundOpaqueAndClearsHaze) {
    // Terrain is all or nothing: the white at alpha 0x22 is cleared entirely, while the tile at
    // 0xc0, from row 6 down, becomes fully opaque.
    write("a.xml", R"(<terrain path="/a.geo" size="8 12">
        <rect width="8" height="12" fill="#fff2"/><tile y="6" w="8" color="#ff0000c0"/></terrain>)");
    run();

    const Bitmap terrain = Bitmap::decode(asBytes(readFile(downloadable("a.geo")))).value();
    EXPECT_EQ(terrain.size(), (Size{8, 12}));
    EXPECT_EQ(terrain.pixel(3, 4), 0U);
    EXPECT_EQ(terrain.pixel(3, 6) >> 24, 0xFFU);
}

TEST_F(Packer, ATuneIsInTuneAndExactlyAsLongAsItsBeats) {
    // Four beats at 120 a minute take two seconds, hence the exact sample count below.
    write("a.xml", R"(<sound path="/a.mus" bpm="120" beats="4" peak=".5">
        <track notes="A3 - C#5 -" gate="1"><tone release=".001"/></track></sound>)");
    run();

    const auto samples = readSound(downloadable("a.mus"));
    // Has to stop the test on a mismatch, because the code below indexes up to 1.85 seconds in and
    // takes a maximum.
    ASSERT_EQ(samples.size(), 2U * pack::kSampleRate);
    const auto hertzAt = [&](double seconds) {
        int waves = 0;
        for (auto i = pack::toSamples(seconds); i < pack::toSamples(seconds + 0.25); ++i) {
            // Counts one wave for each rise through zero. A quarter second of 220 Hz holds 55
            // waves, and times four gives 220 again; 554 Hz holds 138.5, so the result can only
            // land near it, which the tolerance of 4 allows for.
            waves += samples[i] < 0 && samples[i + 1] >= 0;
        }
        return 4 * waves;
    };
    EXPECT_NEAR(hertzAt(0.1), 220, 4);
    EXPECT_NEAR(hertzAt(1.6), 554, 4);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.05);
}

TEST_F(Packer, ListsAndArchivesExactlyTheDownloadableFiles) {
    write("a.xml", kSet);
    // This body would fail as an expression; files under data are copied without being evaluated.
    write("data/Tips.xml", "{copied as it is}");
    run();

    EXPECT_EQ(readFile(output("assets/data/Tips.xml")), "<assets>{copied as it is}</assets>");
    const XmlNode config = XmlNode::parse(readFile(output("resources/config.xml")));
    const std::string zip = readFile(output("resources/install.zip"));
    const auto archive = ZipArchive::open({zip.begin(), zip.end()});
    std::vector<std::string> names;
    for (const XmlNode& file : config.child("filelist").children("file")) {
        const std::string bytes = readFile(downloadable(file.text("name")));
        EXPECT_EQ(file.integer("size"), std::ssize(bytes));
        // names.size() is the index of the current file because the name is appended last. The
        // archive must therefore hold its entries in the order of the list.
        EXPECT_EQ(archive->entry(names.size()).name, file.text("name"));
        EXPECT_EQ(asText(archive->read(names.size(), bytes.size()).value()), bytes);
        names.push_back(file.text("name"));
    }
    EXPECT_THAT(names, ElementsAre("sound/beep.mus", "ui/tile.spr"));
    // Catches entries in the archive beyond those listed.
    EXPECT_EQ(archive->entryCount(), names.size());
}

TEST_F(Packer, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    // Reads the config again at each call, so it gives the version of the latest run.
    const auto version = [&] {
        return XmlNode::parse(readFile(output("resources/config.xml"))).child("versionNumber").content();
    };
    write("a.xml", kSet);
    EXPECT_EQ(run().size(), 3U);
    EXPECT_THAT(run(), IsEmpty());
    const std::string firstVersion = version();
    const std::string firstArchive = readFile(output("resources/install.zip"));

    // A new tool version remakes everything, but equal bytes leave the version number and the
    // archive as they were.
    EXPECT_EQ(run("2").size(), 3U);
    EXPECT_EQ(version(), firstVersion);
    EXPECT_EQ(readFile(output("resources/install.zip")), firstArchive);

    write("kit.xml", R"(<piece id="tile"><circle r="9"/></piece>)");
    EXPECT_THAT(run("2"), ElementsAre("resources/files/ui/tile.spr"));
    EXPECT_NE(version(), firstVersion);

    // A deleted output is made again although its source has not changed.
    fs::remove(output("assets/sprite/dot.spr"));
    EXPECT_THAT(run("2"), ElementsAre("assets/sprite/dot.spr"));

    // The tile's own element is unchanged, so editing the file around it does not remake it.
    // Outputs no longer named are deleted, and deletions do not appear in the returned list.
    write("a.xml", R"(<sprite path="/ui/tile.spr"><tile/></sprite>)");
    EXPECT_THAT(run("2"), IsEmpty());
    EXPECT_THAT(pack::listFiles(output("assets")), IsEmpty());
    EXPECT_THAT(pack::listFiles(output("resources/files")), ElementsAre("ui/tile.spr"));
}

TEST_F(Packer, TrustsNothingThatAFailedRunTouched) {
    const std::string good = R"(<sprite path="/a.spr"><tile/></sprite>)";
    write("a.xml", good);
    run();
    const std::string bytes = readFile(downloadable("a.spr"));

    // The first sprite is valid and differs from the good one; the second breaks the size limit
    // and fails the run. Whatever the failed run did to a.spr, the next good run must bring back
    // the first bytes.
    write("a.xml", R"(<sprite path="/a.spr"><tile w="9"/></sprite><sprite path="/b.spr" size="3000 1"/>)");
    EXPECT_THROW(run(), pack::ManifestError);
    write("a.xml", good);
    run();
    EXPECT_EQ(readFile(downloadable("a.spr")), bytes);
}

TEST_F(Packer, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> faults[] = {
        {R"(<sprite path="/a.spr"></label>)", "mismatch"},
        {R"(<sprite path="/a.spr"><tyle/></sprite>)", "<tyle> is neither SVG nor a piece"},
        {R"(<sprite path="/a.spr"><tile h="3"/></sprite>)", "no parameter 'h'"},
        {R"(<sprite path="/a.spr"><tile color="see"/></sprite>)", "'see' is not a colour"},
        {R"(<sprite path="/a.spr"><circle r="{size}"/></sprite>)", "unknown name 'size'"},
        {R"(<sprite path="/a.spr"><label name="A A"/></sprite>)", "label 'A' exists already"},
        {R"(<sprite path="/a.spr" size="2049 1"/>)", "larger than 2048"},
        {R"(<sprite path="/../a.spr"/>)", "not a plain path"},
        {R"(<sprite path="/a.spr"/><sprite path="/a.spr"/>)", "/a.spr is already made at"},
        {R"(<piece id="loop"><loop/></piece><loop/>)", "calls itself"},
        {R"(<piece id="tile"/>)", "already defined"},
        {R"(<sound path="/a.mus"><track notes="C4 H4"><tone/></track></sound>)", "'H4' is not a note"},
    };
    for (const auto& [manifest, problem] : faults) {
        write("ui/bad.xml", "\n\n" + manifest);
        EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<pack::ManifestError>(
                                        AllOf(HasSubstr("assets/ui/bad.xml:3"), HasSubstr(problem))))
            << manifest;
    }
}

TEST(Expression, Evaluates) {
    const pack::Palette palette{{"sea", "#0000ffff"}};
    pack::Scope scope(palette);
    scope.set("w", "10");
    scope.set("note", "high");
    // With w at 10, w-2*3 is 4, and -2.5 is followed directly by the 1 of 3%2. "not" binds looser
    // than "==", sin takes degrees, and pick wraps its index: 4 over three choices selects the
    // second. key spreads its values evenly from 0 to 1, so .25 lies halfway between 4 and 8. mix
    // blends a gradient stop by stop, after looking up palette names.
    const std::pair<std::string, std::string> cases[] = {
        {"M{w-2*3} {-w/4}{(1+2)%2}", "M4 -2.51"},
        {"{w > 9 and not w == 11 ? 'yes' : 'no'}", "yes"},
        {"{0 ? 1 : note != 'high' or w >= 11 ? 2 : 3}", "3"},
        {"{sin(180)} {pad(7,2)} {pick(4,1,2,3)}", "0 07 2"},
        {"{key(0,4,8,2)} {key(.25,4,8,2)} {key(1,4,8,2)}", "4 6 2"},
        {"{mix('grad(sea,#000)',#fff,.5)}", "grad(#8080ffff,#808080ff)"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(pack::substitute(text, scope), value);
    // Covers division by zero, arithmetic on text, too few arguments, leftover words, an unclosed
    // brace or quote, and a dot without digits.
    for (const char* faulty : {"{1/0}", "{note+1}", "{min(1)}", "{w w}", "{w", "{'w}", "{.}"}) {
        EXPECT_THROW(pack::substitute(faulty, scope), pack::ValueError) << faulty;
    }
}

}  // namespace
}  // namespace brakkon::test
