// A picture in memory: 32-bit pixels 0xAARRGGBB, their colours premultiplied by their alpha, top row first.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace brakkon {

class Bitmap {
public:
    Bitmap() = default;
    // Fully transparent.
    explicit Bitmap(Size size);

    // As many pixels as the largest texture holds. A picture from outside the game (a portrait, a page's
    // picture) is drawn no larger than that, and a file of a few hundred kilobytes may claim a thousand times
    // more: decoding it would take hundreds of megabytes.
    static constexpr std::int64_t kMostOutsidePixels = std::int64_t{2048} * 2048;

    // Reads a PNG, a JPEG or a GIF (its first picture) that is whole and whose data can fill the size it
    // claims, and no more (PictureFile), and that claims no more than `mostPixels`; anything else gives
    // nothing, and takes no pixel memory. A stop that is requested while it is read gives nothing too, before
    // the next row.
    static std::optional<Bitmap> decode(ByteView file,
                                        std::int64_t mostPixels = std::numeric_limits<std::int64_t>::max(),
                                        const std::stop_token& stop = {});
    Bytes encodePng() const;

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    std::span<std::uint32_t> row(int y) {
        return {pixels_.data() + y * width(), pixels_.data() + (y + 1) * width()};
    }
    std::span<const std::uint32_t> row(int y) const {
        return {pixels_.data() + y * width(), pixels_.data() + (y + 1) * width()};
    }
    // 0 outside the picture.
    std::uint32_t pixel(int x, int y) const {
        return x >= 0 && x < width() && y >= 0 && y < height() ? row(y)[static_cast<std::size_t>(x)] : 0;
    }

    // The smallest rectangle that holds every pixel that is not fully transparent.
    Rect inkBounds() const;

    // The part that starts at (x, y); transparent where it reaches beyond this picture.
    Bitmap cropped(int x, int y, Size size) const;
    // With smoothing, also when it shrinks a lot.
    Bitmap scaled(Size size) const;

private:
    Size size_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace brakkon
