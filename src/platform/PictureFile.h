// What a PNG or JPEG file says of itself, read from its structure alone, before a decoder sees it.
//
// The decoders trust a file too far: one that is cut off is read on past its end as if it went on (a PNG
// cut inside a chunk never ends), the pixels that a header claims are taken before the data that must
// fill them is looked at, and data far beyond what they need is inflated to its end. So a file is walked
// whole first, which costs no memory and one pass over it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace brakkon {

struct PictureFile {
    enum class Kind { Png, Jpeg };

    // Nothing for a file that is neither, that ends before its last chunk or marker does, whose size is
    // beyond what the game draws, whose data is too short to fill that size or longer than any encoder
    // needs for it, or that is coded in a way that the game's pictures never are.
    static std::optional<PictureFile> read(ByteView file);

    Kind kind;
    Size size;
};

// A pass over a PNG's pixels: one over all of them, or each of the seven of an interlaced one, which take
// every so many pixels across and down from a start. A pass of a small picture can be empty.
struct PngPass {
    std::uint64_t columns;
    std::uint64_t rows;
    // The first of the picture's rows that it takes, and every how many after it.
    std::uint64_t top;
    std::uint64_t down;

    bool isEmpty() const { return columns == 0 || rows == 0; }
    bool takes(std::uint64_t row) const { return !isEmpty() && row >= top && (row - top) % down == 0; }
};
std::vector<PngPass> pngPasses(std::uint64_t width, std::uint64_t height, bool isInterlaced);

}  // namespace brakkon
