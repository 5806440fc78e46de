/*
 * Turns a manifest element into SVG text plus a framing, from which the picture can be rendered
 * later. The element's location is kept as well, so that a fault found only at rendering still
 * names its place in the manifest.
 */
#include "pack/Drawing.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "pack/Files.h"
#include "pack/Svg.h"

namespace brakkon::pack {
namespace {

std::vector<int> wholePixels(const Element& element, std::string_view name, std::size_t count) {
    std::vector<int> pixels;
    for (const double number : element.numbers(name, count)) {
        // Clamped before rounding, so that even a huge number fits into an int.
        pixels.push_back(static_cast<int>(std::lround(std::clamp(number, -1e6, 1e6))));
    }
    return pixels;
}

}  // namespace

Framing Framing::refinedBy(const Element& element) const {
    Framing framing = *this;
    // `size` puts the corner at (0, 0). `box` is read after it and wins when both are given; what
    // is absent stays inherited.
    if (const auto size = wholePixels(element, "size", 2); !size.empty())
        framing.box = {0, 0, size[0], size[1]};
    if (const auto edges = wholePixels(element, "box", 4); !edges.empty()) {
        framing.box = {edges[0], edges[1], edges[2], edges[3]};
    }
    if (const auto origin = wholePixels(element, "origin", 2); !origin.empty()) {
        framing.originX = origin[0];
        framing.originY = origin[1];
    }
    return framing;
}

Drawing::Drawing(const Element& element, const Framing& framing, const Palette& palette)
    : svg_(toSvg(element, palette)), framing_(framing), where_(element.where) {}

Picture Drawing::render() const {
    try {
        return Picture::render(svg_, framing_.box);
    } catch (const ValueError& error) {
        throw ManifestError(where_, error.what());
    }
}

std::string Drawing::fingerprint() const {
    // A missing box is written as four zeros.
    const Box box = framing_.box.value_or(Box{0, 0, 0, 0});
    return fmt::format("{} {} {} {} {} {} {};", digest(svg_), box.x, box.y, box.width, box.height,
                       framing_.originX, framing_.originY);
}

}  // namespace brakkon::pack
