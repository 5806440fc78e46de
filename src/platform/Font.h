// Lays out lines of text and draws them into bitmaps. Lines break only where the caller breaks them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace brakkon {

enum class Align { Left, Center, Right };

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

// A hard edge around the glyphs that reaches half its size beyond them.
struct Outline {
    double size = 0;
    std::uint32_t color = 0;
    double alpha = 1;
};

struct TextStyle {
    int size = 20;
    int letterSpacing = 0;
    int leading = 0;
    std::optional<Outline> outline;
};

class Font {
public:
    // Throws std::runtime_error when the file is no font.
    explicit Font(const std::string& file);
    ~Font();

    // Includes a margin of two pixels on each side, or what the outline needs if that is more.
    Size measure(const TextBlock& text, const TextStyle& style) const;
    // A bitmap of the measured size, cut off at 2048 pixels a side.
    Bitmap render(const TextBlock& text, const TextStyle& style) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

// The game's two fonts, "RIX" and "YGO".
class Fonts {
public:
    Fonts();
    ~Fonts();

    // "RIX" for any name but "YGO".
    const Font& get(std::string_view name) const;

private:
    std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace brakkon
