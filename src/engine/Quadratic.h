// Quadratic easing for a Tween: t is the time elapsed, b the start value, c the change and d the duration.
#pragma once

namespace brakkon::Quadratic {

constexpr double easeIn(double t, double b, double c, double d) {
    return c * (t / d) * (t / d) + b;
}

constexpr double easeOut(double t, double b, double c, double d) {
    return -c * (t / d) * (t / d - 2) + b;
}

constexpr double easeInOut(double t, double b, double c, double d) {
    const double half = d / 2;
    return t < half ? easeIn(t, b, c / 2, half) : easeOut(t - half, b + c / 2, c / 2, half);
}

}  // namespace brakkon::Quadratic
