#include "base/NMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/Numbers.h"

namespace brakkon::NMath {

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double AbsAngle(double x1, double y1, double x2, double y2) {
    return AngleToAbs(GetAngleFromDualPoint(x1, y1, x2, y2));
}

double GetAngleFromDualPoint(double x1, double y1, double x2, double y2) {
    return GetAngleByRadian(-std::atan2(y2 - y1, x2 - x1));
}

double AngleToAbs(double angle) {
    const double remainder = std::fmod(angle, 360);
    return remainder < 0 ? remainder + 360 : remainder;
}

double AngleTo180Lower(double angle) {
    const double absolute = AngleToAbs(angle);
    return absolute > 180 ? absolute - 360 : absolute;
}

double GetAngleMargin(double angle1, double angle2) {
    const double margin = std::abs(AngleToAbs(angle1) - AngleToAbs(angle2));
    return margin > 180 ? 360 - margin : margin;
}

double GetRadianByAngle(double angle) {
    return angle * std::numbers::pi / 180;
}

double GetAngleByRadian(double radian) {
    return 180 / std::numbers::pi * radian;
}

double GetXByAngleAndDistance(double angle, double distance) {
    return distance * std::cos(GetRadianByAngle(angle));
}

double GetYByAngleAndDistance(double angle, double distance) {
    return distance * std::sin(GetRadianByAngle(angle));
}

double InterpolateX(double x1, double y1, double x2, double y2, double distance) {
    return x1 + GetXByAngleAndDistance(AbsAngle(x1, y1, x2, y2), distance);
}

double InterpolateY(double x1, double y1, double x2, double y2, double distance) {
    return y1 - GetYByAngleAndDistance(AbsAngle(x1, y1, x2, y2), distance);
}

double RoundDecimal(double n, int roundLength) {
    const std::string text = numberText(n);
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.find('e') != std::string::npos) return n;
    return parseNumber(text.substr(0, point + 1 + static_cast<std::size_t>(std::max(roundLength, 0))));
}

std::array<double, 2> Get2DimensionResult(double a, double b, double c) {
    const double root = std::sqrt(b * b - 4 * a * c);
    return {(-b - root) / (2 * a), (-b + root) / (2 * a)};
}

std::vector<double> Get3DimensionResult(double a, double b, double c, double d) {
    const double discriminant =
        b * b * c * c - 4 * b * b * b * d - 4 * a * c * c * c + 18 * a * b * c * d - 27 * a * a * d * d;
    if (discriminant == 0) return {-std::cbrt(d / a)};
    if (!(discriminant > 0)) return {};

    const double f = (3 * c / a - b * b / (a * a)) / 3;
    const double g = (2 * b * b * b / (a * a * a) - 9 * b * c / (a * a) + 27 * d / a) / 27;
    const double h = g * g / 4 + f * f * f / 27;
    const double i = std::sqrt(g * g / 4 - h);
    const double j = std::cbrt(i);
    const double third = std::acos(-g / (2 * i)) / 3;
    const double m = std::cos(third);
    const double n = std::numbers::sqrt3 * std::sin(third);
    const double shift = -b / (3 * a);
    return {2 * j * m + shift, -j * (m + n) + shift, -j * (m - n) + shift};
}

}  // namespace brakkon::NMath
