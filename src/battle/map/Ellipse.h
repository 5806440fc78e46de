// The pixels of a crater. The server carves the same ones, so the rasteriser is fixed to the pixel.
#pragma once

#include <functional>

namespace brakkon {

// Calls `onRow` once for each row, with its offset from the centre and the pixels that it reaches to either
// side of the middle column.
void forEachEllipseRow(int a, int b, const std::function<void(int dy, int reach)>& onRow);

}  // namespace brakkon
