/*
 * Keeps the terrain as square tiles, each with its pixels and a texture made from them. init()
 * loads the picture, and setImage() gives the map its size and cuts the tiles, leaving a null
 * where there is no solid ground. drawExplosion() changes the pixels and then the texture, so that
 * the ground queries, which read the pixels, agree with what render() draws. Callers use map
 * pixels throughout; tileAt() answers null both for an empty tile and for a place off the map.
 */
#include "battle/map/GeoLayer.h"

#include <algorithm>
#include <limits>

#include "base/DualPoint.h"
#include "base/Numbers.h"
#include "battle/map/Ellipse.h"
#include "data/MapList.h"
#include "engine/URLs.h"
#include "engine/VexelView.h"
#include "platform/Gpu.h"
#include "platform/Pixel.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

constexpr int kTile = GeoLayer::TILE_SIZE;
// The most that the protocol can carry.
constexpr int kLongestSemiAxis = std::numeric_limits<std::int16_t>::max();

// One row of a crater, in map pixels, both ends included.
struct Span {
    // 64 bits, so that a centre near the limits of int can take a crater's reach without
    // overflowing.
    std::int64_t y;
    std::int64_t left;
    std::int64_t right;
};

bool isSolid(std::uint32_t value) {
    // Only full opacity is ground: a soft edge pixel is drawn, but nothing stands on it.
    return pixel::alpha(value) == 0xFF;
}

bool holdsGround(const Bitmap& tile) {
    for (int y = 0; y < tile.height(); ++y) {
        if (std::ranges::any_of(tile.row(y), isSolid)) return true;
    }
    return false;
}

// Hands `edit` the pixels that the spans cover of a tile whose top left corner is (left, top).
template <class Edit>
void editUnder(const std::vector<Span>& spans, Bitmap& tile, int left, int top, Edit edit) {
    for (const Span& span : spans) {
        const std::int64_t y = span.y - top;
        const std::int64_t first = std::max<std::int64_t>(span.left - left, 0);
        // One past the last pixel, for the span includes its right end: 10 to 14 gives first 10
        // and end 15, five pixels.
        const std::int64_t end = std::min<std::int64_t>(span.right - left + 1, kTile);
        if (y < 0 || y >= kTile || first >= end) continue;
        edit(tile.row(static_cast<int>(y))
                 .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
    }
}

// Colours the ground that is left, as strongly as it is opaque.
auto tint(std::int32_t argb) {
    return [color = static_cast<std::uint32_t>(argb)](std::span<std::uint32_t> pixels) {
        for (std::uint32_t& ground : pixels) {
            if (ground == 0) continue;
            // A colour of alpha 128 keeps 128 on solid ground, but gets 50 on a soft pixel of
            // alpha 100.
            const std::uint32_t rim = pixel::of(color, pixel::alpha(color) * pixel::alpha(ground) / 255);
            const std::uint32_t painted = pixel::over(rim, ground);
            // Paint must not turn a soft edge into ground that the server does not have.
            ground = isSolid(painted) && !isSolid(ground) ? pixel::scaled(painted, 254) : painted;
        }
    };
}

}  // namespace

GeoLayer::GeoLayer(MapView& map, const MapData& md) : map_(map), md_(md) {}

void GeoLayer::init() {
    const auto onLoaded = [this](const std::optional<Bytes>& file) {
        const std::optional<Bitmap> image = file ? Bitmap::decode(*file) : std::nullopt;
        if (!image) return failed.emit();
        setImage(*image);
        // Comes after setImage(), so listeners already find the map's size and its tiles.
        complete.emit();
    };
    platform().loadFile(URLs::SDCARD() + md_.geo, {this, onLoaded});
}

void GeoLayer::setImage(const Bitmap& image) {
    map_.mapWidth = image.width();
    map_.mapHeight = image.height();
    // The extra one takes the remainder. A picture of two and a half tiles gets 3 columns; one of
    // exactly two also gets 3, the last wholly beyond the picture.
    tileWidth_ = image.width() / kTile + 1;
    tileHeight_ = image.height() / kTile + 1;

    tiles_.clear();
    for (int row = 0; row < tileHeight_; ++row) {
        for (int column = 0; column < tileWidth_; ++column) {
            Bitmap pixels = image.cropped(column * kTile, row * kTile, {kTile, kTile});
            // Added before the test for ground, because tileAt() finds a tile by its place in the
            // row-by-row order; a skipped entry would shift all that follow.
            auto& tile = tiles_.emplace_back();
            if (!holdsGround(pixels)) continue;
            tile = std::make_unique<Tile>(Tile{std::move(pixels)});
            tile->texture.setImage(tile->pixels);
        }
    }
}

GeoLayer::Tile* GeoLayer::tileAt(int column, int row) const {
    if (column < 0 || column >= tileWidth_ || row < 0 || row >= tileHeight_) return nullptr;
    return tiles_[static_cast<std::size_t>(row * tileWidth_ + column)].get();
}

