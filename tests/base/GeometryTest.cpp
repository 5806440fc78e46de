/*
 * Pins down the signs, ranges and ordering of the angle, root and point-pair calculations, which
 * callers can't tell from a result alone.
 */
#include <cmath>
#include <stdexcept>

#include <gmock/gmock.h>

#include "base/DualPoint.h"
#include "base/NMath.h"

namespace brakkon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Screen y grows downwards, so a point at y = -1 lies above and is at 90 degrees.
TEST(NMath, AnglesCountCounterClockwiseOnTheScreen) {
    EXPECT_EQ(NMath::AbsAngle(0, 0, 0, -1), 90);
    EXPECT_EQ(NMath::AbsAngle(0, 0, -1, 0), 180);
    EXPECT_EQ(NMath::GetAngleFromDualPoint(0, 0, -1, 0), -180);
    EXPECT_EQ(NMath::AngleTo180Lower(-450), -90);
    EXPECT_EQ(NMath::GetAngleMargin(350, 10), 20);
    // The line runs 3 across and 4 up, a length of 5. Ten units along is twice that: 1 + 2 * 3 = 7
    // and 1 - 2 * 4 = -7.
    EXPECT_NEAR(NMath::InterpolateX(1, 1, 4, -3, 10), 7, 1e-9);
    EXPECT_NEAR(NMath::InterpolateY(1, 1, 4, -3, 10), -7, 1e-9);
}

TEST(NMath, FindsRootsInOrderAndCutsDecimals) {
    EXPECT_THAT(NMath::Get2DimensionResult(1, 0, -4), ElementsAre(-2, 2));
    EXPECT_TRUE(std::isnan(NMath::Get2DimensionResult(1, 0, 4)[0]));
    // The three roots do not come sorted, so their positions matter to code that picks one by
    // index.
    EXPECT_THAT(NMath::Get3DimensionResult(1, -6, 11, -6),
                ElementsAre(DoubleNear(3, 1e-9), DoubleNear(1, 1e-9), DoubleNear(2, 1e-9)));
    EXPECT_EQ(NMath::RoundDecimal(-1.239, 2), -1.23);
    EXPECT_EQ(NMath::RoundDecimal(1.5, 0), 1);
}

TEST(DualPoint, OrdersOnlyWhatIsSetAsAPair) {
    EXPECT_EQ(DualPoint(Point{10, 0}, Point{0, 10}).angle(), 45);

    DualPoint pair;
    pair.point1 = Point{10, 0};
    EXPECT_THROW(pair.angle(), std::logic_error);
    EXPECT_EQ(pair.Center(), (Point{10, 0}));
    pair.point2 = Point{0, 10};
    // Points set one by one keep their order, so the angle is opposite to the constructor's 45.
    EXPECT_EQ(pair.angle(), -135);
}

}  // namespace
}  // namespace brakkon
