// The four corners of a textured draw, and how its texels fall on the window's pixels.
#pragma once

#include <array>

#include "base/Geometry.h"

namespace brakkon {

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    float alpha = 1;
};

// Bottom-left, top-left, top-right, bottom-right. v = 0 is a texture's top row.
using Quad = std::array<Vertex, 4>;

// `zoom` is the window's pixels to one unit of the quad's coordinates, across and down.

// Whether every pixel shows exactly one texel, so that filtering changes nothing.
bool isTexelExact(const Quad& quad, Size texture, Point zoom);
// Whether the quad is certain to be drawn from the texture's largest level alone.
bool isFullSize(const Quad& quad, Size texture, Point zoom);

// Cuts a texel-exact quad down to the part that shows these texels. False when none is left.
bool cropToTexels(Quad& quad, Size texture, const Rect& texels);

}  // namespace brakkon
