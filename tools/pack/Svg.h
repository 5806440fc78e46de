// Turns the unfolded drawing of a manifest into standard SVG: palette names, inline gradients, placed groups
// and <clip> are ours, and the rest passes through.
#pragma once

#include <string>
#include <string_view>

#include "pack/Element.h"
#include "pack/Paint.h"

namespace brakkon::pack {

bool isSvgTag(std::string_view tag);

// Whether the attribute is one of those with which any group, frame or piece call can be placed.
bool isPlacement(std::string_view attribute);

// The inside of an SVG document that shows the children of `drawing`, placed as `drawing` says.
std::string toSvg(const Element& drawing, const Palette& palette);

}  // namespace brakkon::pack
