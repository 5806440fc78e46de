#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "battle/hud/ControlUI.h"
#include "battle/missiles/FlightPath.h"
#include "net/Listeners.h"
#include "sandbox/match/Flight.h"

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

// The points of the client's animation, and whether the referee's are the same.
testing::AssertionResult fliesAlike(Point from, int degrees, int power, int wind) {
    // As a missile flies the track of a fire notice, in the wind of the turn-start message.
    const FlightPath client({from, degrees, FlightPath::powerOf(FlightPath::hundredthOf(power)),
                             wind * MatchListener::kWindScale},
                            kMap);
    std::vector<sandbox::Spot> shown;
    for (const Point point : client.points()) shown.push_back({toInt32(point.x), toInt32(point.y)});
    const std::vector<sandbox::Spot> judged =
        sandbox::pathOf({toInt32(from.x), toInt32(from.y)}, {degrees, power}, wind, kMap.width, kMap.height);
    if (shown == judged) return testing::AssertionSuccess();
    const auto apart = std::ranges::mismatch(shown, judged).in1 - shown.begin();
    return testing::AssertionFailure()
           << "from " << from.x << ", " << from.y << " at " << degrees << " degrees, power " << power
           << ", wind " << wind << ": apart from point " << apart << " of " << shown.size() << " and "
           << judged.size();
}

// The referee judges a shot by the points that the client will show, so both must fly it alike, to the pixel.
TEST(FlightPath, IsTheRefereesToThePixel) {
    constexpr Point kMiddle{640, 500};
    constexpr int kStrongestWind = 5;
    // The weakest and the strongest, and some that lose a unit to the hundredth.
    for (const int power : {0, 1, 29, 57, 100, 116, sandbox::kFullPower}) {
        for (int degrees = 0; degrees <= 360; ++degrees) {
            for (const int wind : {-kStrongestWind, 0, kStrongestWind})
                ASSERT_TRUE(fliesAlike(kMiddle, degrees, power, wind));
        }
    }
    // Level, steep, and where the time step changes its axis.
    for (const int degrees : {0, 44, 45, 90, 135, 136, 180, 270}) {
        for (int power = 0; power <= sandbox::kFullPower; ++power) {
            for (int wind = -kStrongestWind; wind <= kStrongestWind; ++wind)
                ASSERT_TRUE(fliesAlike(kMiddle, degrees, power, wind));
        }
    }
    // Cut short by the map's sides and bottom.
    for (const Point from : {Point{0, 700}, Point{kMap.width, 700}, Point{640, kMap.height}}) {
        for (int degrees = 0; degrees <= 360; degrees += 15) {
            for (const int power : {1, 64, sandbox::kFullPower}) {
                for (const int wind : {-kStrongestWind, kStrongestWind})
                    ASSERT_TRUE(fliesAlike(from, degrees, power, wind));
            }
        }
    }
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
