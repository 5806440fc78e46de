/*
 * Reads the format code of a texture block and works out where each mip level lies in it. Offsets
 * come from the format and the size alone, so a caller must compare the last level's end with the
 * block's length before reading.
 */
#include "platform/TextureBlock.h"

#include <algorithm>
#include <stdexcept>

namespace brakkon::texture_block {
namespace {

constexpr BlockFormat kFormatOfCode[] = {BlockFormat::Bgra, BlockFormat::Bgra, BlockFormat::Dxt1,
                                         BlockFormat::Dxt1, BlockFormat::Dxt5, BlockFormat::Dxt5};

std::size_t levelLength(BlockFormat format, Size size) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    if (format == BlockFormat::Bgra) return width * height * 4;
    // Partial tiles count as whole: 5x5 pixels take 2 * 2 tiles, 32 bytes in DXT1.
    const std::size_t tiles = ((width + 3) / 4) * ((height + 3) / 4);
    return tiles * (format == BlockFormat::Dxt1 ? 8 : 16);
}

}  // namespace

BlockFormat format(ByteView block) {
    if (block.size() <= kFormatOffset || block[kFormatOffset] >= std::size(kFormatOfCode)) {
        throw std::runtime_error("a texture block has no known format code");
    }
    return kFormatOfCode[block[kFormatOffset]];
}

std::vector<Level> levels(BlockFormat format, Size size) {
    std::vector<Level> all{{size, kLevelsOffset, levelLength(format, size)}};
    // A 4x2 BGRA texture gives 32 bytes at 7, 8 at 39 and 4 at 47.
    while (size.width > 1 || size.height > 1) {
        size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
        all.push_back({size, all.back().offset + all.back().length, levelLength(format, size)});
    }
    return all;
}

}  // namespace brakkon::texture_block
