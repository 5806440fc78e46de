// Text as lines of coloured runs, and the two ways to write one down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

enum class Align { Left, Center, Right };

// Where a line starts that leaves `spare` pixels of its room free.
constexpr int indent(Align align, int spare) {
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

// Colours are 0xRRGGBB; higher bits are ignored.
struct TextRun {
    std::string text;
    std::uint32_t color = 0;
};

// Aligned within the width of the block's widest line.
struct TextLine {
    std::vector<TextRun> runs;
    Align align = Align::Left;
};

using TextBlock = std::vector<TextLine>;

// Breaks a text at "\n", "\r" and "\r\n".
TextBlock plainText(std::string_view text, std::uint32_t color);
// Understands <p align>, <font color>, <br>, line breaks and entities; other tags are dropped.
TextBlock htmlText(std::string_view html, std::uint32_t color);

}  // namespace brakkon
