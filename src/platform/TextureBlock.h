// The compressed texture block of a sprite file:
//
//     bytes 0 to 5   a tag of the tool that wrote it; not read
//     byte 6         the format code: 0 or 1 premultiplied BGRA, 2 or 3 DXT1, 4 or 5 DXT5
//     from byte 7    every mip level from the texture's size down to 1x1, top row first, with no gaps
#pragma once

#include <cstddef>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace brakkon {

enum class BlockFormat { Bgra, Dxt1, Dxt5 };

namespace texture_block {

constexpr std::size_t kFormatOffset = 6;
constexpr std::size_t kLevelsOffset = 7;

struct Level {
    Size size;
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Throws std::runtime_error when the block has no known format code.
BlockFormat format(ByteView block);

// Where the levels of a texture of that size lie in its block. The last one ends the block.
std::vector<Level> levels(BlockFormat format, Size size);

}  // namespace texture_block
}  // namespace brakkon
