#include "base/DualPoint.h"

#include <cmath>
#include <stdexcept>

#include "base/NMath.h"

namespace brakkon {

DualPoint::DualPoint(std::optional<Point> p1, std::optional<Point> p2, bool bAutoSort, bool sortByX)
    : sortFirst(sortByX), isAutoSort(bAutoSort) {
    SetPoint(p1, p2);
}

DualPoint& DualPoint::SetPoint(std::optional<Point> p1, std::optional<Point> p2) {
    point1 = p1;
    point2 = p2;
    if (isAutoSort) Sort();
    return *this;
}

void DualPoint::Sort() {
    if (isSetted() && (sortFirst == SORT_BY_X ? offset().x : offset().y) < 0) point1.swap(point2);
}

std::optional<Point> DualPoint::Center() const {
    if (isSetted()) return (*point1 + *point2) * 0.5;
    return point1 ? point1 : point2;
}

double DualPoint::radian() const {
    return std::atan2(offset().y, offset().x);
}

double DualPoint::angle() const {
    return NMath::GetAngleByRadian(-radian());
}

double DualPoint::distance() const {
    return NMath::Distance(0, 0, offset().x, offset().y);
}

Point DualPoint::offset() const {
    if (!isSetted()) throw std::logic_error("point not setted");
    return *point2 - *point1;
}

}  // namespace brakkon
