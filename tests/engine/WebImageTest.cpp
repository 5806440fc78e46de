/*
 * Follows pictures fetched over HTTP from the request to the screen. A local server hands out the
 * bytes, images on the layer ask for them, and the tests measure the red box on the rendered
 * screen, the number of GPU textures or the memory taken. Each test sets the server's answers it
 * needs, and counts textures only after settle(), screen() or step() has let the work go on.
 */
#include "EngineTest.h"
#include "engine/WebImage.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/PictureDecoder.h"
#include "support/Allocations.h"
#include "support/HttpServer.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

// The server is the first base, so it is built before the engine and outlives it. The
// constructor's body runs after the members are made, so png is ready to be served.
struct WebImages : WithHttpServer, EngineTest {
    WebImages() { server.answers["/photo"] = {std::string(asText(png))}; }

    const Bytes png = solidBitmap({100, 30}, kRed).encodePng();
    const std::string photo = server.address("/photo");
    Serving serving{server};
};

TEST_F(WebImages, AppearOnArrivalAtTheSizeAskedForOnePixelIn) {
    server.answers["/photo"].isHeld = true;
    const auto scaled = layer->add<WebImage>({10.9, 20.9}, photo, 55, 55);
    EXPECT_EQ(boxOf(screen(), kRed), Rect{});
    server.answers["/photo"].isHeld = false;
    // The fractions of 10.9 and 20.9 are dropped before the one pixel is added, which gives 11 and
    // 21; rounding would give 12 and 22.
    EXPECT_EQ(boxOf(screen(), kRed), (Rect{11, 21, 55, 55}));

    scaled->dispose();
    layer->add<WebImage>({0, 0}, photo);
    EXPECT_EQ(boxOf(screen(), kRed), (Rect{1, 1, 100, 30}));
}

// A lobby list whose rows' photos all arrive together from a careless host, each 2048 by 2048.
TEST_F(WebImages, ARowOfLargePhotosIsDecodedAwayFromTheLoopAndDroppedWithItsImage) {
    server.answers["/large"] = {largeRedPng()};
    const std::string large = server.address("/large");
    for (int i = 0; i < 8; ++i) layer->add<WebImage>({10.0 + i * 60, 10}, large, 55, 55);
    const std::optional<std::size_t> onTheLoop = largestAllocationOnThisThread([&] { settle(); });
    // The eighth image starts 7 * 60 = 420 to the right of the first, so the box around them is
    // 420 + 55 = 475 wide.
    EXPECT_EQ(boxOf(screen(), kRed), (Rect{11, 11, 7 * 60 + 55, 55}));
    const int textures = platform().gpu().textureCount();

    // One that goes while its photo is decoded leaves nothing, and its photo is never drawn.
    const PictureDecoder& decoder = platform().pictures();
    const std::optional<std::ptrdiff_t> kept = memoryKeptBy([&] {
        const auto image = layer->add<WebImage>({10, 100}, large, 55, 55);
        // The disposal below must come while the decoder is at work, or the test would only cover
        // an image that never started or had already finished.
        EXPECT_TRUE(handleUntil([&] { return decoder.isWorking(); }));
        image->dispose();
        settle();
        EXPECT_FALSE(decoder.isWorking());
    });
    EXPECT_EQ(platform().gpu().textureCount(), textures);
    EXPECT_EQ(boxOf(screen(), kRed), (Rect{11, 11, 7 * 60 + 55, 55}));
    // Memory cannot be measured everywhere, so the checks on what is drawn come before the skip
    // and still count.
    if (!onTheLoop || !kept) GTEST_SKIP() << "drawn, but the memory taken was not measured";
    // A photo has 2048 * 2048 = 4,194,304 pixels, so even at one byte each a whole one would pass
    // this limit of 1,048,576 bytes.
    EXPECT_LT(*onTheLoop, std::size_t{1} << 20);
    EXPECT_LT(*kept, 1 << 20);
}

TEST_F(WebImages, AreClippedVerticallyOnly) {
    const auto image = layer->add<WebImage>({10, 100}, photo, 55, 55);
    // The image is drawn from 101 to 156 down the screen. A mask from 111 leaves 156 - 111 = 45
    // rows, one that ends at 131 leaves 30, and the last two miss it. The masks lie at 300 to 305
    // across, clear of the image, so clipping sideways would leave nothing in any case.
    const std::pair<Rect, Rect> cases[] = {{{300, 111, 5, 200}, {11, 111, 55, 45}},
                                           {{300, 0, 5, 131}, {11, 101, 55, 30}},
                                           {{300, 0, 5, 90}, {}},
                                           {{300, 200, 5, 90}, {}}};
    for (const auto& [mask, shown] : cases) {
        image->setMask(mask);
        EXPECT_EQ(boxOf(screen(), kRed), shown);
    }
}

TEST_F(WebImages, AreNeverDrawnWhenSpoilt) {
    for (const auto& [what, picture] : spoiltPictures()) {
        server.answers["/spoilt"] = {std::string(asText(picture))};
        const auto image = layer->add<WebImage>({10, 10}, server.address("/spoilt"), 55, 55);
        settle();
        EXPECT_EQ(platform().gpu().textureCount(), 0) << what;
        image->dispose();
    }
}

TEST_F(WebImages, AreDecodedAtTheSizeDrawnHoweverManyPixelsTheyClaim) {
    // A flat photo needs little more than a bit for each block of 8 by 8 pixels, so a few hundred kilobytes
    // can claim hundreds of megabytes of pixels: those beyond what is decoded whole are decoded at the size
    // drawn, and only a side longer than any picture's is refused.
    const std::pair<Size, int> cases[] = {
        {{2048, 2048}, 1}, {{4096, 1024}, 1}, {{2049, 2048}, 1}, {{8192, 8192}, 1}, {{8193, 8}, 0}};
    // 2049 by 2048 is a single column more than the first case. 8193 by 8 claims only 65,544
    // pixels, so it is the side and not the count that rules it out.
    for (const auto& [size, textures] : cases) {
        server.answers["/large"] = {std::string(asText(jpegOf(size, 0x3366CC, true)))};
        const auto image = layer->add<WebImage>({10, 10}, server.address("/large"), 55, 55);
        settle();
        EXPECT_EQ(platform().gpu().textureCount(), textures) << size.width << " by " << size.height;
        image->dispose();
        // The count expected is for one image alone, so the last texture has to be gone before the
        // next size is tried.
        settle();
    }
}

TEST_F(WebImages, MakeNoTextureOfAFailureALocalFileOrAfterDisposal) {
    // The file holds a real picture, so a texture would appear if its path were followed, whether
    // directly or by way of the redirect.
    const std::string file = platform().documentsFolder() + "/private.png";
    files::replace(file, png);
    server.answers["/text"] = {"no picture"};
    server.answers["/detour"] = {.status = 302, .location = "file://" + file};
    for (const std::string& url : {server.address("/missing"), server.address("/text"),
                                   server.address("/detour"), "file://" + file, file, std::string()}) {
        layer->add<WebImage>({}, url);
    }
    layer->add<WebImage>({}, photo)->dispose();
    step();
    EXPECT_EQ(platform().gpu().textureCount(), 0);
}

}  // namespace
}  // namespace brakkon::test
