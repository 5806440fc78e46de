#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "OfflineScene.h"
#include "base/Numbers.h"
#include "battle/hud/ControlUI.h"
#include "battle/missiles/FlightPath.h"
#include "battle/missiles/Missile.h"
#include "net/Listeners.h"
#include "platform/Loop.h"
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

// How many of the client's frames a span of time is, if it is a whole number of them. The loop puts each
// frame at its share of a second rounded down to the millisecond, so a run of them lasts its share of a
// second to within a millisecond.
std::optional<std::int64_t> framesOfSpan(std::int64_t millis) {
    const std::int64_t frames = (millis * Loop::kFramesPerSecond + 500) / 1000;
    if (std::abs(millis * Loop::kFramesPerSecond - frames * 1000) >= Loop::kFramesPerSecond)
        return std::nullopt;
    return frames;
}

// The plain shell of a served battle, watched frame by frame where the game would draw it.
class WatchedShell final : public Missile {
public:
    WatchedShell(Tank& shooter, const WeaponData& weapon) : Missile(shooter, "", "Missile", weapon) {}

    struct Watch {
        // Where it is in each frame, until it arrives or is given up, that frame included.
        std::vector<Point> frames;
        // Where it arrives, if it does.
        std::optional<Point> arrival;
    };

    Watch fly() {
        Watch watch;
        while (!arrival_ && !isDisposed()) {
            process();
            watch.frames.push_back(position);
        }
        watch.arrival = arrival_;
        return watch;
    }

private:
    void startHitProcess(Point at) override { arrival_ = at; }
    void explosionNetwork() override {}

    std::optional<Point> arrival_;
};

// How the client shows a plain shell whose flight the referee has judged: the stride, whether it arrives, and
// where each frame draws it, to the last. Unless it strikes, the referee ends it where its own rule gives it
// up, and it has no explosion point.
//
// The referee's time is the client's frames, never fewer than the client draws and at most one more: the
// frame that shows the end. Only a shell that the client lets arrive before it reaches the strike is judged
// longer, to where it strikes.
testing::AssertionResult showsAsJudged(Tank& shooter, sandbox::Spot from, sandbox::Aim aim, int wind,
                                       std::optional<std::size_t> strike) {
    BattleScene& scene = shooter.gameScene;
    const std::vector<sandbox::Spot> path = sandbox::pathOf(from, aim, wind, scene.mapWidth, scene.mapHeight);
    // Where the referee gives up a shell that strikes nothing, by its own rule.
    const sandbox::Flight missed(path);
    const sandbox::Flight judged = strike ? sandbox::Flight(path, *strike, true) : missed;

    scene.wind = wind * MatchListener::kWindScale;
    const auto shell = make<WatchedShell>(shooter, shooter.defaultWd);
    if (strike) shell->explosions = {{.explosionPosX = judged.end.x, .explosionPosY = judged.end.y}};
    shell->setTrack({1, from.x, from.y, aim.angle, aim.power});
    const FlightPath client({{1.0 * from.x, 1.0 * from.y},
                             aim.angle,
                             FlightPath::powerOf(FlightPath::hundredthOf(aim.power)),
                             scene.wind},
                            {scene.mapWidth, scene.mapHeight});
    const WatchedShell::Watch shown = shell->fly();

    std::vector<sandbox::Spot> drawn;
    for (const Point at : shown.frames) drawn.push_back({toInt32(at.x), toInt32(at.y)});
    // The frames that the referee's rule gives: to the arrival, or else to the first drawn point at or past
    // where the referee gives the shell up, unless the next stride would run off the end of the path first.
    const std::size_t stride = judged.stride;
    const std::size_t givenUp = missed.points.size() - 1;
    const std::size_t frames =
        judged.arrival
            ? *judged.arrival / stride
            : std::max<std::size_t>(std::min((givenUp + stride - 1) / stride, path.size() / stride), 1);
    std::vector<sandbox::Spot> expected;
    for (std::size_t frame = 1; frame <= frames; ++frame)
        expected.push_back(path[std::min(frame * stride, path.size() - 1)]);

    const auto failure = [&] {
        return testing::AssertionFailure()
               << "from " << from.x << ", " << from.y << " at " << aim.angle << " degrees, power "
               << aim.power << ", wind " << wind << ", " << path.size() << " points, striking at "
               << (strike ? std::to_string(*strike) : "none") << ": ";
    };
    if (client.stride() != judged.stride)
        return failure() << "strides " << client.stride() << " and " << judged.stride;
    if (shown.arrival.has_value() != judged.arrival.has_value())
        return failure() << (shown.arrival ? "arrives, unlike the judgement"
                                           : "flies on, unlike the judgement");
    if (drawn != expected) {
        const auto apart = std::ranges::mismatch(drawn, expected).in1 - drawn.begin();
        return failure() << "shown in " << drawn.size() << " frames, not " << expected.size()
                         << ", apart from frame " << apart + 1;
    }
    // The referee judges a strike only before it gives the shell up.
    if (strike && *strike >= givenUp) return testing::AssertionSuccess();
    const std::optional<std::int64_t> judgedFrames = framesOfSpan(judged.duration);
    if (!judgedFrames) return failure() << "judged " << judged.duration << " ms, no whole number of frames";
    if (judged.duration * Loop::kFramesPerSecond < std::ssize(drawn) * 1000)
        return failure() << "flies " << drawn.size() << " frames, longer than the judged " << *judgedFrames;
    // The client lets a shell arrive once it is near the point and about to move away, and so may explode one
    // a frame or more before it comes to where the referee has it strike: that one is judged to the strike,
    // as the client would have shown it had it flown on.
    const bool explodesEarly = judged.arrival && *judged.arrival / stride < *strike / stride;
    const std::int64_t timed =
        explodesEarly ? static_cast<std::int64_t>(*strike / stride) : std::ssize(drawn);
    if (*judgedFrames > timed + 1)
        return failure() << "judged " << *judgedFrames << " frames, more than one past the " << timed
                         << (explodesEarly ? " to the strike" : " shown");
    return testing::AssertionSuccess();
}

