/*
 * Collects the pieces and palette colours of all manifests in two maps while it is constructed,
 * and fails at the element that defines a name a second time. Only direct children of a manifest
 * are looked at. Pieces stay where they are, and the map points to them.
 */
#include "pack/Library.h"

#include <algorithm>

#include <fmt/core.h>

#include "pack/Svg.h"

namespace brakkon::pack {
namespace {

constexpr std::string_view kKeywords[] = {"assets",  "palette", "piece", "call",  "content", "let",
                                          "for",     "sprite",  "label", "frame", "frames",  "terrain",
                                          "picture", "sound",   "track", "tone"};

}  // namespace

Library::Library(std::span<const Element> manifests) {
    for (const Element& manifest : manifests) {
        for (const Element& element : manifest.children) {
            if (element.tag == "piece") addPiece(element);
            if (element.tag == "palette") addColours(element);
        }
    }
}

const Element* Library::findPiece(std::string_view id) const {
    const auto found = pieces_.find(id);
    return found == pieces_.end() ? nullptr : found->second;
}

void Library::addPiece(const Element& piece) {
    const std::string& id = piece.require("id");
    if (isSvgTag(id) || std::ranges::count(kKeywords, id))
        piece.fail(fmt::format("<{}> is a built-in element", id));
    // emplace() leaves an earlier entry alone and returns it, so the message can say where it is.
    if (const auto [other, added] = pieces_.emplace(id, &piece); !added) {
        piece.fail(fmt::format("piece '{}' is already defined at {}", id, other->second->where.text()));
    }
}

void Library::addColours(const Element& colours) {
    for (const auto& colour : colours.attributes) {
        // A colour can refer only to those entered before it. The resolved text is stored:
        // accent="#f00" and then edge="accent" gives "#ff0000ff" for both.
        const std::string paint = colours.blame([&] { return Paint::parse(colour.second, palette_).text(); });
        if (!palette_.emplace(colour.first, paint).second) {
            colours.fail(fmt::format("the palette already has '{}'", colour.first));
        }
    }
}

}  // namespace brakkon::pack
