// Points, sizes and rectangles. The y axis points down.
#pragma once

namespace brakkon {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// A point with an opacity: what the battle's effects tween.
struct ExPoint : Point {
    constexpr explicit ExPoint(double atX = 0, double atY = 0, double opacity = 0)
        : Point{atX, atY}, alpha(opacity) {}

    double alpha;
};

// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace brakkon
