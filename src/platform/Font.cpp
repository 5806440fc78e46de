/*
 * Measures text and paints it into bitmaps, taking from a fallback file the characters that the
 * main one lacks. Measuring and painting both move the pen with Faces::walk, which keeps their
 * widths in agreement. A Family makes one face per size on demand, and render measures first, then
 * paints the outlines, then the letters. Fonts finds a font by name and falls back to RIX.
 */
#include "platform/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Pixel.h"
#include "platform/Typeface.h"

namespace brakkon {
namespace {

constexpr int kMargin = 2;
constexpr int kMaxSide = 2048;
constexpr int kMaxSize = 512;
constexpr double kMaxReach = 32;
constexpr int kUsualSize = 20;

constexpr const char* kRixFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr const char* kYgoFile = "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

// Half of the outline's size, at most 32 pixels: size 5 reaches 2.5. Zero means that there is no
// outline to paint.
double outlineReach(const TextStyle& style) {
    return style.outline && style.outline->size > 0 ? std::min(style.outline->size / 2, kMaxReach) : 0;
}

// Rounds the reach up to whole pixels, so a reach of 2.5 needs a margin of 3, while a reach of 1
// keeps the usual 2.
int marginOf(const TextStyle& style) {
    return std::max(kMargin, toInt32(std::ceil(outlineReach(style))));
}

void fade(Bitmap& picture, double alpha) {
    // An alpha of 0.5 becomes 128 of 255.
    const auto part = static_cast<std::uint32_t>(toInt32(std::round(std::clamp(alpha, 0.0, 1.0) * 255)));
    if (part == 255) return;
    for (int y = 0; y < picture.height(); ++y) {
        for (std::uint32_t& value : picture.row(y)) value = pixel::scaled(value, part);
    }
}

// A font file at every size that has been asked for.
class Family {
public:
    // A family that is held reads its file once, now, and opens it no more.
    Family(std::string file, bool isHeld) : file_(std::move(file)) {
        if (!isHeld || file_.empty()) return;
        held_ = files::read(file_);
        if (!held_) throw std::runtime_error("cannot read the font " + file_);
    }

    bool exists() const { return !file_.empty(); }

    // Adds a face to the map at the first use of a size, so even the const methods of Font can
    // change what is stored. References stay valid, since a map does not move its entries when it
    // grows.
    Typeface& at(int size) {
        // Sizes beyond the ends share one face: 900 uses that of 512, and 0 that of 1.
        size = std::clamp(size, 1, kMaxSize);
        if (held_) return sizes_.try_emplace(size, ByteView(*held_), size).first->second;
        return sizes_.try_emplace(size, file_, size).first->second;
    }

private:
    std::string file_;
    std::optional<Bytes> held_;
    // Last, so that the faces go before the file that they read.
    std::map<int, Typeface> sizes_;
};

}  // namespace

struct Font::Faces {
    // Calls visit(glyph, x) for each character, and answers where the pen ends.
    int walk(std::string_view text, const TextStyle& style, int x, auto visit) {
        Typeface& face = main.at(style.size);
        while (!text.empty()) {
            // Control characters, such as tabs and line breaks, come before the space and are
            // turned into one. Taking a character also shortens `text`, which ends the loop.
            const char32_t character = std::max(takeCharacter(text), U' ');
            // Without a fallback the main face answers even for a character that it lacks.
            const bool isOwn = face.has(character) || !fallback.exists();
            const Glyph& glyph = (isOwn ? face : fallback.at(style.size)).glyph(character);
            visit(glyph, x);
            x += glyph.advance() + style.letterSpacing;
        }
        return x;
    }

    // The pen runs on from one run to the next, so runs join without a gap. Three advances of 10
    // with a spacing of 2 end at 36 and give 34.
    int width(const TextLine& line, const TextStyle& style) {
        int x = 0;
        for (const TextRun& run : line.runs) x = walk(run.text, style, x, [](const Glyph&, int) {});
        // Spacing lies between letters, not after the last.
        return x == 0 ? 0 : std::max(x - style.letterSpacing, 0);
    }

