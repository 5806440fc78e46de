/*
 * Draws filled shapes, lines, pictures and a scroll bar into a bitmap, blending each pixel over
 * what is already there, so the order of calls decides what covers what. Shapes and lines give
 * paintShape a function for the distance to their edge, and it does the clipping, shading and
 * smoothing. The picture painters instead walk rows of source and target side by side, after
 * limiting their ranges to the target. Nothing is kept between calls.
 */
#include "platform/views/Painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Numbers.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

constexpr double kOutlineWidth = 3;
constexpr double kScrollBarWidth = 4;
constexpr double kShortestScrollBar = 16;
constexpr Fill kScrollBar = Fill::flat(0x7C88B8, 200);

// The clamp lets callers pass fractions beyond 0 and 1, such as the coverage of a pixel far from
// an edge.
std::uint32_t toPart(double fraction) {
    return static_cast<std::uint32_t>(toInt32(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5));
}

// Paints where `distance` from a pixel's centre to the shape's edge is negative, smoothing the edge.
void paintShape(Bitmap& target, const Rect& area, const Fill& fill, auto distance) {
    // Only the loops are clipped: the shading below is still measured over the whole `area`, so a
    // shape that is partly off the target keeps its colours in place.
    const Rect shown = intersection(area, areaOf(target.size()));
    for (int y = toInt32(shown.y); y < shown.bottom(); ++y) {
        // Shading runs by rows, taken at their centres: the first row of an area 2 high is 0.5 /
        // 2, a quarter of the way down.
        const std::uint32_t down = toPart((y + 0.5 - area.y) / area.height);
        // Laying the bottom colour, `down` opaque, over the solid top one mixes the two. The
        // fill's own opacity is applied afterwards, so it does not disturb the mix.
        const std::uint32_t color = pixel::over(pixel::of(fill.bottom, down), fill.top | pixel::kOpaque);
        const std::uint32_t ink = pixel::of(color, fill.opacity);
        std::uint32_t* line = target.row(y).data();
        for (int x = toInt32(shown.x); x < shown.right(); ++x) {
            const double outside = distance(Point{x + 0.5, y + 0.5});
            // Coverage falls from full to none over one pixel across the edge: a distance of -0.5
            // gives all of the ink, 0 gives half, 0.25 a quarter, and 0.5 or more none.
            line[x] = pixel::over(outside <= -0.5 ? ink : pixel::scaled(ink, toPart(0.5 - outside)), line[x]);
        }
    }
}

// Where a pixel of a box `drawn` long falls on a picture `own` long, centres on centres: the source pixel
// before it and the share of the next one, in 256ths.
struct Sample {
    int from;
    int to;
    // From 0 to 255. At 0 the pixel `to` adds nothing, so paintStretched need not prepare its row.
    std::uint32_t part;
};

// Works in 256ths of a source pixel, in 64 bits because the product can outgrow an int. With 2
// pixels drawn 4 long, the positions are -64, 64, 192 and 320: the first pixel alone, then a
// quarter and three quarters of the way to the second, then the second alone.
Sample sampleAt(int at, int drawn, int own) {
    const std::int64_t position = (std::int64_t{2 * at + 1} * own * 256) / (std::int64_t{2} * drawn) - 128;
    if (position <= 0) return {0, 0, 0};
    const int from = static_cast<int>(position >> 8);
    // Past the centre of the last pixel there is no next one to mix with, so `to` must not go
    // beyond it.
    if (from >= own - 1) return {own - 1, own - 1, 0};
    return {from, from + 1, static_cast<std::uint32_t>(position & 255)};
}

// Between two pixels, `part` 256ths of the way to the second; a solid colour stays exactly itself.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t part) {
    // Two channels are mixed in one multiplication, each with 8 spare bits above it. The largest
    // sum, 255 * 256 + 128 = 65408, stays below 65536, so nothing carries into the neighbouring
    // channel.
    constexpr std::uint32_t kEvenChannels = 0x00FF00FF;
    constexpr std::uint32_t kHalves = 0x00800080;
    const std::uint32_t rest = 256 - part;
    const std::uint32_t even =
        ((first & kEvenChannels) * rest + (second & kEvenChannels) * part + kHalves) >> 8;
    const std::uint32_t odd =
        ((first >> 8 & kEvenChannels) * rest + (second >> 8 & kEvenChannels) * part + kHalves) >> 8;
    // The masks remove the fraction bits that the shift moved down from the upper channel of each
    // pair.
    return (even & kEvenChannels) | (odd & kEvenChannels) << 8;
}

}  // namespace

