// Painting shapes into bitmaps, for the look of the platform's views.
#pragma once

#include <cstdint>

#include "base/Geometry.h"
#include "platform/Bitmap.h"

namespace brakkon {

// Colours 0xRRGGBB from top to bottom, at an opacity from 0 to 255.
struct Fill {
    static constexpr Fill flat(std::uint32_t color, std::uint32_t opacity = 255) {
        return {color, color, opacity};
    }

    std::uint32_t top = 0;
    std::uint32_t bottom = 0;
    std::uint32_t opacity = 255;
};

namespace palette {
constexpr std::uint32_t kOutline = 0x1B2140;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kTitle = 0xFFD95A;
constexpr Fill kGold{0xFFD84D, 0xFF9A1F};
constexpr Fill kBlue{0x5CC8FF, 0x2378E0};
constexpr Fill kPanel{0x3B4780, 0x232B55};
constexpr Fill kWell = Fill::flat(0x1C2246);
}  // namespace palette

Rect areaOf(Size size);
// Without a positive width and height when the two do not meet.
Rect intersection(const Rect& a, const Rect& b);
Rect inset(const Rect& area, double by);

void fillShape(Bitmap& target, const Rect& area, double cornerRadius, const Fill& fill);
// The same shape inside the dark outline that everything in the game wears.
void fillOutlined(Bitmap& target, const Rect& area, double cornerRadius, const Fill& fill);
void strokeLine(Bitmap& target, Point from, Point to, double width, std::uint32_t color);
void paintOver(Bitmap& target, const Bitmap& picture, int x, int y);
// The picture stretched over `box` (whole pixels, at least its own size each way), painted only where the
// box meets `clip`: only the pixels in view are worked out, however large the box.
void paintStretched(Bitmap& target, const Bitmap& picture, const Rect& box, const Rect& clip);
// The picture laid side by side from `origin`, across or down or both, or once, over `area`: one pass over
// the pixels of the area that lie in the target, each taken from its place in the picture, however small the
// picture is.
void fillTiled(Bitmap& target, const Rect& area, const Bitmap& picture, Point origin, bool across, bool down);
// A thin bar along the right edge that shows which part of a longer content is in view.
void paintScrollBar(Bitmap& target, double offset, double shown, double total);

}  // namespace brakkon
