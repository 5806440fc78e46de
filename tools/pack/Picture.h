// A rendered drawing: premultiplied ARGB pixels and the place of their top-left corner in the drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _cairo_surface;

namespace brakkon::pack {

struct Box {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

using Surface = std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)>;

class Picture {
public:
    explicit Picture(const Box& box);

    // Renders the inside of an SVG document. Without a box the picture is trimmed to what was drawn.
    static Picture render(const std::string& svg, const std::optional<Box>& box);

    const Box& box() const { return box_; }
    bool looksLike(const Picture& other) const {
        return box_.width == other.box_.width && pixels_ == other.pixels_;
    }

    // Makes whatever is at least half covered fully opaque and clears the rest, but for a soft fringe of one
    // pixel.
    void solidify();

    // A Cairo surface over the picture's own pixels.
    Surface surface();
    std::string png();

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * box_.width + x); }
    std::uint32_t alphaAt(int x, int y) const;
    Picture trimmed() const;

    Box box_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace brakkon::pack