Rect areaOf(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

// Rectangles that lie apart give a negative width or height, not an empty rectangle at zero: spans
// 0 to 10 and 15 to 20 give -5. Callers test for `<= 0`.
Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

// A negative `by` grows the rectangle, as strokeLine uses it.
Rect inset(const Rect& area, double by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

void fillShape(Bitmap& target, const Rect& area, double cornerRadius, const Fill& fill) {
    // The radius is at most half the shorter side, so that the corners do not overlap, and the
    // outer max turns a negative one, which fillOutlined can pass, into square corners.
    const double radius = std::max(std::min({cornerRadius, area.width / 2, area.height / 2}), 0.0);
    const Rect core = inset(area, radius);
    const double left = core.x, top = core.y, right = core.right(), bottom = core.bottom();
    paintShape(target, area, fill, [=](Point at) {
        const double across = std::max(left - at.x, at.x - right);
        const double down = std::max(top - at.y, at.y - bottom);
        // Beyond a corner of `core` the distance is measured from that corner, which rounds it. In
        // a 20 by 20 area with radius 5, the point (2, 1) is 3 across and 4 down from (5, 5), so 5
        // - 5 = 0: on the edge.
        return (across > 0 && down > 0 ? std::hypot(across, down) : std::max(across, down)) - radius;
    });
}

// The fill lies on top of the outline's colour, which therefore shows through a translucent fill.
// Taking the outline's width off the radius too keeps both corners round the same centre, and the
// outline even.
void fillOutlined(Bitmap& target, const Rect& area, double cornerRadius, const Fill& fill) {
    fillShape(target, area, cornerRadius, Fill::flat(palette::kOutline));
    fillShape(target, inset(area, kOutlineWidth), cornerRadius - kOutlineWidth, fill);
}

void strokeLine(Bitmap& target, Point from, Point to, double width, std::uint32_t color) {
    const Point way = to - from;
    const Rect span{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(way.x), std::abs(way.y)};
    // The margin leaves room for half the width and the smoothing, and gives a level line a height
    // for paintShape to divide by.
    paintShape(target, inset(span, -width), Fill::flat(color), [&](Point at) {
        const Point offset = at - from;
        const double along = (offset.x * way.x + offset.y * way.y) / (way.x * way.x + way.y * way.y);
        // Clamping measures points beyond an end from that end, which makes the ends round.
        const Point gap = offset - way * std::clamp(along, 0.0, 1.0);
        return std::hypot(gap.x, gap.y) - width / 2;
    });
}

// Where `x` or `y` is negative, the loops start inside the picture: at -3 its first three columns
// are skipped.
void paintOver(Bitmap& target, const Bitmap& picture, int x, int y) {
    const int end = std::min(picture.width(), target.width() - x);
    for (int line = std::max(0, -y); line < std::min(picture.height(), target.height() - y); ++line) {
        const std::uint32_t* source = picture.row(line).data();
        std::uint32_t* out = target.row(y + line).data();
        for (int at = std::max(0, -x); at < end; ++at) out[x + at] = pixel::over(source[at], out[x + at]);
    }
}

// `clip` only hides: source positions are counted from `box`, so a clipped picture is not
// squeezed.
void paintStretched(Bitmap& target, const Bitmap& picture, const Rect& box, const Rect& clip) {
    const Rect shown = intersection(intersection(box, clip), areaOf(target.size()));
    if (shown.width <= 0 || shown.height <= 0 || picture.width() < 1 || picture.height() < 1) return;
    const int left = toInt32(box.x);
    const int top = toInt32(box.y);
    const int width = toInt32(box.width);
    const int height = toInt32(box.height);
    // Rounding both ends up gives each pixel to one side of a shared edge: of two clips that meet
    // at 2.5, one ends with pixel 2 and the other begins with 3.
    const int firstX = toInt32(std::ceil(shown.x));
    const int endX = toInt32(std::ceil(shown.right()));
    const int firstY = toInt32(std::ceil(shown.y));
    const int endY = toInt32(std::ceil(shown.bottom()));
    // At equal sizes every sample would have a part of 0, so the pixels are taken directly,
    // without mixing.
    if (picture.size() == Size{width, height}) {
        for (int y = firstY; y < endY; ++y) {
            const std::uint32_t* source = picture.row(y - top).data();
            std::uint32_t* out = target.row(y).data();
            for (int x = firstX; x < endX; ++x) out[x] = pixel::over(source[x - left], out[x]);
        }
        return;
    }
    std::vector<Sample> columns;
    columns.reserve(static_cast<std::size_t>(endX - firstX));
    for (int x = firstX; x < endX; ++x) columns.push_back(sampleAt(x - left, width, picture.width()));
    // The two source rows that the present target row falls between, each already stretched across: as
    // the picture is stretched, neighbouring target rows share them.
    std::vector<std::uint32_t> upper(columns.size());
    std::vector<std::uint32_t> lower(columns.size());
    // No source row is -1, so the first rows needed are always stretched.
    int upperRow = -1;
    int lowerRow = -1;
    const auto stretchRow = [&](int row, std::vector<std::uint32_t>& into) {
        const std::span<const std::uint32_t> source = picture.row(row);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Sample& column = columns[i];
            into[i] = mix(source[static_cast<std::size_t>(column.from)],
                          source[static_cast<std::size_t>(column.to)], column.part);
        }
    };
    for (int y = firstY; y < endY; ++y) {
        const Sample row = sampleAt(y - top, height, picture.height());
        if (row.from != upperRow) {
            // Moving down one source row makes the old lower row the new upper one. The row
            // numbers are swapped with the buffers, since they tell what each buffer holds.
            if (row.from == lowerRow) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                stretchRow(row.from, upper);
                upperRow = row.from;
            }
        }
        if (row.part > 0 && row.to != lowerRow) {
            stretchRow(row.to, lower);
            lowerRow = row.to;
        }
        std::uint32_t* out = target.row(y).data() + firstX;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::uint32_t ink = row.part > 0 ? mix(upper[i], lower[i], row.part) : upper[i];
            out[i] = pixel::over(ink, out[i]);
        }
    }
}

