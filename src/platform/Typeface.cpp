/*
 * Rasterises glyphs through SDL_ttf into 8-bit coverage maps, widens them into outlines and blends
 * them into bitmaps. A Typeface caches each glyph on first use, and a Glyph caches its outlines by
 * reach, so the costly work is done once. Coverage carries its offset from the pen and the
 * baseline, which lets a glyph and its wider outline be painted at the same pen position.
 */
#include "platform/Typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_ttf.h>

#include "base/Numbers.h"
#include "platform/Owned.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

// SDL_ttf counts its TTF_Init calls, so each typeface can hold a Library of its own.
struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

}  // namespace

// The library's stroker only takes whole pixels. A pixel's coverage says how far the edge reaches into it,
// so a disc around each one gives a smooth edge at any distance.
Coverage Coverage::grown(double reach) const {
    // A full pixel gives 255 * (1 + reach - distance), which is zero or less beyond this border.
    // With reach 1.5 the border is 2, and a pixel two steps away gets 127, about half coverage.
    const int border = toInt32(std::ceil(reach));
    const int side = 2 * border + 1;
    std::vector<int> disc;
    for (int y = -border; y <= border; ++y) {
        for (int x = -border; x <= border; ++x) disc.push_back(toInt32(255 * (reach - std::hypot(x, y))));
    }

    // Moving the origin out by the border keeps the original shape in place relative to the pen.
    Coverage wider{left - border, top - border, {size.width + 2 * border, size.height + 2 * border}};
    wider.coverage.resize(static_cast<std::size_t>(wider.size.width * wider.size.height));
    for (int at = 0; at < std::ssize(coverage); ++at) {
        const int covered = coverage.data()[at];
        if (covered == 0) continue;
        // The top left corner of the disc around this pixel: the wider map's own shift by the
        // border already cancels the disc's radius.
        std::uint8_t* line = wider.coverage.data() + at / size.width * wider.size.width + at % size.width;
        const int* gain = disc.data();
        for (int y = 0; y < side; ++y, gain += side) {
            std::uint8_t* out = line + y * wider.size.width;
            for (int x = 0; x < side; ++x) {
                // The strongest value wins, as adding up overlapping discs would swell the soft
                // edge. Negative gains drop out here, because out is never below 0.
                if (const int value = covered + gain[x]; value > out[x]) {
                    out[x] = static_cast<std::uint8_t>(value < 255 ? value : 255);
                }
            }
        }
    }
    return wider;
}

void Coverage::paint(Bitmap& target, int penX, int baseline, std::uint32_t color) const {
    const int atX = penX + left;
    // The loops run over only the part inside the target: at atX = -3 they start from column 3,
    // and a glyph wholly outside leaves them empty.
    const int atY = baseline + top;
    const int endX = std::min(size.width, target.width() - atX);
    const int endY = std::min(size.height, target.height() - atY);
    for (int y = std::max(0, -atY); y < endY; ++y) {
        const std::uint8_t* line = coverage.data() + y * size.width;
        std::uint32_t* out = target.row(atY + y).data();
        for (int x = std::max(0, -atX); x < endX; ++x) {
            if (line[x]) out[atX + x] = pixel::over(pixel::of(color, line[x]), out[atX + x]);
        }
    }
}

const Coverage& Glyph::outline(double reach) const {
    const auto found = outlines_.find(reach);
    return (found != outlines_.end() ? found : outlines_.emplace(reach, shape_.grown(reach)).first)->second;
}

// Members are destroyed in reverse order, so the font is closed before TTF_Quit runs.
struct Typeface::Native {
    Library library;
    Owned<TTF_Font, TTF_CloseFont> font;
};

Typeface::Typeface(const std::string& file, int size) : native_(std::make_unique<Native>()) {
    native_->font.reset(TTF_OpenFont(file.c_str(), size));
    if (!native_->font) throw std::runtime_error("cannot read the font " + file);
    // The fonts' own hints bend the strokes of small Hangul.
    TTF_SetFontHinting(native_->font.get(), TTF_HINTING_NONE);
}

Typeface::Typeface(ByteView file, int size) : native_(std::make_unique<Native>()) {
    // SDL does not copy these bytes and the font reads glyphs from them on demand, so they must
    // outlive the typeface. The 1 lets SDL_ttf free the reader along with the font.
    native_->font.reset(
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size));
    if (!native_->font) throw std::runtime_error("cannot read a font held in memory");
    TTF_SetFontHinting(native_->font.get(), TTF_HINTING_NONE);
}

Typeface::~Typeface() = default;

int Typeface::ascent() const {
    return TTF_FontAscent(native_->font.get());
}

int Typeface::height() const {
    return TTF_FontHeight(native_->font.get());
}

bool Typeface::has(char32_t character) const {
    return glyphs_.contains(character) || TTF_GlyphIsProvided32(native_->font.get(), character);
}

const Glyph& Typeface::glyph(char32_t character) {
    const auto found = glyphs_.find(character);
    return (found != glyphs_.end() ? found : glyphs_.emplace(character, rasterise(character)).first)->second;
}

Glyph Typeface::rasterise(char32_t character) const {
    TTF_Font* font = native_->font.get();
    int left = 0;
    int rise = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &rise, &advance);
    // A shaded surface has one byte to a pixel, and that byte is the coverage.
    const Owned<SDL_Surface, SDL_FreeSurface> cell(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // With no picture the advance still counts, so the pen moves on.
    if (!cell) return {{}, advance};

    // The cell starts at the pen, or left of it for a glyph that reaches back, and its top is the
    // ascent or a taller glyph's own rise. A left of -2, a rise of 15 and an ascent of 12 give -2
    // and -15.
    Coverage shape{std::min(left, 0), -std::max(rise, ascent()), {cell->w, cell->h}};
    for (int y = 0; y < cell->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than its width.
        const auto* line = static_cast<const std::uint8_t*>(cell->pixels) + y * cell->pitch;
        shape.coverage.insert(shape.coverage.end(), line, line + cell->w);
    }
    return {std::move(shape), advance};
}

}  // namespace brakkon
