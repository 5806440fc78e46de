#include "sandbox/match/Flight.h"

#include <bitset>
#include <cmath>
#include <limits>

#include "base/Frames.h"
#include "base/Numbers.h"

namespace brakkon::sandbox {
namespace {

// The client's own value of pi.
constexpr double kPi = 3.141592653589;
constexpr double kGravity = 9.8;
constexpr int kMostPoints = 6000;
constexpr int kMargin = 300;

// Points that lie this far apart tell the shell's heading in spite of their rounding.
constexpr std::size_t kHeadingSpan = 6;
constexpr int kClientReach = 100;
constexpr int kWidestNudge = 12;
constexpr int kFlattestAngle = 15;
constexpr int kSteepestAngle = 85;

double radians(int degrees) {
    return degrees * kPi / 180;
}

double drift(int wind) {
    return wind * 10 / 400.0 * kGravity;
}

std::int64_t squaredDistance(Spot a, Spot b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

// A shell goes off where it comes nearest to a tank's centre, which is what grades the hit. It is harmless
// to a tank inside which it started until it has once been clear of it.
class Fuse {
public:
    bool isSetOff(const std::vector<Tank>& tanks, Spot behind, Spot point, Spot ahead) {
        return std::ranges::any_of(tanks, [&](const Tank& tank) {
            if (!tank.isAlive()) return false;
            if (squaredDistance(point, tank.centre()) > Tank::kRadius * Tank::kRadius) {
                isArmed_.set(tank.index);
                return false;
            }
            return isArmed_[tank.index] &&
                   squaredDistance(ahead, tank.centre()) >= squaredDistance(behind, tank.centre());
        });
    }

private:
    std::bitset<4> isArmed_;
};

// The index at which the client, which looks only at every `stride`th point, lets the shell arrive.
std::optional<std::size_t> arrivalOf(const std::vector<Spot>& path, std::size_t stride, Spot end) {
    for (std::size_t index = stride; index + stride < path.size(); index += stride) {
        const std::int64_t now = squaredDistance(path[index], end);
        const Spot next{path[index + stride].x, path[index].y};
        if (now < kClientReach * kClientReach && squaredDistance(next, end) > now) return index;
        if (path[index].x < 0) break;
    }
    return std::nullopt;
}

// The power that takes a shell at that angle through the offset, if any does.
std::optional<int> powerThrough(const Battlefield& field, int angle, int dx, int dy) {
    const double slope = std::tan(radians(angle));
    const double squaredTime = (dy + dx * slope) / (kGravity / 2 + drift(field.wind) * slope);
    const double power =
        (dx - drift(field.wind) * squaredTime) / std::cos(radians(angle)) / std::sqrt(squaredTime);
    if (!(power > 0 && power <= kFullPower)) return std::nullopt;
    return toInt32(std::round(power));
}

}  // namespace

std::vector<Spot> pathOf(Spot start, Aim aim, int wind, int mapWidth, int mapHeight) {
    // The client keeps a hundredth of the power, and so loses a unit of some values.
    const int speed = toInt32(aim.power / 100.0 * 100);
    const double vx = speed * std::cos(radians(aim.angle));
    const double vy = speed * std::sin(radians(aim.angle));
    const int slant = std::abs(aim.angle % 180);
    const double leading = slant < 45 || slant > 135 ? vx : vy;
    const double step = leading == 0 ? 0.1 : 1 / std::abs(leading);
    const double pull = drift(wind);

    std::vector<Spot> path;
    for (double t = step; std::ssize(path) < kMostPoints; t += step) {
        const Spot& point = path.emplace_back(Spot{toInt32(vx * t + pull * t * t + start.x),
                                                   toInt32(-(vy * t - 0.5 * kGravity * t * t) + start.y)});
        if (point.y > mapHeight + kMargin || point.x < -kMargin || point.x > mapWidth + kMargin) break;
    }
    return path;
}

namespace {

// Where the shell first strikes, or else where the client gives it up.
template <class Strikes>
Flight flightOver(std::vector<Spot> path, Strikes strikes) {
    std::size_t index = 0;
    bool hasStruck = false;
    // The client gives up a shell that crosses the left edge, even if the wind would bring it back.
    for (; index + 1 < path.size() && path[index].x >= 0; ++index) {
        hasStruck = strikes(path, index);
        if (hasStruck) break;
    }
    return {std::move(path), index, hasStruck};
}

}  // namespace

Flight::Flight(const Battlefield& field, Spot start, Aim aim)
    : Flight(flightOver(pathOf(start, aim, field.wind, field.terrain.width(), field.terrain.height()),
                        [&field, fuse = Fuse()](const std::vector<Spot>& path, std::size_t index) mutable {
                            const Spot behind = path[index - std::min(index, kHeadingSpan / 2)];
                            const Spot ahead = path[std::min(index + kHeadingSpan / 2, path.size() - 1)];
                            return field.terrain.isSolid(path[index]) ||
                                   fuse.isSetOff(field.tanks, behind, path[index], ahead);
                        })) {}

Flight::Flight(std::vector<Spot> path)
    : Flight(flightOver(std::move(path), [](const std::vector<Spot>&, std::size_t) { return false; })) {}

Flight::Flight(std::vector<Spot> path, std::size_t last, bool isStruck)
    : end(path.at(last)), hasStruck(isStruck) {
    // The client counts the launch point as well.
    stride = toInt32(std::sqrt(path.size() + 1) * 0.8);
    if (hasStruck) arrival = arrivalOf(path, stride, end);
    const std::optional<std::size_t> seen = hasStruck ? arrival : last;
    isSeenToEnd = seen.has_value();
    duration = millisOfFrames(static_cast<Millis>(std::max(last, seen.value_or(path.size())) / stride + 1));
    path.resize(last + 1);
    points = std::move(path);
}

Aim visibleAim(const Battlefield& field, Spot start, Aim aim) {
    for (int nudge = 0; nudge <= kWidestNudge; ++nudge) {
        for (const int angle : {aim.angle + nudge, aim.angle - nudge}) {
            if (Flight(field, start, {angle, aim.power}).isSeenToEnd) return {angle, aim.power};
        }
    }
    return aim;
}

Aim bestAim(const Battlefield& field, const Tank& shooter, const Tank& target) {
    const Spot from = shooter.muzzle();
    const Spot to = target.centre();
    const auto toward = [&](int elevation) { return to.x < from.x ? 180 - elevation : elevation; };
    Aim best{toward(45), kFullPower};
    double bestMiss = std::numeric_limits<double>::infinity();
    for (int elevation = kFlattestAngle; elevation <= kSteepestAngle; ++elevation) {
        const std::optional<int> power = powerThrough(field, toward(elevation), to.x - from.x, to.y - from.y);
        if (!power) continue;
        const Aim aim{toward(elevation), *power};
        // Of aims that are about as good, the one nearest to a high arc is the least upset by a small error.
        const double miss = distance(Flight(field, from, aim).end, to) + std::abs(elevation - 52) * 0.3;
        if (miss < bestMiss) {
            best = aim;
            bestMiss = miss;
        }
    }
    return best;
}

}  // namespace brakkon::sandbox
