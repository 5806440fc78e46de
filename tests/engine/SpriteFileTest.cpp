/*
 * Checks sprite files from their bytes to the screen. A small valid sample is built and then
 * altered in one place per case, so that a refusal can be traced to a single fault. Parsing is
 * tested on bytes alone; the later tests put files where a loader or the registry finds them, let
 * the work settle, and look at completion or at pixels.
 */
#include <bit>
#include <cmath>

#include "EngineTest.h"
#include "engine/SpriteFile.h"
#include "engine/SpriteLoader.h"
#include "engine/URLs.h"
#include "platform/Files.h"
#include "platform/TextureBlock.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

// Offsets into an uncompressed file. The first picture's length fills the 8 bytes from 13 to 20,
// so its data starts at 21.
constexpr std::size_t kCompressionAt = 9;
constexpr std::size_t kFirstLengthAt = 13;

SpriteBuilder sample() {
    return SpriteBuilder().picture({5, 5}, kRed).label("A", {{.delay = 3, .event = "End", .x = -7}});
}

// The file is taken by value, so the caller's good bytes stay as they were. An offset past the end
// throws instead of writing.
Bytes withByte(Bytes file, std::size_t at, std::uint8_t value) {
    file.at(at) = value;
    return file;
}

Bytes withFirstLength(double length) {
    Bytes file = sample().bytes();
    for (std::size_t i = 0; i < 8; ++i) {
        // The length is stored as a double with its highest byte first: the shift runs from 56
        // down to 0. For -1 the first byte written is 0xBF.
        file[kFirstLengthAt + i] =
            static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(length) >> (56 - 8 * i));
    }
    return file;
}

// Every level filled with the same few bytes.
Bytes blockOf(std::uint8_t code, Size size, const Bytes& pattern) {
    // The format code is the seventh byte and must be in place before the levels can be worked out
    // from it. The pattern is then repeated until the last level is covered, which may overshoot
    // by part of a pattern.
    Bytes block{'t', 'e', 's', 't', 0, 0, code};
    const auto last = texture_block::levels(texture_block::format(block), size).back();
    while (block.size() < last.offset + last.length)
        block.insert(block.end(), pattern.begin(), pattern.end());
    return block;
}

// The third input sets the compression byte to 2 over plain data and must read like the
// uncompressed file.
TEST(SpriteFile, ReadsTheSameCompressedOrNot) {
    for (const Bytes& bytes :
         {sample().bytes(), sample().bytes(true), withByte(sample().bytes(), kCompressionAt, 2)}) {
        const auto file = SpriteFile::parse(bytes);
        ASSERT_TRUE(file);
        const MovieElement& frame = file->movieLists.at("A").list.at(0);
        EXPECT_EQ(frame._x, -7);
        EXPECT_EQ(frame._delayNum, 3);
        EXPECT_EQ(frame._event, "End");
    }
    // When label "A" comes twice the later one counts: one frame and then two give a list of 2,
    // not 3.
    EXPECT_EQ(SpriteFile::parse(sample().label("A", {{}, {}}).bytes())->movieLists.at("A").list.size(), 2u);
}

TEST(SpriteFile, RefusesWhatIsMalformed) {
    const Bytes good = sample().bytes();
    // The real length is needed so that the fractional case differs from a valid file by the half
    // alone.
    const double length = static_cast<double>(solidBitmap({5, 5}, kRed).encodePng().size());
    // Counted back from the end, so the offset does not depend on the size of the picture data in
    // front of it.
    const std::size_t firstEntryAt = good.size() - 17 - 6;
    const std::pair<const char*, Bytes> cases[] = {
        {"magic", withByte(good, 0, 'q')},
        {"file kind", withByte(good, 8, 1)},
        {"no zlib stream", withByte(good, kCompressionAt, 1)},
        {"negative length", withFirstLength(-1)},
        {"fractional length", withFirstLength(length + 0.5)},
        {"length is no number", withFirstLength(std::nan(""))},
        {"length past the end", withFirstLength(1e18)},
        {"no pictures", SpriteBuilder().label("A", {}).bytes()},
        {"texture past the section", sample().label("B", {{1}}).bytes()},
        {"negative texture", sample().label("B", {{-1}}).bytes()},
        {"event before any frame", withByte(good, firstEntryAt, 3)}};
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(SpriteFile::parse(bytes)) << what;

    for (const Bytes& whole : {good, sample().bytes(true)}) {
        // Every shorter length is tried, from an empty file to one byte missing; the full size is
        // left out because it parses.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(SpriteFile::parse(ByteView(whole).first(size))) << "cut at " << size;
        }
    }
}