template <class Visit>
void GeoLayer::forEachTile(Rect area, Visit visit) const {
    // The right and bottom ends are included, and held to the last tile. Without tiles the last
    // index is -1, and nothing is visited.
    const int lastColumn = std::min(toInt32(area.right() / kTile), tileWidth_ - 1);
    const int lastRow = std::min(toInt32(area.bottom() / kTile), tileHeight_ - 1);
    for (int row = std::max(toInt32(area.y / kTile), 0); row <= lastRow; ++row) {
        for (int column = std::max(toInt32(area.x / kTile), 0); column <= lastColumn; ++column) {
            if (Tile* tile = tileAt(column, row)) visit(*tile, column * kTile, row * kTile);
        }
    }
}

void GeoLayer::drawExplosion(int x, int y, int a, int b) {
    // A negative axis becomes 0. With both at 0 the crater is a single pixel.
    a = std::clamp(a, 0, kLongestSemiAxis);
    b = std::clamp(b, 0, kLongestSemiAxis);

    std::vector<Span> spans;
    forEachEllipseRow(a, b, [&](std::int64_t dy, std::int64_t reach) {
        // The row just above the map still casts its rim into it.
        if (y + dy >= -1 && y + dy < map_.mapHeight) spans.push_back({y + dy, x - reach, x + reach});
    });

    forEachTile({1.0 * x - a, 1.0 * y - b, 2.0 * a, 2.0 * b}, [&](Tile& tile, int left, int top) {
        // The hole becomes 0, which tint() skips, so the rims colour only ground that is left
        // around it.
        editUnder(spans, tile.pixels, left, top, [](auto pixels) { std::ranges::fill(pixels, 0); });
        // The rims are the same ellipse, one pixel lower and one to the left or the right.
        editUnder(spans, tile.pixels, left + 1, top - 1, tint(md_.color1));
        // Where the two rims overlap, under the crater, this colour lies over the first.
        editUnder(spans, tile.pixels, left - 1, top - 1, tint(md_.color2));
        // The texture does not follow the pixels by itself; without this the old ground would stay
        // on the screen.
        platform().gpu().updateTexture(*tile.texture.tex, tile.pixels);
    });
}

int GeoLayer::getTopPoint(int x, int y) const {
    // Division rounds toward zero, so a small negative x would otherwise land in column 0 with a
    // negative pixel index.
    if (x < 0) return kNoGround;
    // The search starts at the top of the tile that holds y, so the ground found may lie above y.
    for (int row = std::max(y / kTile, 0); row < tileHeight_; ++row) {
        const Tile* tile = tileAt(x / kTile, row);
        if (!tile) continue;
        for (int line = 0; line < kTile; ++line) {
            if (isSolid(tile->pixels.pixel(x % kTile, line))) return row * kTile + line;
        }
    }
    return kNoGround;
}

int GeoLayer::GetPointAngleFromGeo(Point p, int cols, int rows) const {
    // The highest ground on one side of p and, of equal heights, the outermost.
    const auto groundOn = [&](int side) -> std::optional<Point> {
        // With 3 rows this looks from 3 above p to 2 below it.
        for (int dy = -rows; dy < rows; ++dy) {
            for (int dx = cols; dx >= 0; --dx) {
                const Point at{p.x + side * dx, p.y + dy};
                if (HitTestWithGeo(toInt32(at.x), toInt32(at.y))) return at;
            }
        }
        return std::nullopt;
    };
    const DualPoint ground(groundOn(-1), groundOn(1), false);
    return ground.isSetted() ? toInt32(ground.angle()) : 0;
}

std::uint32_t GeoLayer::getPixel32(int x, int y) const {
    // The signs are tested before the division, for the same reason as in getTopPoint(). Off the
    // map the pixel is 0, which is no ground.
    const Tile* tile = x < 0 || y < 0 ? nullptr : tileAt(x / kTile, y / kTile);
    return tile ? tile->pixels.pixel(x % kTile, y % kTile) : 0;
}

void GeoLayer::render(VexelView& view) const {
    // In map pixels: at a scale of 2, a view 800 wide covers 400 of them.
    const Rect visible{1.0 * map_.scrollPointX, 1.0 * map_.scrollPointY, view._width / map_.scale,
                       view._height / map_.scale};
    forEachTile(visible, [&](const Tile& tile, int left, int top) {
        // Neighbours compute their shared corners alike, so no seam opens at any zoom.
        const auto corner = [&](float u, float v) {
            const Point at = map_.toScreen({left + u * kTile, top + v * kTile});
            return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v};
        };
        view.draw(tile.texture, Quad{corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
    });
}

void GeoLayer::onDispose() {
    tiles_.clear();
    // With no columns or rows, tileAt() turns down every place, and a late query finds no ground
    // instead of reading the emptied list.
    tileWidth_ = tileHeight_ = 0;
    Object::onDispose();
}

}  // namespace brakkon
