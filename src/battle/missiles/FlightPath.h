// A missile's whole flight, laid out at launch in points about a pixel apart. The server flies the same
// formula, so every rounding here is part of the protocol.
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace brakkon {

class FlightPath {
public:
    static constexpr double GAME_G = 9.8;
    // The wind's pull, as a share of gravity, is the wind divided by this.
    static constexpr double kWindDivisor = 400;

    // A missile keeps the power of the server's track as a hundredth, and flies a hundred times that cut to a
    // whole number: some powers come back one lower, on the server as well.
    static double hundredthOf(int power);
    static int powerOf(double hundredth);

    struct Launch {
        Point from;
        // 0 is to the right and 90 straight up.
        int degrees = 0;
        int power = 0;
        int wind = 0;
    };

    // Ends a little beyond the map's sides or bottom. The missile is at the first point.
    FlightPath(const Launch& launch, Size map);

    // One frame: a longer flight takes longer strides.
    void advance();

    Point current() const { return points_[index_]; }
    // Where it was a stride ago, and where it will be after the next, if the path goes that far.
    Point previous() const { return points_[index_ > stride_ ? index_ - stride_ : 0]; }
    const Point* next() const {
        return index_ + stride_ < points_.size() ? &points_[index_ + stride_] : nullptr;
    }
    bool isOver() const;
    // How many points one frame moves on.
    std::size_t stride() const { return stride_; }

    const std::vector<Point>& points() const { return points_; }

private:
    // Never empty.
    std::vector<Point> points_;
    std::size_t index_ = 0;
    std::size_t stride_ = 1;
};

}  // namespace brakkon
