#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "battle/hud/ControlUI.h"
#include "battle/missiles/FlightPath.h"

namespace brakkon::test {
namespace {

constexpr Size kMap{1280, 1000};

int framesOf(FlightPath path) {
    int frames = 0;
    do {
        path.advance();
    } while (++frames < 1000 && !path.isOver());
    return frames;
}

TEST(FlightPath, FollowsTheFormulaAndTakesAboutTheRootOfItsLengthInFrames) {
    const FlightPath path({.from = {200.9, 700}, .degrees = 30, .power = 100, .wind = 40}, kMap);

    // The 433rd step is at t = 5: x = 200 + 433 + 0.98 * 25, and y = 700 - 250 + 4.9 * 25.
    EXPECT_EQ(path.points()[432], (Point{657, 572}));
    EXPECT_EQ(path.points().back().x, kMap.width + 301);
    EXPECT_NEAR(framesOf(path), 1.25 * std::sqrt(path.points().size()), 2);
}

TEST(FlightPath, EndsHoweverShortOrLongItIs) {
    for (int points = 1; points <= 8; ++points) {
        FlightPath path({.from = {1581.5 - points, 500}, .degrees = 0, .power = 64}, kMap);
        ASSERT_EQ(std::ssize(path.points()), points);
        EXPECT_LE(framesOf(path), points);
        path.advance();
        EXPECT_EQ(path.previous(), path.points().front());
    }
    EXPECT_EQ(FlightPath({.from = {0, 0}, .degrees = 90, .power = 30000}, kMap).points().size(), 6000u);
    EXPECT_LT(framesOf(FlightPath({.from = {100, 100}}, kMap)), 20);
}

TEST(AimMarks, AShellOfTheMarkedPowerPassesThroughTheTarget) {
    struct Case {
        Point offset;
        int degrees;
        int wind;
    };
    for (const auto [offset, degrees, wind] : {Case{{400, 0}, 45, 0},
                                               {{400, -80}, 60, 50},
                                               {{-500, 60}, 150, -30},
                                               {{-300, 0}, 110, 40},
                                               {{300, 90}, 0, 0}}) {
        const Point from{640, 600};
        const std::optional<int> power = powerToReach(offset, degrees, wind);
        ASSERT_TRUE(power) << degrees;
        const auto gap = [&, target = from + offset](Point at) {
            return std::hypot(at.x - target.x, at.y - target.y);
        };
        EXPECT_LT(gap(std::ranges::min(FlightPath({from, degrees, *power, wind}, kMap).points(), {}, gap)), 7)
            << degrees;
    }
    EXPECT_FALSE(powerToReach({300, -200}, 10, 0)) << "the target lies above the line of fire";
}

}  // namespace

}  // namespace brakkon::test
