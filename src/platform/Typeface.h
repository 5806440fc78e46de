// One font file at one size: its measures, and its glyphs as coverage masks that are made once and kept.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Bytes.h"
#include "platform/Bitmap.h"

namespace brakkon {

// How much of each pixel a shape covers, from 0 to 255. It lies at (left, top) from the pen on the baseline.
struct Coverage {
    // The same shape with its edge moved out by `reach` pixels, which need not be whole.
    Coverage grown(double reach) const;
    void paint(Bitmap& target, int penX, int baseline, std::uint32_t color) const;

    int left = 0;
    int top = 0;
    Size size;
    std::vector<std::uint8_t> coverage;
};

class Glyph {
public:
    Glyph(Coverage shape, int advance) : shape_(std::move(shape)), advance_(advance) {}

    int advance() const { return advance_; }
    const Coverage& shape() const { return shape_; }
    const Coverage& outline(double reach) const;

private:
    Coverage shape_;
    int advance_;
    mutable std::map<double, Coverage> outlines_;
};

class Typeface {
public:
    // Throws std::runtime_error when the file is no font.
    Typeface(const std::string& file, int size);
    // From a font file held in memory, which must outlive the face: it opens nothing.
    Typeface(ByteView file, int size);
    ~Typeface();

    int ascent() const;
    int height() const;
    bool has(char32_t character) const;
    const Glyph& glyph(char32_t character);

private:
    Glyph rasterise(char32_t character) const;

    struct Native;
    std::unique_ptr<Native> native_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace brakkon
