#include "platform/Quad.h"

#include <algorithm>
#include <cmath>

namespace brakkon {
namespace {

// Less than the 1/256 of a pixel that a rasteriser can tell apart.
constexpr double kTolerance = 1.0 / 1024;
// The second level takes over at the square root of 2.
constexpr double kMaxTexelsPerPixel = 1.35;

bool isWhole(double value) {
    return std::abs(value - std::rint(value)) < kTolerance;
}

// The corners that share an edge share its position and its texture coordinate.
bool isUpright(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return a.x == b.x && a.u == b.u && c.x == d.x && c.u == d.u && b.y == c.y && b.v == c.v && a.y == d.y &&
           a.v == d.v;
}

bool isExactSpan(double pixel0, double pixel1, double texel0, double texel1) {
    return isWhole(pixel0) && isWhole(pixel1) && isWhole(texel0) &&
           std::abs(std::abs(pixel1 - pixel0) - std::abs(texel1 - texel0)) < kTolerance;
}

// One axis of an upright quad: moves both ends in until their texture coordinates lie within the limits.
bool cropSpan(Quad& quad, float Vertex::*position, float Vertex::*coordinate, double low, double high) {
    const Vertex first = quad[1];
    const Vertex last = quad[3];
    if (first.*coordinate == last.*coordinate) return false;
    const double slope =
        static_cast<double>(last.*position - first.*position) / (last.*coordinate - first.*coordinate);
    for (Vertex& vertex : quad) {
        const double inside = std::clamp<double>(vertex.*coordinate, low, high);
        vertex.*position += static_cast<float>((inside - vertex.*coordinate) * slope);
        vertex.*coordinate = static_cast<float>(inside);
    }
    return quad[1].*coordinate != quad[3].*coordinate;
}

}  // namespace

bool isTexelExact(const Quad& quad, Size texture, Point zoom) {
    const Vertex& first = quad[1];
    const Vertex& last = quad[3];
    return isUpright(quad) &&
           isExactSpan(first.x * zoom.x, last.x * zoom.x, 1.0 * first.u * texture.width,
                       1.0 * last.u * texture.width) &&
           isExactSpan(first.y * zoom.y, last.y * zoom.y, 1.0 * first.v * texture.height,
                       1.0 * last.v * texture.height);
}

bool isFullSize(const Quad& quad, Size texture, Point zoom) {
    const auto isFullSizeTriangle = [&](const Vertex& origin, const Vertex& one, const Vertex& other) {
        const auto pixels = [&](const Vertex& to) {
            return Point{(to.x - origin.x) * zoom.x, (to.y - origin.y) * zoom.y};
        };
        const auto texels = [&](const Vertex& to) {
            return Point{1.0 * (to.u - origin.u) * texture.width, 1.0 * (to.v - origin.v) * texture.height};
        };
        const Point a = pixels(one);
        const Point b = pixels(other);
        // The texels that a step of one pixel across or down covers, times the triangle's doubled area.
        const Point across = texels(one) * b.y - texels(other) * a.y;
        const Point down = texels(other) * a.x - texels(one) * b.x;
        const double limit = kMaxTexelsPerPixel * (a.x * b.y - a.y * b.x);
        const auto isShort = [&](Point step) { return step.x * step.x + step.y * step.y <= limit * limit; };
        return isShort(across) && isShort(down);
    };
    return isFullSizeTriangle(quad[1], quad[0], quad[2]) && isFullSizeTriangle(quad[3], quad[0], quad[2]);
}

bool cropToTexels(Quad& quad, Size texture, const Rect& texels) {
    // Beyond the texture its edge repeats, and an alpha that varies would have to be cut along.
    const auto isPlain = [&](const Vertex& vertex) {
        return vertex.alpha == quad[0].alpha && vertex.u >= 0 && vertex.u <= 1 && vertex.v >= 0 &&
               vertex.v <= 1;
    };
    if (!std::ranges::all_of(quad, isPlain)) return true;
    return cropSpan(quad, &Vertex::x, &Vertex::u, texels.x / texture.width, texels.right() / texture.width) &&
           cropSpan(quad, &Vertex::y, &Vertex::v, texels.y / texture.height,
                    texels.bottom() / texture.height);
}

}  // namespace brakkon
