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

// A texture first drawn shrunk gets its levels with its picture; one first drawn at full size gets them
// from the GPU when it is first shrunk. Both must show the same pixels at every level.
TEST_F(Drawing, LevelsMadeWithThePictureMatchThoseThatTheGpuMakes) {
    const auto sized = [](float x, Size size, float shrink) {
        const float width = static_cast<float>(size.width) / shrink;
        const float height = static_cast<float>(size.height) / shrink;
        return Quad{{{x, height, 0, 1}, {x, 0, 0, 0}, {x + width, 0, 1, 0}, {x + width, height, 1, 1}}};
    };
    for (const Size size : {Size{64, 64}, Size{128, 32}, Size{8, 64}}) {
        Bitmap noise(size);
        std::uint32_t seed = 7;
        for (int y = 0; y < size.height; ++y) {
            for (std::uint32_t& value : noise.row(y)) {
                seed = seed * 1103515245 + 12345;
                value = pixel::of(seed >> 8 & 0xFFFFFF, seed >> 24);
            }
        }
        const auto withPicture = gpu.createTexture(noise, size);
        const auto byGpu = gpu.createTexture(noise, size);
        draw(*byGpu, sized(300, size, 1));
        for (const float shrink : {2.0f, 3.2f, 7.0f, 21.0f}) {
            gpu.clear();
            draw(*withPicture, sized(0, size, shrink));
            draw(*byGpu, sized(200, size, shrink));
            const Bitmap pixels = gpu.readPixels();
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    ASSERT_EQ(pixels.pixel(x, y), pixels.pixel(x + 200, y))
                        << size.width << "x" << size.height << " shrunk " << shrink << " at " << x << ", "
                        << y;
                }
            }
            if (static_cast<float>(size.width) >= shrink) {
                EXPECT_NE(pixels.pixel(0, 0), kBlack)
                    << size.width << "x" << size.height << " shrunk " << shrink;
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
