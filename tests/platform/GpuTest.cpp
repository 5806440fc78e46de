#include <gmock/gmock.h>

#include "platform/Gpu.h"
#include "platform/PictureProgram.h"
#include "platform/Pixel.h"
#include "support/Harness.h"
#include "support/SpriteBuilder.h"

namespace brakkon::test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

Quad quadAt(float x, float y, float side) {
    return {{{x, y + side, 0, 1}, {x, y, 0, 0}, {x + side, y, 1, 0}, {x + side, y + side, 1, 1}}};
}

struct Drawing : testing::Test, Harness {
    Drawing() {
        gpu.setRasterising(true);
        gpu.use(createPictureProgram(gpu), Blend::Premultiplied);
        gpu.clear();
    }

    void draw(const Texture& texture, const Quad& quad) {
        gpu.bind(texture);
        gpu.draw(quad);
    }

    Gpu& gpu = platform().gpu();
};

TEST_F(Drawing, KeepsItsOrderAcrossBatchesAndTexturesThatGoMeanwhile) {
    auto red = gpu.createTexture(solidBitmap({8, 8}, kRed), {8, 8});
    auto blue = gpu.createTexture(solidBitmap({8, 8}, kBlue), {8, 8});
    for (int i = 0; i < 5000; ++i)
        draw(*red, quadAt(static_cast<float>(i % 100 * 8), static_cast<float>(i / 100 * 8), 8));
    draw(*blue, quadAt(4, 4, 8));
    blue.reset();
    gpu.draw(quadAt(100, 100, 8));
    draw(*red, quadAt(8, 8, 8));

    const Bitmap pixels = gpu.readPixels();
    EXPECT_EQ(pixels.pixel(5, 5), kBlue);
    for (const int at : {9, 101, 399}) EXPECT_EQ(pixels.pixel(at, at), kRed);
    EXPECT_EQ(pixels.pixel(0, 400), kBlack);
    EXPECT_EQ(gpu.textureCount(), 1);
}

TEST_F(Drawing, AnUpdateHoldsEvenIfTheTextureHasNeverBeenDrawn) {
    const auto texture = gpu.createTexture(solidBitmap({8, 8}, kRed), {8, 8});
    gpu.updateTexture(*texture, solidBitmap({8, 8}, kBlue));
    draw(*texture, quadAt(0, 0, 8));
    EXPECT_EQ(gpu.readPixels().pixel(4, 4), kBlue);
}

TEST_F(Drawing, SkippingTheMarginChangesNoPixelEvenMirrored) {
    Bitmap picture({16, 16});
    picture.row(3)[2] = kRed;
    picture.row(9)[5] = kBlue;
    const auto texture = gpu.createTexture(picture, {16, 16});
    Quad mirrored = quadAt(100, 0, 16);
    for (Vertex& vertex : mirrored) vertex.x = 216 - vertex.x;
    draw(*texture, quadAt(0, 0, 16));
    draw(*texture, mirrored);

    const Bitmap pixels = gpu.readPixels();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(pixels.pixel(x, y), picture.pixel(x, y) | kBlack);
            ASSERT_EQ(pixels.pixel(115 - x, y), picture.pixel(x, y) | kBlack);
        }
    }
}

TEST_F(Drawing, FiltersBetweenPixelsAndUsesSmallerLevelsWhenShrunk) {
    Bitmap lines({64, 64});
    for (int y = 0; y < 64; y += 8) std::ranges::fill(lines.row(y), kBlue);
    const auto texture = gpu.createTexture(lines, {64, 64});
    draw(*texture, quadAt(0, 0.5, 64));
    draw(*texture, quadAt(100, 0, 8));
    draw(*texture, quadAt(200, 0, 64));

    const Bitmap pixels = gpu.readPixels();
    EXPECT_NEAR(pixels.pixel(10, 8) & 0xFF, 128, 2);
    EXPECT_NEAR(pixels.pixel(104, 4) & 0xFF, 32, 2);
    EXPECT_EQ(pixels.pixel(210, 8), kBlue);
}

// The next level of a picture whose sides are powers of two, as the software rasteriser makes it and as the
// game makes it for a texture that is first drawn shrunk: in each channel the mean of each pair across, and
// then of the two pairs down, rounded up each time.
Bitmap nextLevel(const Bitmap& level) {
    Bitmap next({level.width() / 2, level.height() / 2});
    for (int y = 0; y < next.height(); ++y) {
        for (int x = 0; x < next.width(); ++x) {
            const auto at = [&](int dx, int dy, int shift) {
                return level.pixel(x * 2 + dx, y * 2 + dy) >> shift & 0xFF;
            };
            std::uint32_t texel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t top = (at(0, 0, shift) + at(1, 0, shift) + 1) / 2;
                const std::uint32_t bottom = (at(0, 1, shift) + at(1, 1, shift) + 1) / 2;
                texel |= (top + bottom + 1) / 2 << shift;
            }
            next.row(y)[static_cast<std::size_t>(x)] = texel;
        }
    }
    return next;
}

