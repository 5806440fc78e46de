/*
 * Draws SVG fragments with librsvg and cairo into a buffer of premultiplied ARGB pixels and writes
 * it as PNG. Picture::render() takes the given box or measures one, wraps the fragment in a
 * document whose view is that box, and lets cairo paint straight into pixels_. A measured picture
 * is then trimmed to what was painted. The box stays in the drawing's coordinates through all
 * this, so it still tells where the pixels belong.
 */
#include "pack/Picture.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "pack/Element.h"

namespace brakkon::pack {
namespace {

constexpr int kMaxSide = 8192;
constexpr std::uint32_t kOpaque = 255;
constexpr std::uint32_t kHalfCovered = 128;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error) {
    if (!error) return;
    // The message belongs to the error and must be copied before that is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw ValueError(message);
}

Document parse(const std::string& svg, const Box& view) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" overflow="visible" )"
        R"(font-family="NanumSquareRound" font-weight="bold" stroke-linejoin="round" stroke-linecap="round">{4}</svg>)",
        view.x, view.y, view.width, view.height, svg);
    GError* error = nullptr;
    Document document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    check(error);
    return document;
}

// A box that is sure to hold all that the drawing paints.
Box measure(const std::string& svg) {
    constexpr int kMargin = 3;
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(svg, {}).get(), nullptr, &viewport, &ink, nullptr, &error);
    check(error);
    const auto whole = [](double value) {
        // The limit keeps the cast within int. A side that large is refused by the constructor
        // afterwards.
        return static_cast<int>(std::clamp(std::round(value), -1e6, 1e6));
    };
    // Ink from x 10.4 with width 5.3 ends at 15.7; rounded and widened, the box spans 7 to 18, so
    // the margin outweighs the rounding.
    return {whole(ink.x) - kMargin, whole(ink.y) - kMargin, whole(ink.width) + 2 * kMargin,
            whole(ink.height) + 2 * kMargin};
}

// The premultiplied pixel's colour at another alpha.
std::uint32_t withAlpha(std::uint32_t pixel, std::uint32_t alpha) {
    std::uint32_t result = alpha << 24;
    // Channels are already multiplied by the old alpha, which must not be 0 here: 0x40201000 at
    // alpha 255 becomes 0xFF7F3F00.
    for (const int shift : {0, 8, 16}) result |= ((pixel >> shift & 0xFF) * alpha / (pixel >> 24)) << shift;
    return result;
}

}  // namespace

Picture::Picture(const Box& box) : box_(box) {
    if (std::min(box.width, box.height) < 1 || box.width > kMaxSide || box.height > 4 * kMaxSide - 1) {
        throw ValueError(fmt::format("cannot make a picture of {} by {} pixels", box.width, box.height));
    }
    // The index just past the last row is the number of pixels; new ones are 0, fully transparent.
    pixels_.resize(indexOf(0, box.height));
}

Picture Picture::render(const std::string& svg, const std::optional<Box>& box) {
    Picture picture(box ? *box : measure(svg));
    const Document document = parse(svg, picture.box_);
    const RsvgRectangle viewport{0, 0, 1.0 * picture.box_.width, 1.0 * picture.box_.height};
    GError* error = nullptr;
    cairo_t* cairo = cairo_create(picture.surface().get());
    rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    // Released before check(), which may throw.
    cairo_destroy(cairo);
    check(error);
    return box ? picture : picture.trimmed();
}

void Picture::solidify() {
    // Neighbours must be judged by their alpha from before any change.
    const Picture soft = *this;
    const auto isSolid = [&](int x, int y) { return soft.alphaAt(x, y) >= kHalfCovered; };
    for (int y = 0; y < box_.height; ++y) {
        for (int x = 0; x < box_.width; ++x) {
            const std::uint32_t alpha = soft.alphaAt(x, y);
            if (alpha == 0 || alpha == kOpaque) continue;
            const int solidSides =
                isSolid(x - 1, y) + isSolid(x + 1, y) + isSolid(x, y - 1) + isSolid(x, y + 1);
            std::uint32_t& pixel = pixels_[indexOf(x, y)];
            // Half covered or more turns opaque. Less than that is doubled beside a solid pixel,
            // to 254 at most, and otherwise cleared: 100 becomes 200 or 0.
            pixel = withAlpha(pixel, isSolid(x, y) ? kOpaque : solidSides > 0 ? 2 * alpha : 0);
        }
    }
}

// Shares pixels_ without a copy, so the surface must not outlive the picture.
Surface Picture::surface() {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                CAIRO_FORMAT_ARGB32, box_.width, box_.height, 4 * box_.width),
            cairo_surface_destroy};
}

std::string Picture::png() {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    const auto status = cairo_surface_write_to_png_stream(surface().get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw ValueError(cairo_status_to_string(status));
    return bytes;
}

std::uint32_t Picture::alphaAt(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < box_.width && y < box_.height;
    return inside ? pixels_[indexOf(x, y)] >> 24 : 0;
}

Picture Picture::trimmed() const {
    int left = box_.width, top = box_.height, right = -1, bottom = -1;
    for (int y = 0; y < box_.height; ++y) {
        for (int x = 0; x < box_.width; ++x) {
            if (pixels_[indexOf(x, y)] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return Picture(Box{});

    // The origin moves with the cut: a box at x -3 with ink in columns 3 to 12 becomes one at x 0
    // with width 10.
    Picture result({box_.x + left, box_.y + top, right - left + 1, bottom - top + 1});
    for (int y = top; y <= bottom; ++y) {
        std::copy_n(&pixels_[indexOf(left, y)], result.box_.width,
                    &result.pixels_[result.indexOf(0, y - top)]);
    }
    return result;
}

}  // namespace brakkon::pack