void fillTiled(Bitmap& target, const Rect& area, const Bitmap& picture, Point origin, bool across,
               bool down) {
    const int width = picture.width();
    const int height = picture.height();
    if (width < 1 || height < 1) return;
    Rect shown = intersection(area, areaOf(target.size()));
    // Where the picture is not repeated, it covers only its own place.
    if (!across) shown = intersection(shown, {origin.x, shown.y, 1.0 * width, shown.height});
    if (!down) shown = intersection(shown, {shown.x, origin.y, shown.width, 1.0 * height});
    if (shown.width <= 0 || shown.height <= 0) return;
    const int left = toInt32(std::ceil(shown.x));
    const int right = toInt32(std::ceil(shown.right()));
    const int firstX = toInt32(origin.x);
    const int firstY = toInt32(origin.y);
    // The remainder of a negative number is negative in C++: for -1 and a period of 8 it is -1,
    // and adding 8 gives 7, the last column of the copy before `origin`.
    const auto wrap = [](int at, int period) { return (at % period + period) % period; };
    // Each column's place in the picture, found once for all the rows.
    std::vector<int> columns;
    columns.reserve(static_cast<std::size_t>(std::max(right - left, 0)));
    for (int x = left; x < right; ++x) columns.push_back(wrap(x - firstX, width));
    for (int y = toInt32(std::ceil(shown.y)); y < shown.bottom(); ++y) {
        const std::uint32_t* source = picture.row(wrap(y - firstY, height)).data();
        std::uint32_t* out = target.row(y).data() + left;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = pixel::over(source[columns[i]], out[i]);
    }
}

void paintScrollBar(Bitmap& target, double offset, double shown, double total) {
    // Nothing to scroll, and the division by `total - shown` below needs a difference above zero.
    if (total <= shown) return;
    const Rect track = inset(areaOf(target.size()), 2);
    const double length = std::max(track.height * shown / total, kShortestScrollBar);
    // The bar travels over what its length leaves free, so even one held at the shortest length
    // ends at the track's end. With a track of 100 from 2, 100 shown of 400 and an offset of 150,
    // the length is 25 and the top 2 + 75 * 150 / 300 = 39.5.
    const double top = track.y + (track.height - length) * offset / (total - shown);
    fillShape(target, {track.right() - kScrollBarWidth, top, kScrollBarWidth, length}, kScrollBarWidth,
              kScrollBar);
}

}  // namespace brakkon