// A texture first drawn shrunk gets its levels with its picture. Drawn at a half, a quarter or an eighth of
// its size, each pixel of the screen lies on the centre of one texel of one level, which any driver shows
// as it is: so the levels are compared exactly, and not with those that the driver's own glGenerateMipmap
// makes, which GL leaves to each driver.
TEST_F(Drawing, LevelsMadeWithThePictureAreTheMeansAcrossAndThenDownRoundedUp) {
    for (const Size size : {Size{64, 64}, Size{128, 32}, Size{8, 64}}) {
        Bitmap level(size);
        std::uint32_t seed = 7;
        for (int y = 0; y < size.height; ++y) {
            for (std::uint32_t& value : level.row(y)) {
                seed = seed * 1103515245 + 12345;
                value = pixel::of(seed >> 8 & 0xFFFFFF, seed >> 24);
            }
        }
        const auto texture = gpu.createTexture(level, size);
        for (int shrink = 2; shrink <= std::min(size.width, size.height); shrink *= 2) {
            level = nextLevel(level);
            const float width = static_cast<float>(size.width) / static_cast<float>(shrink);
            const float height = static_cast<float>(size.height) / static_cast<float>(shrink);
            gpu.clear();
            draw(*texture, {{{0, height, 0, 1}, {0, 0, 0, 0}, {width, 0, 1, 0}, {width, height, 1, 1}}});
            const Bitmap pixels = gpu.readPixels();
            for (int y = 0; y < level.height(); ++y) {
                for (int x = 0; x < level.width(); ++x) {
                    // Drawn over black, a premultiplied texel keeps its colours, and the screen stays opaque.
                    ASSERT_EQ(pixels.pixel(x, y), level.pixel(x, y) | kBlack)
                        << size.width << "x" << size.height << " shrunk " << shrink << " at " << x << ", "
                        << y;
                }
            }
        }
    }
}

// A block whose every level repeats one tile, or one pixel.
Bytes blockOf(std::uint8_t code, const Bytes& tile, Size size) {
    Bytes block(texture_block::kLevelsOffset);
    block[texture_block::kFormatOffset] = code;
    const texture_block::Level last = texture_block::levels(texture_block::format(block), size).back();
    while (block.size() < last.offset + last.length) block.insert(block.end(), tile.begin(), tile.end());
    return block;
}

TEST_F(Drawing, UploadsEveryBlockFormatWithAllItsLevels) {
    const std::pair<std::uint8_t, Bytes> redTiles[] = {
        {1, {0, 0, 0xFF, 0xFF}},
        {2, {0, 0xF8, 0, 0, 0, 0, 0, 0}},
        {5, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0, 0, 0, 0, 0, 0}}};
    for (const auto& [code, tile] : redTiles) {
        Bytes block = blockOf(code, tile, {16, 8});
        gpu.clear();
        draw(*gpu.createCompressedTexture(block, {16, 8}), quadAt(0, 0, 2));
        EXPECT_EQ(gpu.readPixels().pixel(1, 1), kRed) << int{code};
        block.pop_back();
        EXPECT_THROW(gpu.createCompressedTexture(block, {16, 8}), std::runtime_error);
    }
    EXPECT_THROW(Gpu::blockFormat(Bytes(7, 6)), std::runtime_error);
    EXPECT_THROW(Gpu::blockFormat(Bytes(6)), std::runtime_error);
    EXPECT_EQ(gpu.textureCount(), 0);
}

TEST(GpuPrograms, SayWhichShaderFailsAndPassOnTheCompilersReport) {
    Harness harness;
    Gpu& gpu = platform().gpu();
    constexpr const char* kVertex =
        "attribute vec3 position; void main() { gl_Position = vec4(position, 1.0); }";
    constexpr const char* kFragment = "void main() { gl_FragColor = vec4(1.0); }";
    constexpr const char* kUndeclared = "void main() { gl_Position = vec4(nowhereDeclared); }";
    // The fragment shader reads a varying that the vertex shader never writes.
    constexpr const char* kUnfed =
        "precision mediump float; varying float tint; void main() { gl_FragColor = vec4(tint); }";
    const struct {
        const char* vertex;
        const char* fragment;
        const char* opening;
        // What only the compiler's or the linker's report would name.
        const char* named;
    } cases[] = {
        {kUndeclared, kFragment, "a GPU vertex shader does not compile: ", "nowhereDeclared"},
        {kVertex, kUndeclared, "a GPU fragment shader does not compile: ", "nowhereDeclared"},
        {kVertex, kUnfed, "a GPU program does not link: ", "tint"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { gpu.createProgram(broken.vertex, broken.fragment); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::StartsWith(broken.opening), testing::HasSubstr(broken.named))));
    }
    gpu.use(gpu.createProgram(kVertex, kFragment), Blend::Premultiplied);
}

}  // namespace
}  // namespace brakkon::test