    // Calls visit(glyph, x, baseline, color) for each character of a block of that measured width.
    void layOut(const TextBlock& text, const TextStyle& style, int blockWidth, auto visit) {
        // Ascent and line height come from the main face, so a fallback character does not shift
        // its line.
        const Typeface& face = main.at(style.size);
        const int margin = marginOf(style);
        int baseline = margin + face.ascent();
        for (const TextLine& line : text) {
            // The block's width includes both margins: in a block of 104 with margins of 2, a line
            // of 60 leaves 40 for indent to share out by the alignment.
            int x = margin + indent(line.align, blockWidth - 2 * margin - width(line, style));
            for (const TextRun& run : line.runs) {
                x = walk(run.text, style, x,
                         [&](const Glyph& glyph, int at) { visit(glyph, at, baseline, run.color); });
            }
            baseline += face.height() + style.leading;
        }
    }

    Family main;
    Family fallback;
};

Font::Font(const std::string& file, const std::string& fallbackFile, bool isHeld)
    : faces_(new Faces{Family(file, isHeld), Family(fallbackFile, isHeld)}) {
    // Makes the main face now, not at the first drawing. The fallback's faces wait until a
    // character needs them.
    faces_->main.at(kUsualSize);
}

Font::~Font() = default;

Size Font::measure(const TextBlock& text, const TextStyle& style) const {
    int widest = 0;
    for (const TextLine& line : text) widest = std::max(widest, faces_->width(line, style));
    // An empty block is as high as one line. Three lines of 24 with a leading of 4 make 80, to
    // which the margins are added.
    const int lines = std::max(static_cast<int>(text.size()), 1);
    const int height = std::max(lines * lineHeight(style.size) + (lines - 1) * style.leading, 0);
    return {widest + 2 * marginOf(style), height + 2 * marginOf(style)};
}

Bitmap Font::render(const TextBlock& text, const TextStyle& style) const {
    const Size size = measure(text, style);
    // Only the picture is capped; the layout below keeps the full measured width, so a wide block
    // is aligned as if it were uncut.
    Bitmap picture({std::min(size.width, kMaxSide), std::min(size.height, kMaxSide)});
    // Every outline comes first, or it would cover the letter before it.
    if (const double reach = outlineReach(style); reach > 0) {
        faces_->layOut(text, style, size.width, [&](const Glyph& glyph, int x, int baseline, std::uint32_t) {
            glyph.outline(reach).paint(picture, x, baseline, style.outline->color);
        });
        // Fading the finished outlines together keeps overlapping ones from showing darker, and
        // doing it before the letters leaves those at full strength.
        fade(picture, style.outline->alpha);
    }
    faces_->layOut(text, style, size.width,
                   [&](const Glyph& glyph, int x, int baseline, std::uint32_t color) {
                       glyph.shape().paint(picture, x, baseline, color);
                   });
    return picture;
}

int Font::ascent(int size) const {
    return faces_->main.at(size).ascent();
}

int Font::lineHeight(int size) const {
    return faces_->main.at(size).height();
}

int Font::width(std::string_view line, int size) const {
    return faces_->walk(line, {.size = size}, 0, [](const Glyph&, int) {});
}

void Font::paint(Bitmap& target, const TextRun& run, int size, int left, int top) const {
    // `top` is the upper edge of the line, while glyphs are placed by their baseline.
    const int baseline = top + ascent(size);
    faces_->walk(run.text, {.size = size}, left,
                 [&](const Glyph& glyph, int x) { glyph.shape().paint(target, x, baseline, run.color); });
}

Fonts::Fonts(bool areHeld) {
    // Each font has families of its own, so when held, the shared fallback file is read and stored
    // once for each of them.
    fonts_.try_emplace("RIX", kRixFile, kFallbackFile, areHeld);
    fonts_.try_emplace("YGO", kYgoFile, kFallbackFile, areHeld);
}

Fonts::~Fonts() = default;

const Font& Fonts::get(std::string_view name) const {
    const auto found = fonts_.find(name);
    // The constructor has entered RIX, so this lookup finds it for an unknown name.
    return found != fonts_.end() ? found->second : fonts_.at("RIX");
}

}  // namespace brakkon
