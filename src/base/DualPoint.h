// An ordered pair of points with its angle, centre and distance. Either point may be missing.
#pragma once

#include <optional>

#include "base/Geometry.h"

namespace brakkon {

class DualPoint {
public:
    static constexpr bool SORT_BY_X = true;
    static constexpr bool SORT_BY_Y = false;

    explicit DualPoint(std::optional<Point> p1 = {}, std::optional<Point> p2 = {}, bool bAutoSort = true,
                       bool sortByX = SORT_BY_X);

    DualPoint& SetPoint(std::optional<Point> p1, std::optional<Point> p2);
    void Sort();

    bool isSetted() const { return point1 && point2; }
    std::optional<Point> Center() const;

    // These three throw std::logic_error while a point is missing.
    double radian() const;
    double angle() const;
    double distance() const;

    // Writing a point directly does not order the pair.
    std::optional<Point> point1;
    std::optional<Point> point2;
    bool sortFirst;
    bool isAutoSort;

private:
    Point offset() const;
};

}  // namespace brakkon
