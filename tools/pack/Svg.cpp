/*
 * Turns a drawing's tree of elements into the inside of an SVG document. A writer made for one
 * call walks the tree and appends to the body, while the gradients it meets are collected apart as
 * definitions. Placement attributes of groups are merged into one transform, and paints are
 * resolved through the palette. The ids count from zero for each drawing, so the same drawing and
 * palette give the same text, but ids are unique only within one result.
 */
#include "pack/Svg.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "pack/Value.h"

namespace brakkon::pack {
namespace {

// "clip" is no SVG tag: writeAll turns it into a clipPath and a group.
constexpr std::string_view kTags[] = {"g",
                                      "path",
                                      "rect",
                                      "circle",
                                      "ellipse",
                                      "line",
                                      "polygon",
                                      "polyline",
                                      "text",
                                      "tspan",
                                      "clip",
                                      "defs",
                                      "use",
                                      "svg",
                                      "clipPath",
                                      "mask",
                                      "pattern",
                                      "filter",
                                      "textPath",
                                      "linearGradient",
                                      "radialGradient",
                                      "stop",
                                      "feGaussianBlur",
                                      "feColorMatrix"};
// These are merged into a transform on a <g> only. Elsewhere they are written as they stand, since
// "x" and "y" of a <rect> are SVG's own.
constexpr std::string_view kTransforms[] = {"x", "y", "rotate", "scale", "flip", "transform"};
constexpr std::string_view kPaints[] = {"fill", "stroke", "stop-color", "flood-color"};

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == '&' || character == '<' || character == '>' || character == '"') {
            // Numeric references need no table of names: '<' becomes "&#60;". Going character by
            // character keeps the added '&' from being escaped again.
            result += fmt::format("&#{};", int{character});
        } else {
            result += character;
        }
    }
    return result;
}

std::string transformOf(const Element& group) {
    // SVG applies such a list from right to left: the element's own transform first, then flip,
    // scale and rotate, and the move last. So a group turns and mirrors about its own origin, and
    // its x and y are not scaled. With x=5 and rotate=90 the text starts "translate(5 0)
    // rotate(90)".
    std::string transform = fmt::format("translate({} {})", group.number("x", 0), group.number("y", 0));
    for (const char* step : {"rotate", "scale"}) {
        if (!group.numbers(step).empty()) transform += fmt::format(" {}({})", step, group.value(step));
    }
    if (Value(group.value("flip")).isTrue()) transform += " scale(-1 1)";
    return transform + ' ' + group.value("transform");
}

std::string gradientDefinition(const Paint& paint, std::size_t id) {
    // Whatever is not radial becomes linear. SVG runs a linear gradient from left to right by
    // default; "grad" sets the end point so that it runs from top to bottom.
    const char* tag = paint.gradient == "radial" ? "radialGradient" : "linearGradient";
    std::string svg =
        fmt::format(R"(<{} id="paint-{}"{}>)", tag, id, paint.gradient == "grad" ? R"( x2="0" y2="1")" : "");
    for (std::size_t i = 0; i < paint.stops.size(); ++i) {
        // Spreads the stops evenly in whole percent: 3 stops lie at 0, 50 and 100, and 4 at 0, 33,
        // 66 and 100. There must be at least two, since the divisor is their number less one.
        svg += fmt::format(R"(<stop offset="{}%" stop-color="{}"/>)", 100 * i / (paint.stops.size() - 1),
                           paint.stops[i].text());
    }
    return svg + fmt::format("</{}>", tag);
}

class SvgWriter {
public:
    explicit SvgWriter(const Palette& palette) : palette_(palette) {}

    std::string run(const Element& drawing) {
        // The drawing's own placement and opacity go on a group around everything, whatever its
        // tag is.
        body_ = fmt::format(R"(<g transform="{}" opacity="{}">)", escaped(transformOf(drawing)),
                            drawing.number("opacity", 1));
        writeAll(drawing.children);
        // The definitions are complete only after the walk, so they are joined here, though they
        // stand first in the text.
        return "<defs>" + definitions_ + "</defs>" + body_ + "</g>";
    }

private:
    void writeAll(std::span<const Element> elements) {
        for (const Element& element : elements) {
            // An empty tag marks a piece of plain text.
            if (element.tag.empty()) {
                body_ += escaped(element.text);
            } else if (element.tag == "clip") {
                writeClip(element);
            } else {
                writeElement(element);
            }
        }
    }

    void writeElement(const Element& element) {
        // This check also ensures that the tag, which is written unescaped, is one of kTags.
        if (!isSvgTag(element.tag)) element.fail(fmt::format("<{}> is neither SVG nor a piece", element.tag));
        body_ += '<' + element.tag;
        bool isPlaced = false;
        for (const auto& attribute : element.attributes) {
            if (element.tag == "g" && contains(kTransforms, attribute.first)) {
                isPlaced = true;
            } else if (contains(kPaints, attribute.first)) {
                writeAttribute(attribute.first, element.blame([&] { return paintOf(attribute.second); }));
            } else {
                writeAttribute(attribute.first, attribute.second);
            }
        }
        // An element may carry a single transform attribute, so the placement is written once,
        // after the loop has seen all the others.
        if (isPlaced) writeAttribute("transform", transformOf(element));
        body_ += '>';
        writeAll(element.children);
        body_ += "</" + element.tag + '>';
    }

    void writeAttribute(std::string_view name, std::string_view value) {
        body_ += fmt::format(R"( {}="{}")", name, escaped(value));
    }

    // The first child is the shape that cuts the others.
    void writeClip(const Element& clip) {
        // SVG allows no <g> inside a clipPath.
        if (clip.children.empty() || clip.children.front().tag == "g")
            clip.fail("<clip> starts with a plain shape");
        // The id is kept in a local, because clips nested in the contents advance the counter.
        const int id = clipCount_++;
        body_ += fmt::format(R"(<clipPath id="clip-{}">)", id);
        writeElement(clip.children.front());
        // The raw string needs the delimiter "svg", because its text contains a bracket followed
        // by a quote, which would end a plain one.
        body_ += fmt::format(R"svg(</clipPath><g clip-path="url(#clip-{})">)svg", id);
        writeAll(std::span(clip.children).subspan(1));
        body_ += "</g>";
    }

    std::string paintOf(const std::string& value) {
        if (value == "none" || value.starts_with("url(")) return value;
        const Paint paint = Paint::parse(value, palette_);
        if (paint.gradient.empty()) return paint.text();
        // The size is read before the insertion, so new gradients are numbered 0, 1, 2. One met
        // before keeps its number and is not defined again.
        const auto [entry, added] = gradientIds_.emplace(paint.text(), gradientIds_.size());
        if (added) definitions_ += gradientDefinition(paint, entry->second);
        return fmt::format("url(#paint-{})", entry->second);
    }

    const Palette& palette_;
    std::map<std::string, std::size_t> gradientIds_;
    int clipCount_ = 0;
    std::string definitions_;
    std::string body_;
};

}  // namespace

bool isSvgTag(std::string_view tag) {
    return contains(kTags, tag);
}

bool isPlacement(std::string_view attribute) {
    // Opacity counts as placement but is not in kTransforms, because on a <g> it stays an
    // attribute of its own.
    return contains(kTransforms, attribute) || attribute == "opacity";
}

std::string toSvg(const Element& drawing, const Palette& palette) {
    return SvgWriter(palette).run(drawing);
}

}  // namespace brakkon::pack
