/*
 * Computes a shell's flight once, in the constructor, as a list of whole-pixel points, then walks
 * it by index. The stride is fixed from the number of points, and advance(), next() and isOver()
 * all depend on it.
 */
#include "battle/missiles/FlightPath.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/ZoGlobals.h"

namespace brakkon {
namespace {

constexpr std::size_t kMostPoints = 6000;
constexpr int kMargin = 300;
constexpr double kTimeStepAtRest = 0.1;
constexpr double kStrideFactor = 0.8;
constexpr double kHundred = 100;

// The time in which the shell moves one pixel along the axis that dominates at launch.
double timeStep(int degrees, double vx, double vy) {
    // 200 degrees becomes 20 and counts as level, so the sideways speed sets the step; 45 and 135
    // themselves count as steep.
    const int fromLevel = std::abs(degrees % 180);
    const double speed = fromLevel < 45 || fromLevel > 135 ? vx : vy;
    return speed == 0 ? kTimeStepAtRest : 1 / std::abs(speed);
}

double whole(double value) {
    return toInt32(value);
}

}  // namespace

double FlightPath::hundredthOf(int power) {
    return power / kHundred;
}

int FlightPath::powerOf(double hundredth) {
    // The cut loses one for some powers: 29 is kept as 0.29, comes back as 28.999... and flies as
    // 28.
    return toInt32(hundredth * kHundred);
}

FlightPath::FlightPath(const Launch& launch, Size map) {
    const Point start{whole(launch.from.x), whole(launch.from.y)};
    const double radians = launch.degrees * ZoGlobals::GAME_PI / 180;
    const double vx = launch.power * std::cos(radians);
    const double vy = launch.power * std::sin(radians);
    const double dt = timeStep(launch.degrees, vx, vy);

    double t = 0;
    while (points_.size() < kMostPoints) {
        t += dt;
        const double x = whole(vx * t + launch.wind / kWindDivisor * GAME_G * t * t + start.x);
        const double y = whole(-(vy * t - 0.5 * GAME_G * t * t) + start.y);
        points_.push_back({x, y});
        // Tested after the point is stored, so the list has at least one. The top is not tested,
        // since a high shell falls back.
        if (y > map.height + kMargin || x < -kMargin || x > map.width + kMargin) break;
    }
    // The launch point counts as well.
    stride_ = static_cast<std::size_t>(std::sqrt(static_cast<double>(points_.size() + 1)) * kStrideFactor);
}

void FlightPath::advance() {
    index_ = std::min(index_ + stride_, points_.size() - 1);
}

bool FlightPath::isOver() const {
    // Also over when less than a stride is left: with 100 points and stride 8, it ends at index
    // 96.
    return index_ + 1 == points_.size() || index_ + stride_ > points_.size();
}

}  // namespace brakkon
