/*
 * Builds small bitmaps as terrain, hands them to a GeoLayer and checks what it reports about
 * ground height, slope and pixel colour. The fixture owns one layer with a distinct colour for
 * each crater rim, so a pixel read back tells which step painted it last. Each test sets its image
 * before it queries or blasts the layer.
 */
#include <climits>

#include <gtest/gtest.h>

#include "battle/map/GeoLayer.h"
#include "data/MapList.h"
#include "support/ViewHarness.h"

namespace brakkon::test {
namespace {

constexpr std::uint32_t kSoil = 0xFF804020;
constexpr std::uint32_t kLeftRim = 0xFFFF0000;
constexpr std::uint32_t kRightRim = 0xFF0000FF;

class GeoLayerTest : public testing::Test, public ViewHarness {
protected:
    void shape(const std::function<bool(int x, int y)>& isGround) {
        Bitmap image({512, 400});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) image.row(y)[x] = isGround(x, y) ? kSoil : 0;
        }
        ground->setImage(image);
    }

    // Members are built in declaration order, so map and md must stand above ground, whose
    // initialiser uses both.
    MapView map;
    const MapData md{.color1 = static_cast<std::int32_t>(kLeftRim),
                     .color2 = static_cast<std::int32_t>(kRightRim)};
    const Ref<GeoLayer> ground = make<GeoLayer>(map, md);
};

TEST_F(GeoLayerTest, TheTopIsSoughtFromTheTopOfTheTileRow) {
    shape([](int x, int y) { return x < 300 && (y >= 390 || (y >= 260 && y <= 270)); });

    // The search starts at the top of the row that holds y, not at y, so 300 finds the overhang at
    // 260, while 384 begins a later row and finds 390.
    EXPECT_EQ(ground->getTopPoint(10, 300), 260) << "an overhang in the same row";
    EXPECT_EQ(ground->getTopPoint(10, 384), 390);
    EXPECT_EQ(ground->getTopPoint(10, -500), 260);
    for (const int x : {-1, 300, 512, INT_MAX}) EXPECT_EQ(ground->getTopPoint(x, 0), GeoLayer::kNoGround);
}

TEST_F(GeoLayerTest, TheSlopeIsPositiveWhereTheGroundRisesToTheRight) {
    shape([](int x, int y) { return y >= (x < 200 ? 300 - x : x < 300 ? 100 : x - 200); });

    // Each probe sits one pixel above the surface: at x = 100 the ground starts at 300 - 100 =
    // 200, so y is 199.
    EXPECT_EQ(ground->GetPointAngleFromGeo({100, 199}), 45);
    EXPECT_EQ(ground->GetPointAngleFromGeo({250, 99}), 0);
    EXPECT_EQ(ground->GetPointAngleFromGeo({400, 199}), -45);
    EXPECT_EQ(ground->GetPointAngleFromGeo({100, 20}), 0) << "in the air";
}

TEST_F(GeoLayerTest, ACraterCrossesTilesAndColoursOnlyTheGroundThatIsLeft) {
    shape([](int, int y) { return y >= 250; });
    ground->drawExplosion(128, 256, 30, 20);

    // The crater reaches 256 + 20 = 276, so 277 is the first ground left.
    EXPECT_EQ(ground->getTopPoint(128, 200), 277);
    EXPECT_EQ(ground->getPixel32(98, 256), 0u);
    // Each rim is the crater's shape moved one pixel down and one sideways: 128 - 30 - 1 = 97 and
    // 128 + 30 + 1 = 159, both at 256 + 1.
    EXPECT_EQ(ground->getPixel32(97, 257), kLeftRim);
    EXPECT_EQ(ground->getPixel32(159, 257), kRightRim);
    EXPECT_EQ(ground->getPixel32(128, 277), kRightRim) << "the second rim lies over the first";
    EXPECT_EQ(ground->getPixel32(128, 278), kSoil);
    EXPECT_EQ(ground->getPixel32(99, 249), 0u);

    // Radii of zero still clear the centre pixel, and each rim shrinks to one pixel diagonally
    // below it.
    ground->drawExplosion(300, 300, 0, 0);
    EXPECT_EQ(ground->getPixel32(300, 300), 0u);
    EXPECT_EQ(ground->getPixel32(299, 301), kLeftRim);
    EXPECT_EQ(ground->getPixel32(300, 301), kSoil);
    EXPECT_EQ(ground->getPixel32(301, 301), kRightRim);
}

TEST_F(GeoLayerTest, ARimNeverMakesASoftEdgeSolid) {
    Bitmap image({8, 8});
    image.row(7)[0] = kSoil;
    // Alpha 0xFA falls short of opaque. The right rim of a blast at (2, 2) lands here and may
    // change the colour, but must not turn the pixel into ground.
    image.row(3)[3] = 0xFA804020;
    ground->setImage(image);
    ground->drawExplosion(2, 2, 0, 0);

    EXPECT_NE(ground->getPixel32(3, 3), 0xFA804020);
    EXPECT_EQ(ground->getTopPoint(3, 0), GeoLayer::kNoGround);
}

TEST_F(GeoLayerTest, ACraterOfAnySizeAnywhereIsClippedToTheMap) {
    shape([](int, int) { return true; });
    // Centre plus radius exceeds int on the x axis, while the lower edge is INT_MIN + INT_MAX =
    // -1, just above the map.
    ground->drawExplosion(INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    ground->drawExplosion(-10, 410, 30, 30);
    EXPECT_EQ(ground->getPixel32(0, 399), 0u);
    EXPECT_EQ(ground->getPixel32(256, 200), kSoil);

    ground->drawExplosion(256, 200, 32767, 32767);
    for (const int x : {0, 256, 511}) EXPECT_EQ(ground->getTopPoint(x, 0), GeoLayer::kNoGround);
}

}  // namespace

}  // namespace brakkon::test