// The referee decides each shot by the flight that the client will show, so both must fly it alike.
TEST(FlightPath, IsShownAsTheRefereeJudgesIt) {
    PageHarness game;
    const auto scene = startBattle(game, true);
    Tank& shooter = *scene->gameLayer->tanks[0];

    const auto pointsOf = [&](sandbox::Spot from, sandbox::Aim aim, int wind) {
        return sandbox::pathOf(from, aim, wind, scene->mapWidth, scene->mapHeight).size();
    };
    // Level shots of every length up to the width of the map, for every stride that such a length takes, and
    // to the left, given up at the edge at every point of a stride.
    for (int x = 0; x <= scene->mapWidth + 300; ++x) {
        for (const int degrees : {0, 180}) {
            const std::size_t points = pointsOf({x, 100}, {degrees, 64}, 0);
            for (const std::optional<std::size_t> strike : {std::optional<std::size_t>(), {points / 2}})
                ASSERT_TRUE(showsAsJudged(shooter, {x, 100}, {degrees, 64}, 0, strike));
        }
    }
    // Every way up and down, in the wind, striking anywhere along the way.
    for (const int power : {1, 29, 64, 100, sandbox::kFullPower}) {
        for (int degrees = 0; degrees <= 360; degrees += 10) {
            for (const int wind : {-5, 0, 5}) {
                const std::size_t points = pointsOf({640, 500}, {degrees, power}, wind);
                ASSERT_TRUE(showsAsJudged(shooter, {640, 500}, {degrees, power}, wind, std::nullopt));
                for (std::size_t strike = 0; strike < points; strike += std::max<std::size_t>(points / 10, 1))
                    ASSERT_TRUE(showsAsJudged(shooter, {640, 500}, {degrees, power}, wind, strike));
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
