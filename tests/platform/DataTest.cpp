/*
 * Exercises the file, picture, zip and crypto code on data that the tests make themselves, in
 * memory or in a temporary folder. Most picture tests encode a known picture, decode it and
 * compare pixels with a second source: the colour put in, a drawing made separately, or another
 * reading of the same picture. The other half of the work is refusal: the same data is cut,
 * altered or given false sizes, and the reader has to return nothing. Where memory matters, the
 * decoding runs inside an allocation probe, and those tests check the result first and skip only
 * the measurement if allocations are not counted.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <png.h>
#include <zlib.h>

#include "platform/Bitmap.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Owned.h"
#include "platform/PictureFile.h"
#include "platform/PictureReaders.h"
#include "platform/Pixel.h"
#include "platform/Zip.h"
#include "support/Allocations.h"
#include "support/Pictures.h"
#include "support/SpriteBuilder.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace brakkon::test {
namespace {

// Copies by length, not up to a zero byte, so binary archives held in a string come through whole.
Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Files, AReplacementLeavesTheNewContentOrTheOldAndNoLitter) {
    const TempFolder folder;
    // Neither "a" nor "a/b" exists yet, so the first replacement has to create both folders.
    const files::Path file = folder.path() / "a/b/file";
    EXPECT_TRUE(files::replace(file, asBytes("old")));
    EXPECT_TRUE(files::replace(file, asBytes("new")));
    EXPECT_TRUE(files::append(file, asBytes("er")));
    // A path below a regular file cannot be created, and a folder that has something in it cannot
    // be replaced by a file. Both must fail and leave the existing content as it was, which the
    // reading below confirms.
    EXPECT_FALSE(files::replace(file / "below", asBytes("x")));
    EXPECT_FALSE(files::replace(folder.path() / "a/b", asBytes("x")));

    EXPECT_EQ(files::read(file), bytesOf("newer"));
    EXPECT_FALSE(files::read(folder.path()));
    // The three entries are "a", "a/b" and "a/b/file". A temporary file left behind by any of the
    // calls, failed ones included, would raise the count.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.path())), 3);
    // On Linux this device opens normally but fails every write for lack of space, so the failure
    // must be noticed when writing and not only when opening.
    EXPECT_FALSE(files::append("/dev/full", asBytes("x")));
}

TEST(Bitmaps, PngKeepsPremultipliedPixelsAndRefusesWhatIsAbsurd) {
    Bitmap picture({3000, 2});
    // The colour channels are already multiplied by the opacity, so none may exceed 0x80 here. PNG
    // stores them undivided: 0x40 at opacity 0x80 becomes 127 or 128 in the file, and either
    // returns to 0x40 when multiplied and rounded again, so the comparison can be exact.
    picture.row(1)[2999] = 0x80400080;
    Bytes file = picture.encodePng();
    const Bitmap read = Bitmap::decode(file).value();
    EXPECT_EQ(read.pixel(2999, 1), 0x80400080);
    // One inked pixel in the last column of the last row shows that everything else stayed
    // transparent and that no row was shifted.
    EXPECT_EQ(read.inkBounds(), (Rect{2999, 1, 1, 1}));

    EXPECT_FALSE(Bitmap::decode(ByteView(file).first(file.size() / 2)));
    // The encoder writes a picture 9000 pixels wide without complaint; it is the decoder that has
    // to refuse it.
    EXPECT_FALSE(Bitmap::decode(Bitmap({9000, 1}).encodePng()));
    EXPECT_FALSE(Bitmap::decode(asBytes("GIF89a")));
}

TEST(Bitmaps, JpegIsRead) {
    const TempFolder folder;
    const files::Path file = folder.path() / "white.jpg";
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 24, SDL_PIXELFORMAT_RGB24));
    // White is the same in any channel order and survives JPEG's lossy coding, which is why the
    // pixel can be compared exactly. The surface has no opacity channel, so the reader must supply
    // 0xFF.
    SDL_FillRect(surface.get(), nullptr, 0xFFFFFF);
    ASSERT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0);
    const Bitmap read = Bitmap::decode(files::read(file).value()).value();
    EXPECT_EQ(read.size(), (Size{20, 10}));
    EXPECT_EQ(read.pixel(19, 9), 0xFFFFFFFF);
}

TEST(Bitmaps, WhatOtherProgramsWriteIsRead) {
    struct Case {
        std::string what;
        Bytes file;
        Size size;
        std::uint32_t pixel;
        // JPEG's colours come back near what was coded.
        int tolerance = 0;
    };
    // Built by a lambda called on the spot, so that the list can be filled in loops and still be
    // const afterwards.
    const std::vector<Case> cases = [] {
        // The grey JPEG is expected to hold 0x66 in each channel, the green byte of 0x3366CC. A
        // brightness weighted as usual would be about 0x62, outside the tolerance of 2. Sizes such
        // as 41 by 29 are not multiples of JPEG's blocks of 8, so the last column and row of
        // blocks are only partly used.
        std::vector<Case> all{
            {"png with text", pngWithText({40, 30}, 0xFF3366CC), {40, 30}, 0xFF3366CC},
            {"large png", solidBitmap({1024, 1024}, 0xFF3366CC).encodePng(), {1024, 1024}, 0xFF3366CC},
            {"jpeg", jpegOf({40, 30}, 0x3366CC), {40, 30}, 0xFF3366CC, 2},
            {"progressive jpeg", jpegOf({300, 200}, 0x3366CC, true), {300, 200}, 0xFF3366CC, 2},
            {"grey jpeg", jpegOf({40, 30}, 0x3366CC, false, JpegColours::Grey), {40, 30}, 0xFF666666, 2},
            {"jpeg of ink", jpegOf({40, 30}, 0x3366CC, false, JpegColours::Ink), {40, 30}, 0xFF3366CC, 2},
            {"jpeg with restarts",
             jpegOf({40, 30}, 0x3366CC, false, JpegColours::Rgb, true),
             {40, 30},
             0xFF3366CC,
             2},
            {"progressive jpeg of ink with restarts",
             jpegOf({41, 29}, 0x3366CC, true, JpegColours::Ink, true),
             {41, 29},
             0xFF3366CC,
             2}};
        // The braces give colour type, bit depth and whether the picture is interlaced. At a width
        // of 41, depths below 8 bits leave the last byte of a row partly filled: at 1 bit a row
        // takes 5 bytes and one bit more.
        const PngFormat formats[] = {{PNG_COLOR_TYPE_GRAY, 1},
                                     {PNG_COLOR_TYPE_GRAY, 4},
                                     {PNG_COLOR_TYPE_GRAY, 8},
                                     {PNG_COLOR_TYPE_GRAY, 16},
                                     {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                                     {PNG_COLOR_TYPE_GRAY_ALPHA, 16},
                                     {PNG_COLOR_TYPE_PALETTE, 2},
                                     {PNG_COLOR_TYPE_PALETTE, 8},
                                     {PNG_COLOR_TYPE_RGB, 8},
                                     {PNG_COLOR_TYPE_RGB, 16},
                                     {PNG_COLOR_TYPE_RGB_ALPHA, 16},
                                     {PNG_COLOR_TYPE_GRAY, 2, true},
                                     {PNG_COLOR_TYPE_PALETTE, 4, true},
                                     {PNG_COLOR_TYPE_RGB, 8, true},
                                     {PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
                                     {PNG_COLOR_TYPE_RGB_ALPHA, 16, true}};
        for (const PngFormat& format : formats) {
            all.push_back({"png of type " + std::to_string(format.colourType) + " at " +
                               std::to_string(format.bitDepth) + " bits" +
                               (format.isInterlaced ? ", interlaced" : ""),
                           pngOf({41, 29}, format),
                           {41, 29},
                           pixelOf(format)});
        }
        // Narrow and tall, from an encoder that flushes its stream after each row: each row takes a few
        // bytes more than it holds, and more than twice what it holds.
        for (const PngFormat& format :
             {PngFormat{PNG_COLOR_TYPE_GRAY, 8, false, true}, PngFormat{PNG_COLOR_TYPE_GRAY, 1, true, true},
              PngFormat{PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true}}) {
            // A row of two grey pixels at 8 bits is 3 bytes with its filter byte, while a flush
            // alone adds at least 4. A reader that limits compressed data too closely by the size
            // of the pixels would refuse these valid files.
            all.push_back(
                {"png of 2 by 4000 of type " + std::to_string(format.colourType) + " flushed after every row",
                 pngOf({2, 4000}, format),
                 {2, 4000},
                 pixelOf(format)});
        }
        return all;
    }();
    for (const Case& picture : cases) {
        const std::optional<Bitmap> read = Bitmap::decode(picture.file);
        ASSERT_TRUE(read) << picture.what;
        EXPECT_EQ(read->size(), picture.size) << picture.what;
        // Every pixel: an interlaced picture's last pass fills every other row.
        for (const auto& [x, y] : {std::pair{0, 0},
                                   {picture.size.width - 1, picture.size.height - 1},
                                   {picture.size.width / 2, picture.size.height / 2},
                                   {1, 1}}) {
            // Channels are compared one by one, since a difference of 1 in a high byte would be
            // huge in the whole number. The shift binds tighter than the mask, so each step takes
            // one byte.
            for (const int shift : {0, 8, 16, 24}) {
                EXPECT_NEAR(read->pixel(x, y) >> shift & 0xFF, picture.pixel >> shift & 0xFF,
                            picture.tolerance)
                    << picture.what << " at " << x << ", " << y;
            }
        }
        // Only lossless cases can be counted exactly. For a picture of 41 by 29 all 1189 pixels
        // must match, which covers those that the sampled places miss.
        if (picture.tolerance == 0) {
            EXPECT_EQ(countOf(*read, picture.pixel), picture.size.width * picture.size.height)
                << picture.what;
        }
    }
}

// Every pixel its own colour and opacity, so that one put in the wrong place or left out shows.
Bitmap patternedWithAlpha(Size size) {
    Bitmap picture = patterned(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::uint32_t& value = picture.row(y)[static_cast<std::size_t>(x)];
            // The remainder lies between 0 and 199, so the opacity lies between 56 and 255 and no
            // pixel loses its colour by being fully transparent. Pixel (1, 0) gets 248, and pixel
            // (10, 10), where the sum is 200, gets 255.
            value = pixel::of(value & 0xFFFFFF, static_cast<std::uint32_t>(255 - (x * 7 + y * 13) % 200));
        }
    }
    return picture;
}

// PNG's second pass starts at column 4 and its third at row 4. A picture of 2 by 3 therefore has
// neither, and one of 5 by 2 has the second but not the third. A reader must skip an empty pass
// without expecting any data for it.
TEST(Bitmaps, AnInterlacedPngIsTheSamePictureAsOneWrittenWhole) {
    // Sizes at which some of the seven passes are empty, and one at which none is.
    for (const Size size :
         {Size{1, 1}, Size{2, 3}, Size{3, 9}, Size{5, 2}, Size{8, 8}, Size{41, 29}, Size{7, 300}}) {
        const Bitmap picture = patternedWithAlpha(size);
        const std::optional<Bitmap> whole = Bitmap::decode(pngOfPicture(picture));
        const std::optional<Bitmap> interlaced = Bitmap::decode(pngOfPicture(picture, true));
        ASSERT_TRUE(whole && interlaced) << size.width << "x" << size.height;
        EXPECT_EQ(whole->size(), size);
        // Both files come from the same picture and are compared with each other, so rounding of
        // the opacity affects them alike. Counting the differences gives one failure per size
        // instead of one per pixel.
        int differing = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) differing += interlaced->pixel(x, y) != whole->pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << size.width << "x" << size.height;
    }
}

// The largest difference in any channel of any pixel.
int mostDifference(const Bitmap& one, const Bitmap& other) {
    // Walks the size of `one`, so `other` must be at least as large. Zero means that the pixels
    // walked are identical.
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                // The bytes are made signed before subtracting, because 3 minus 5 in unsigned
                // numbers would wrap to a huge value.
                most = std::max(most, std::abs(static_cast<int>(one.pixel(x, y) >> shift & 0xFF) -
                                               static_cast<int>(other.pixel(x, y) >> shift & 0xFF)));
            }
        }
    }
    return most;
}

TEST(Bitmaps, ATallPictureOfMorePixelsThanAreReadWholeIsReadAtTheSizeDrawn) {
    struct Case {
        std::string what;
        Bytes file;
        int tolerance;
    };
    std::vector<Case> cases;
    // These come to 4,248,000, 4,200,000 and 4,194,720 pixels. Each has to stay above the limit
    // asserted below, or the test would no longer reach the path it is for.
    for (const Size size : {Size{720, 5900}, Size{750, 5600}, Size{1080, 3884}}) {
        const Bitmap picture = patterned(size);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        // The tolerance covers the difference between shrinking while reading and shrinking
        // afterwards. It does not cover JPEG's loss, since both sides of the comparison are read
        // from the same file.
        cases.push_back({"png of " + name, pngOfPicture(picture), 2});
        cases.push_back({"jpeg of " + name, jpegOfPicture(picture, false, 95), 6});
    }
    cases.push_back({"progressive jpeg", jpegOfPicture(patterned({720, 5900}), true, 95), 6});
    for (const Case& test : cases) {
        const std::optional<PictureFile> header = PictureFile::read(test.file);
        ASSERT_TRUE(header) << test.what;
        const Size own = header->size;
        // Widened before multiplying, so that the product is not computed in int.
        ASSERT_GT(std::int64_t{own.width} * own.height, Bitmap::kMostOutsidePixels) << test.what;
        // At its own size such a picture is refused here, while at the smaller sizes below the
        // same file and header must give a bitmap.
        EXPECT_FALSE(picture::readPicture(test.file, *header, own, {})) << test.what;
        const Bitmap whole = Bitmap::decode(test.file).value();
        // As a page draws it, and squeezed to a size of another shape.
        for (const Size at : {Size{712, own.height * 712 / own.width}, Size{97, 1500}}) {
            // The first size keeps the shape with whole-number division: 5900 * 712 / 720 gives
            // 5834. The second does not, so width and height must be scaled independently.
            const std::optional<Bitmap> read = picture::readPicture(test.file, *header, at, {});
            ASSERT_TRUE(read) << test.what;
            EXPECT_EQ(read->size(), at);
            EXPECT_LE(mostDifference(*read, whole.scaled(at)), test.tolerance)
                << test.what << " at " << at.width;
        }
    }
}

// Interlaced pictures shrunk as they are drawn: each pass brings pixels from all over the picture.
TEST(Bitmaps, AShrunkInterlacedPictureIsTheSameAsOneWrittenWhole) {
    // `whole` and `interlaced` hold the same picture, and each size in `drawn` is asked of both.
    struct Case {
        std::string what;
        Bytes whole;
        Bytes interlaced;
        std::vector<Size> drawn;
    };
    std::vector<Case> cases;
    for (const auto& [size, drawn] : std::vector<std::pair<Size, std::vector<Size>>>{
             {{3, 9}, {{2, 4}, {1, 1}}}, {{41, 29}, {{13, 7}, {40, 28}}}, {{7, 300}, {{3, 101}}}}) {
        const Bitmap picture = patternedWithAlpha(size);
        cases.push_back({"png", pngOfPicture(picture), pngOfPicture(picture, true), drawn});
    }
    // Over the most pixels that are read whole: the passes are never combined.
    const Bitmap tall = patterned({720, 5900});
    cases.push_back({"tall png", pngOfPicture(tall), pngOfPicture(tall, true), {{712, 5834}, {97, 1500}}});
    // A GIF's picture within its screen, with the screen's transparent rows and columns around it.
    const Size screen{720, 5900};
    // The picture is 20 columns and 100 rows smaller than its screen, so the reader has to add
    // transparent pixels around it while it shrinks. Its transparent colour adds gaps within it
    // too.
    const GifPicture banner = gifPicture({10, 20}, {700, 5800}, false, 7);
    // A copy that differs only in the flag, so the two files differ in the order of rows and not
    // in the picture.
    GifPicture interlacedBanner = banner;
    interlacedBanner.isInterlaced = true;
    cases.push_back(
        {"tall gif", gifOf(screen, {banner}), gifOf(screen, {interlacedBanner}), {{712, 5834}, {97, 1500}}});
    // Compares the GIF with a drawing of it stored as PNG. Two readings of GIFs could share a
    // mistake and still agree with each other; this pair would show it.
    cases.push_back({"tall gif as png",
                     pngOfPicture(drawnGif(screen, banner)),
                     gifOf(screen, {interlacedBanner}),
                     {{712, 5834}}});
    for (const Case& test : cases) {
        const std::optional<PictureFile> whole = PictureFile::read(test.whole);
        const std::optional<PictureFile> interlaced = PictureFile::read(test.interlaced);
        ASSERT_TRUE(whole && interlaced) << test.what;
        for (const Size at : test.drawn) {
            const std::optional<Bitmap> fromWhole = picture::readPicture(test.whole, *whole, at, {});
            const std::optional<Bitmap> fromPasses =
                picture::readPicture(test.interlaced, *interlaced, at, {});
            ASSERT_TRUE(fromWhole && fromPasses) << test.what << " at " << at.width;
            EXPECT_EQ(fromPasses->size(), at);
            // No tolerance is allowed: adding up pixels pass by pass must give exactly what adding
            // them up row by row gives.
            EXPECT_EQ(mostDifference(*fromPasses, *fromWhole), 0) << test.what << " at " << at.width;
        }
    }
    // Cut anywhere, it is refused, whether the walk or the reading finds it.
    const Bytes& file = cases[3].interlaced;
    const PictureFile own = PictureFile::read(file).value();
    for (std::size_t length = 0; length < file.size();
         length += length + 64 < file.size() ? file.size() / 97 + 1 : 1) {
        const ByteView cut = ByteView(file).first(length);
        const std::optional<PictureFile> header = PictureFile::read(cut);
        // Either stage may refuse the cut file: the header may not be read at all, or the reading
        // may fail later. Only a bitmap from both together is an error.
        EXPECT_FALSE(header && picture::readPicture(cut, *header, {712, 5834}, {})) << "cut at " << length;
    }
    EXPECT_EQ(own.size, (Size{720, 5900}));
}

TEST(Bitmaps, AGifIsItsFirstPictureOnItsScreen) {
    struct Case {
        std::string what;
        Size screen;
        std::vector<GifPicture> pictures;
    };
    const Size screen{37, 23};
    // Covers the whole screen in a single colour, so that drawing it over the first picture, or
    // instead of it, would show in the comparison.
    GifPicture later = gifPicture({0, 0}, screen);
    std::ranges::fill(later.codes, 200);
    // GIF's four passes start at rows 0, 4, 2 and 1. A single row has only the first pass, and
    // three rows have all but the second.
    const std::vector<Case> cases = {
        {"plain", screen, {gifPicture({0, 0}, screen)}},
        {"interlaced", screen, {gifPicture({0, 0}, screen, true)}},
        // Some of the four passes are empty.
        {"one interlaced row", {5, 1}, {gifPicture({0, 0}, {5, 1}, true)}},
        {"three interlaced rows", {3, 3}, {gifPicture({0, 0}, {3, 3}, true)}},
        {"transparent", screen, {gifPicture({0, 0}, screen, false, 12)}},
        {"on a larger screen", screen, {gifPicture({5, 3}, {20, 11}, true, 9)}},
        {"with a later picture over it", screen, {gifPicture({5, 3}, {20, 11}, false, 9), later}},
    };
    for (const Case& test : cases) {
        const Bytes file = gifOf(test.screen, test.pictures);
        const std::optional<PictureFile> header = PictureFile::read(file);
        ASSERT_TRUE(header) << test.what;
        EXPECT_EQ(header->kind, PictureFile::Kind::Gif);
        // The size reported is the screen's, not the picture's: a picture of 20 by 11 on a screen
        // of 37 by 23 gives 37 by 23.
        EXPECT_EQ(header->size, test.screen);
        const std::optional<Bitmap> read = Bitmap::decode(file);
        ASSERT_TRUE(read) << test.what;
        const Bitmap drawn = drawnGif(test.screen, test.pictures.front());
        EXPECT_EQ(mostDifference(*read, drawn), 0) << test.what;
    }
}

// GIFs that other encoders write, unlike giflib's: an animation whose first picture lies inside its screen,
// with a table of 4 colours, codes of 2 bits, a comment and a loop before it and a picture of its own table
// after; one with no table but each picture's own, interlaced and transparent; and one whose two colours
// are coded with codes of 7 bits. Each as another program draws its first picture, and cut anywhere, either
// refused or drawn the same.
TEST(Bitmaps, AGifThatAnotherEncoderWroteIsDrawnAsItIsElsewhere) {
    struct Case {
        std::string what;
        Bytes file;
        Size screen;
        std::vector<std::uint32_t> colours;
        // Of each pixel, row by row, the colour's place in `colours`.
        std::string drawn;
    };
    // Each `drawn` must hold width times height digits: 96 for 12 by 8, 63 for 9 by 7 and 18 for 6
    // by 3. Place 0 is transparent in the first two cases but an ordinary opaque colour in the
    // last.
    const std::vector<Case> cases = {
        {"animation",
         {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x0C, 0x00, 0x08, 0x00, 0xF1, 0x00, 0x00, 0x85, 0x4E, 0x72,
          0x6B, 0x52, 0x8E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x09, 0x00, 0x00, 0x02,
          0x00, 0x21, 0xFE, 0x0C, 0x65, 0x76, 0x65, 0x6E, 0x74, 0x20, 0x62, 0x61, 0x6E, 0x6E, 0x65, 0x72,
          0x00, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03,
          0x01, 0x00, 0x00, 0x00, 0x2C, 0x04, 0x00, 0x02, 0x00, 0x05, 0x00, 0x03, 0x00, 0x00, 0x02, 0x05,
          0x94, 0x0D, 0x99, 0xC1, 0x5C, 0x00, 0x21, 0xF9, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00, 0x21, 0xFE,
          0x0C, 0x65, 0x76, 0x65, 0x6E, 0x74, 0x20, 0x62, 0x61, 0x6E, 0x6E, 0x65, 0x72, 0x00, 0x2C, 0x00,
          0x00, 0x00, 0x00, 0x0C, 0x00, 0x08, 0x00, 0x82, 0xB7, 0x45, 0x3B, 0xD0, 0x40, 0x20, 0x9E, 0x49,
          0x57, 0x85, 0x4E, 0x72, 0x6B, 0x52, 0x8E, 0x52, 0x57, 0xA9, 0x39, 0x5B, 0xC5, 0x20, 0x60, 0xE0,
          0x03, 0x1C, 0x18, 0xBA, 0xAC, 0xF0, 0x30, 0x3E, 0x41, 0xAB, 0xA5, 0x23, 0xEB, 0x9D, 0x89, 0xFF,
          0xA0, 0x57, 0x8C, 0x64, 0x39, 0x1A, 0x68, 0xAA, 0xA2, 0x47, 0xEB, 0xBE, 0x6D, 0x02, 0x00, 0x3B},
         {12, 8},
         {0, 0xFF6B528E, 0xFF854E72},
         "000000000000000000000000000000000000000022222000000011111000000000000000000000000000000000000000"},
        {"own tables only",
         {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x09, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
          0x01, 0x00, 0x00, 0x01, 0x00, 0x2C, 0x01, 0x00, 0x01, 0x00, 0x07, 0x00, 0x05, 0x00, 0xC1, 0x00,
          0x28, 0xFF, 0x43, 0x45, 0xF2, 0x86, 0x62, 0xE5, 0xC9, 0x7F, 0xD8, 0x02, 0x0C, 0xC4, 0x14, 0x26,
          0x36, 0x7D, 0x08, 0x98, 0x38, 0xA9, 0x41, 0x76, 0x0A, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x09,
          0x00, 0x07, 0x00, 0x82, 0x00, 0x28, 0xFF, 0x43, 0x45, 0xF2, 0x86, 0x62, 0xE5, 0xC9, 0x7F, 0xD8,
          0x0C, 0x9C, 0xCB, 0x4F, 0xB9, 0xBE, 0x92, 0xD6, 0xB1, 0xD5, 0xF3, 0xA4, 0x03, 0x19, 0x08, 0x63,
          0x41, 0x27, 0x05, 0xBC, 0x38, 0x26, 0x60, 0x44, 0xCD, 0x10, 0x5D, 0x15, 0xD8, 0x51, 0x7D, 0x86,
          0x30, 0x8A, 0xE8, 0x00, 0xAE, 0x69, 0x02, 0x00, 0x3B},
         {9, 7},
         {0, 0xFF0028FF, 0xFF8662E5, 0xFFC97FD8},
         "000000000013201320032013320020113320001133320013333320000000000"},
        {"wide codes",
         {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x06, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x21, 0xFF, 0x0B,
          0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00,
          0x2C, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x03, 0x00, 0x80, 0x00, 0x28, 0xFF, 0x43, 0x45, 0xF2,
          0x07, 0x0B, 0x80, 0x00, 0x01, 0x82, 0x82, 0x83, 0x86, 0x86, 0x00, 0x85, 0x81, 0x00, 0x3B},
         {6, 3},
         {0xFF0028FF, 0xFF4345F2},
         "010101101011010011"},
    };
    for (const Case& test : cases) {
        Bitmap drawn(test.screen);
        for (int y = 0; y < test.screen.height; ++y) {
            for (int x = 0; x < test.screen.width; ++x) {
                // In the last case, which is 6 wide, pixel (2, 1) is digit 1 * 6 + 2 = 8. That
                // digit is '1', so the pixel takes the second colour, 0xFF4345F2. One digit per
                // pixel limits a case to ten colours.
                const char place = test.drawn[static_cast<std::size_t>(y * test.screen.width + x)];
                drawn.row(y)[static_cast<std::size_t>(x)] =
                    test.colours[static_cast<std::size_t>(place - '0')];
            }
        }
        const std::optional<Bitmap> read = Bitmap::decode(test.file);
        ASSERT_TRUE(read) << test.what;
        EXPECT_EQ(read->size(), test.screen) << test.what;
        EXPECT_EQ(mostDifference(*read, drawn), 0) << test.what;
        for (std::size_t length = 0; length < test.file.size(); ++length) {
            // A copy of its own, so that a byte read past the cut is read past the end.
            const std::optional<Bitmap> cut =
                Bitmap::decode(Bytes(test.file.begin(), test.file.begin() + std::ptrdiff_t(length)));
            // A cut after the first picture may still be accepted, since nothing later is drawn.
            // What is not allowed is a bitmap that differs from the complete one.
            if (cut) {
                EXPECT_EQ(mostDifference(*cut, drawn), 0) << test.what << " cut at " << length;
            }
        }
    }
}

// Cut, it is refused up to the end of its first picture's data and what says that more follows; claiming
// more pixels than its data can hold, or holding far more data than its pixels need, it is refused before
// anything is decoded.
TEST(Bitmaps, AGifCutOrOutOfProportionIsRefused) {
    const Size screen{23, 17};
    const GifPicture first = gifPicture({2, 1}, {19, 15}, true, 4);
    for (const bool isInterlaced : {false, true}) {
        GifPicture picture = first;
        picture.isInterlaced = isInterlaced;
        const Bytes alone = gifOf(screen, {picture});
        const Bytes followed = gifOf(screen, {picture, gifPicture({0, 0}, screen)});
        // The last byte of `alone` ends the file, and in `followed` a further block starts at that
        // place. Everything before it is shared, so `alone.size()` marks the first length at which
        // a cut file holds the whole picture and the byte after it. If `alone` had 100 bytes, cuts
        // at 0 to 99 would be refused and those from 100 on drawn.
        ASSERT_TRUE(std::equal(alone.begin(), alone.end() - 1, followed.begin()));
        const Bitmap drawn = drawnGif(screen, picture);
        for (std::size_t length = 0; length < followed.size(); ++length) {
            // A copy of its own, so that a byte read past the cut is read past the end.
            const std::optional<Bitmap> read =
                Bitmap::decode(Bytes(followed.begin(), followed.begin() + std::ptrdiff_t(length)));
            if (length < alone.size()) {
                EXPECT_FALSE(read) << "cut at " << length;
            } else {
                ASSERT_TRUE(read) << "cut at " << length;
                EXPECT_EQ(mostDifference(*read, drawn), 0) << "cut at " << length;
            }
        }
    }

    // A screen and picture of 1 by 1 with two colours, as an encoder writes it, but for what each case
    // changes.
    const auto handMade = [](int side, std::uint8_t codeBits, std::size_t dataBlocks, std::uint8_t field) {
        // GIF stores sizes in two bytes, the low one first: 9000 is 0x2328 and is written as 0x28,
        // 0x23.
        const auto low = static_cast<std::uint8_t>(side & 0xFF);
        const auto high = static_cast<std::uint8_t>(side >> 8);
        Bytes file = bytesOf("GIF89a");
        file.insert(file.end(), {low, high, low, high, field, 0, 0});
        // The two colours are written only if the field announces them; otherwise the reader would
        // take them for the next block.
        if (field != 0) file.insert(file.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF});
        file.insert(file.end(), {0x2C, 0, 0, 0, 0, low, high, low, high, 0, codeBits});
        // Each block is a length byte and 255 bytes of data, so 40 blocks put 10,200 bytes of data
        // before the one pixel's own.
        for (std::size_t block = 0; block < dataBlocks; ++block) {
            file.push_back(255);
            file.insert(file.end(), 255, 0x4C);
        }
        // A last block of two bytes, the zero length that closes the data, and the byte that ends
        // the file.
        file.insert(file.end(), {2, 0x44, 0x01, 0, 0x3B});
        return file;
    };
    // The unchanged file must be accepted, or the refusals below could have some other cause than
    // the one thing each case changes.
    EXPECT_TRUE(PictureFile::read(handMade(1, 2, 0, 0x80)));
    EXPECT_TRUE(Bitmap::decode(handMade(1, 2, 0, 0x80)));
    const std::vector<std::pair<std::string, Bytes>> refused = {
        {"a huge picture of a few bytes", handMade(8192, 2, 0, 0x80)},
        {"far more data than one pixel needs", handMade(1, 2, 40, 0x80)},
        {"codes of no bits", handMade(1, 0, 0, 0x80)},
        {"codes of 12 bits", handMade(1, 12, 0, 0x80)},
        {"no colours", handMade(1, 2, 0, 0)},
        {"a screen too wide", handMade(9000, 2, 0, 0x80)},
    };
    // Asks the header reader and not the decoder, which shows that these are refused before any
    // pixel is decoded.
    for (const auto& [what, file] : refused) EXPECT_FALSE(PictureFile::read(file)) << what;
    Bytes outside = handMade(1, 2, 0, 0x80);
    // The signature takes 6 bytes, the screen 7 and the two colours 6, so the picture's block
    // starts at byte 19. Its place across is at 20 and 21, and the low byte of its place down is
    // at 22.
    outside[22] = 1;  // the picture's place down: below a screen of one pixel
    EXPECT_FALSE(PictureFile::read(outside));
    Bytes followedByNoBlock = handMade(1, 2, 0, 0x80);
    // Replaces the byte that ends the file with one that starts no kind of GIF block, so complete
    // picture data alone is not enough.
    followedByNoBlock.back() = 0x99;
    EXPECT_FALSE(PictureFile::read(followedByNoBlock));
}

TEST(Bitmaps, APictureCutAtAnyByteIsRefused) {
    const Bitmap picture = patternedWithAlpha({23, 17});
    for (const auto& [what, file] : {std::pair{"interlaced png", pngOfPicture(picture, true)},
                                     std::pair{"png", pngOfPicture(picture)}}) {
        // The last cuts fall within PNG's closing chunk, after all the pixels, and must be refused
        // as well.
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_FALSE(Bitmap::decode(ByteView(file).first(length))) << what << " cut at " << length;
        }
    }
}

TEST(Bitmaps, ASpoiltPictureIsRefusedAtOnceAndTakesNoPixelMemory) {
    // Far less than the 40 by 30 pixels that the spoilt pictures started from would need as a surface.
    constexpr std::size_t kFewPixels = 1 << 20;
    for (const auto& [what, file] : spoiltPictures()) {
        std::optional<Bitmap> read;
        // `read` is declared outside the lambda so that the result can be checked after the
        // measurement. The measurement is empty when allocations are not counted, and then only
        // the refusal is checked.
        const std::optional<std::size_t> largest = largestAllocation([&] { read = Bitmap::decode(file); });
        EXPECT_FALSE(read) << what;
        if (largest) {
            EXPECT_LT(*largest, kFewPixels) << what;
        }
    }
    for (const Bytes& whole :
         {pngWithText({40, 30}, 0xFF3366CC), jpegOf({40, 30}, 0x3366CC), jpegOf({40, 30}, 0x3366CC, true),
          pngOf({40, 30}, {PNG_COLOR_TYPE_PALETTE, 4, true}),
          jpegOf({40, 30}, 0x3366CC, false, JpegColours::Ink, true)}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(Bitmap::decode(ByteView(whole).first(size)))
                << "cut at " << size << " of " << whole.size();
        }
    }
    // Skipping returns from the test, so it stands after every check that needs no measurement.
    if (!allocationsAreCounted()) GTEST_SKIP() << "refused, but the memory taken was not measured";
}

// An editor's own data, a colour profile, text: nothing of it is drawn, so none of it is read or kept.
TEST(Bitmaps, WhatAPictureCarriesBesidesItsPixelsIsPassedOverUnread) {
    // The last field adds 8 MiB of data that is not pixels. The pixels themselves need only 41 *
    // 29 * 4 = 4756 bytes, so keeping the extra data in one piece would break the 1 MiB limit
    // below.
    const PngFormat format{PNG_COLOR_TYPE_RGB, 8, false, false, 8 << 20};
    const Bytes file = pngOf({41, 29}, format);
    std::optional<Bitmap> read;
    // The file is built before the measurement starts, so its own 8 MiB are not counted.
    const std::optional<std::size_t> largest = largestAllocation([&] { read = Bitmap::decode(file); });
    ASSERT_TRUE(read);
    EXPECT_EQ(countOf(*read, pixelOf(format)), 41 * 29);
    if (!largest) GTEST_SKIP() << "read, but the memory taken was not measured";
    EXPECT_LT(*largest, std::size_t{1} << 20);
}

TEST(Bitmaps, ShrinkingAveragesEveryPixel) {
    Bitmap lines = solidBitmap({64, 64}, 0xFF000000);
    for (int y = 0; y < 64; y += 8) std::ranges::fill(lines.row(y), 0xFFFFFFFF);
    // Each resulting pixel covers 16 by 16, of which 2 rows are white: 2 * 255 / 16 is about 32,
    // close to the 31 expected here. Taking only a few of the rows would give a value far from it,
    // often plain black.
    EXPECT_NEAR(lines.scaled({4, 4}).pixel(2, 2) & 0xFF, 255 / 8, 4);
}

TEST(Zip, AStreamInflatesUpToItsLimitAndOnlyWhole) {
    const Bytes text(100'000, 'a');
    Bytes stream(1000);
    // zlib reads this as the room available and overwrites it with the length used, to which the
    // stream is then trimmed.
    uLongf length = stream.size();
    ASSERT_EQ(compress(stream.data(), &length, text.data(), text.size()), Z_OK);
    stream.resize(length);
    EXPECT_EQ(inflateZlib(stream, text.size()), text);
    EXPECT_FALSE(inflateZlib(stream, text.size() - 1));
    // The last byte belongs to the checksum, so all the text may already be inflated when the end
    // is found missing. It must be refused even so.
    EXPECT_FALSE(inflateZlib(ByteView(stream).first(length - 1), text.size()));
}

TEST(Zip, AnArchiveTellsLinksFromFilesAndChecksWhatItReads) {
    std::string file =
        zipOf({{"folder/"}, {"big", std::string(50'000, 'a')}, {"link", "/etc", true}, {"raw", "qzj"}});
    // Changes one byte of content in place. No size or offset moves, so only the entry's checksum
    // can reveal it when entry 3 is read below.
    file.replace(file.find("qzj"), 1, "Q");
    const auto archive = ZipArchive::open(bytesOf(file));
    ASSERT_EQ(archive->entryCount(), 4u);
    EXPECT_EQ(archive->entry(0).kind, ZipArchive::Kind::Folder);
    EXPECT_EQ(archive->entry(1).kind, ZipArchive::Kind::File);
    // A link is neither file nor folder, so code that asks for files does not follow it.
    EXPECT_EQ(archive->entry(2).kind, ZipArchive::Kind::Other);
    EXPECT_EQ(archive->read(1, 50'000), Bytes(50'000, 'a'));
    EXPECT_FALSE(archive->read(1, 49'999));
    EXPECT_FALSE(archive->read(3, 100));
    // The library would give a deflated entry whole, whatever the archive states for it.
    for (const std::uint32_t stated : {10u, 60'000u}) {
        // The true size is 50,000, and the stated ones lie on either side of it. The limit of
        // 100,000 is above them all, so a refusal can come only from the disagreement.
        const auto lying =
            ZipArchive::open(bytesOf(withStatedSize(zipOf({{"a", std::string(50'000, 'a')}}), stated)));
        EXPECT_FALSE(lying->read(0, 100'000)) << stated;
    }
    EXPECT_FALSE(ZipArchive::open({}));
    EXPECT_FALSE(ZipArchive::open(bytesOf("<html>")));
}

// One of the two key's numbers, in Base64.
std::string numberOf(const EVP_PKEY* key, const char* name) {
    // Left null so that OpenSSL allocates the number; it then belongs to this function, which
    // frees it below.
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key, name, &number);
    // The length leaves out leading zero bytes, so an exponent of 65537 becomes the three bytes 01
    // 00 01, which are "AQAB" in Base64.
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return toBase64(bytes);
}

TEST(Crypto, ALongTextIsEncryptedBlockByBlockWithAKeyInEitherForm) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(1024));
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_PUBKEY(memory.get(), key.get());
    std::string pem(1000, '\0');
    // Trims the buffer to what was read, so that no zero bytes follow the key's text.
    pem.resize(static_cast<std::size_t>(BIO_read(memory.get(), pem.data(), 1000)));
    const std::string modulus = numberOf(key.get(), OSSL_PKEY_PARAM_RSA_N);
    // A modulus of 1024 bits is 128 bytes, and Base64 turns each group of three, begun or full,
    // into four characters: 43 * 4 = 172.
    ASSERT_EQ(modulus.size(), 172u);
    ASSERT_EQ(numberOf(key.get(), OSSL_PKEY_PARAM_RSA_E), "AQAB");

    // The padding takes at least 11 of a block's 128 bytes, which leaves 117 for text. At 118
    // characters the "b" falls into a second block, hence the 256 bytes of cipher below.
    const std::string text = std::string(117, 'a') + "b";
    for (const RsaPublicKey& form :
         {RsaPublicKey{.pem = pem}, RsaPublicKey{.modulus = modulus, .exponent = "AQAB"}}) {
        const Bytes cipher = rsaEncrypt(form, asBytes(text)).value();
        ASSERT_EQ(cipher.size(), 256u);
        const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
        EVP_PKEY_decrypt_init(context.get());
        std::string deciphered;
        for (const std::size_t offset : {0u, 128u}) {
            Bytes block(128);
            // Set anew for each block: OpenSSL takes it as the room available and returns the
            // length of the text, 117 for the first block and 1 for the second.
            std::size_t length = block.size();
            ASSERT_EQ(EVP_PKEY_decrypt(context.get(), block.data(), &length, &cipher[offset], 128), 1);
            deciphered += asText(block).substr(0, length);
        }
        EXPECT_EQ(deciphered, text);
    }

    // In order: no key at all, a PEM without a body, a modulus without its exponent, a modulus
    // whose 171 characters are not valid Base64, and a modulus of three bytes, too short to hold
    // even the padding.
    const RsaPublicKey unusable[] = {{},
                                     {.pem = "-----BEGIN PUBLIC KEY-----"},
                                     {.modulus = modulus},
                                     {.modulus = modulus.substr(1), .exponent = "AQAB"},
                                     {.modulus = "AQAB", .exponent = "AQAB"}};
    for (const RsaPublicKey& key : unusable) EXPECT_FALSE(rsaEncrypt(key, asBytes(text)));
}

TEST(Crypto, Base64GoesBothWays) {
    // The first three cover two, one and no padding characters. An empty text decodes to no bytes,
    // which is a success, while a length that is not a multiple of four or a character outside the
    // alphabet gives nothing.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"dGFuaw==", "tank"}, {"dGFua3M=", "tanks"}, {"dGFua3Mh", "tanks!"}, {"", ""},
        {"dGFua", {}},        {"d*Fu", {}}};
    for (const auto& [text, decoded] : cases) {
        const std::optional<Bytes> bytes = fromBase64(text);
        // The optional is kept in the comparison so that a failure and an empty result stay
        // distinct.
        EXPECT_EQ(bytes ? std::optional(std::string(asText(*bytes))) : std::nullopt, decoded) << text;
    }
    EXPECT_EQ(toBase64(asBytes("tank")), "dGFuaw==");
}

}  // namespace
}  // namespace brakkon::test