using SpriteTextures = EngineTest;

TEST_F(SpriteTextures, APictureThatCannotBeDecodedFailsItsFile) {
    // This clears the first byte of the picture's data and leaves its length intact, so the file's
    // layout still holds and the picture does not.
    files::replace(URLs::SDCARD() + "/bad.spr", withByte(sample().bytes(), kFirstLengthAt + 8, 0));
    const auto loader = make<SpriteLoader>("/bad.spr");
    int completions = 0;
    loader->complete.connect(&owner, [&] { ++completions; });
    loader->start();
    settle();
    // The complete signal means only that loading has ended; isComplete tells whether there is
    // content. Listeners must check it, since a failure signals as well.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loader->isComplete());
}

TEST_F(SpriteTextures, ASpoiltPictureCompletesItsFileAtOnceWithoutContent) {
    for (const auto& [what, picture] : spoiltPictures()) {
        // The spoilt picture comes second, behind a good one, so one good picture is not enough
        // for the file to have content.
        files::replace(URLs::SDCARD() + "/spoilt.spr",
                       sample().pictureFile(picture).label("B", {{1}}).bytes());
        const auto loader = make<SpriteLoader>("/spoilt.spr");
        int completions = 0;
        loader->complete.connect(&owner, [&] { ++completions; });
        loader->start();
        settle();
        EXPECT_EQ(completions, 1) << what;
        EXPECT_FALSE(loader->isComplete()) << what;
        loader->dispose();
    }
}

TEST_F(SpriteTextures, AnOversizedPictureIsCutToTheLargestTexture) {
    SpriteBuilder().picture({3000, 20}, kRed).label("DEFAULT", {{}}).push("wide");
    loadPushed();
    layer->add<SpriteElement>({-2000, 0}, "wide");
    // At its full 3000 pixels the picture would cover the stage up to x 800. Cut to 2048 and
    // placed at -2000, it ends at 48.
    EXPECT_EQ(boxOf(screen(), kRed), (Rect{0, 0, 48, 20}));
}

TEST_F(SpriteTextures, BlocksAreDrawnInTheModeOfTheirFormat) {
    const Size size{8, 8};
    SpriteBuilder()
        .block(size, blockOf(0, size, {0xFF, 0, 0, 0xFF}))
        .block(size, blockOf(2, size, {0x00, 0xF8, 0, 0, 0, 0, 0, 0}))
        .block(size, blockOf(5, size, {0x80, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x07, 0, 0, 0, 0, 0, 0}))
        .block(size, {0, 0, 0, 0, 0, 0, 9})
        .label("0", {{0}})
        .label("1", {{1}})
        .label("2", {{2}})
        .label("3", {{3}})
        .push("blocks");
    loadPushed();
    // The sprites are 8 wide and 10 apart, so x 4, 14, 24 and 34 each fall inside one of them. The
    // fourth block has a header but no data and must leave the background black.
    for (int i = 0; i < 4; ++i) layer->add<SpriteElement>({i * 10.0, 0}, "blocks", std::to_string(i));

    const Bitmap pixels = screen();
    EXPECT_EQ(pixels.pixel(4, 4), kBlue);
    EXPECT_EQ(pixels.pixel(14, 4), kRed);
    EXPECT_NEAR(pixels.pixel(24, 4) >> 8 & 0xFF, 0x80, 1) << "straight alpha is applied when blending";
    EXPECT_EQ(pixels.pixel(34, 4), kBlack);
}

}  // namespace
}  // namespace brakkon::test
