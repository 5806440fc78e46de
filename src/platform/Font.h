// Lays out lines of text and draws them into bitmaps. Lines break only where the caller breaks them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/TextBlock.h"

namespace brakkon {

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
    // The fallback supplies the characters that the file lacks. Throws std::runtime_error when the file is
    // no font.
    // A font that `isHeld` reads its files into memory now, and opens them no more.
    explicit Font(const std::string& file, const std::string& fallbackFile = {}, bool isHeld = false);
    ~Font();

    // Includes a margin of two pixels on each side, or what the outline needs if that is more.
    Size measure(const TextBlock& text, const TextStyle& style) const;
    // A bitmap of the measured size, cut off at 2048 pixels a side.
    Bitmap render(const TextBlock& text, const TextStyle& style) const;

    // For callers that lay out their own text: one line, without a margin.
    int ascent(int size) const;
    int lineHeight(int size) const;
    int width(std::string_view line, int size) const;
    void paint(Bitmap& target, const TextRun& run, int size, int left, int top) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

// The game's two fonts, "RIX" and "YGO".
class Fonts {
public:
    // Fonts that `areHeld` read their files now, and open nothing after: for a process that may open nothing.
    explicit Fonts(bool areHeld = false);
    ~Fonts();

    // "RIX" for any name but "YGO".
    const Font& get(std::string_view name) const;

private:
    std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace brakkon
