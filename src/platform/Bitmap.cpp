/*
 * Decodes, encodes, measures, crops and scales pictures of premultiplied pixels. Decoding compares
 * the claimed size with the limit before it hands the file to a reader, and encoding first turns
 * the colours back to straight alpha, as PNG stores them. Cropping and scaling leave their source
 * alone and answer with a new picture. SDL works on surfaces that borrow the pixel vectors.
 */
#include "platform/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/Owned.h"
#include "platform/PictureFile.h"
#include "platform/PictureReaders.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// SDL only reads the pixels of a source surface, but has no constant kind.
Surface surfaceOver(const std::vector<std::uint32_t>& pixels, Size size) {
    // The surface owns no pixels, so the vector must outlive it and keep its size. Rows follow
    // each other without gaps, four bytes a pixel.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), size.width,
                                                      size.height, 32, size.width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

std::uint32_t unpremultiplied(std::uint32_t value) {
    const std::uint32_t alpha = pixel::alpha(value);
    // Alpha 0 would divide by zero below, and at 255 both forms are the same.
    if (alpha == 0 || alpha == 255) return value;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        // Adding half of alpha rounds the division: at alpha 128 a channel of 64 gives (16320 +
        // 64) / 128 = 128. The cap keeps a colour larger than its alpha from spilling into the
        // next channel.
        straight |= std::min(255u, ((value >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

}  // namespace

Bitmap::Bitmap(Size size)
    : size_{std::max(size.width, 0), std::max(size.height, 0)},
      pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height)) {}

std::optional<Bitmap> Bitmap::decode(ByteView file, std::int64_t mostPixels, const std::stop_token& stop) {
    const std::optional<PictureFile> facts = PictureFile::read(file);
    // The product is taken in 64 bits, as 65536 by 65536 would overflow an int.
    if (!facts || std::int64_t{facts->size.width} * facts->size.height > mostPixels) return std::nullopt;
    return picture::readAtOwnSize(file, *facts, stop);
}

Bytes Bitmap::encodePng() const {
    std::vector<std::uint32_t> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), unpremultiplied);
    // Room for pixels that do not compress at all, with their filter bytes and chunk headers.
    Bytes file(straight.size() * 5 + 4096);
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    // The final 0 leaves the stream open, because its position tells the length of the file below.
    if (straight.empty() || IMG_SavePNG_RW(surfaceOver(straight, size_).get(), stream.get(), 0) != 0)
        return {};
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

Rect Bitmap::inkBounds() const {
    const auto isInk = [](std::uint32_t value) { return value != 0; };
    // Starts beyond the far corner, with `end` at zero, so that the first inked row sets both. An
    // `end` still at zero means that no ink was found.
    Point first{static_cast<double>(width()), static_cast<double>(height())};
    Point end;
    for (int y = 0; y < height(); ++y) {
        const auto line = row(y);
        const auto left = std::find_if(line.begin(), line.end(), isInk);
        if (left == line.end()) continue;
        // base() lies one past the last inked pixel: ink in columns 2 to 5 gives left 2 and right
        // 6, a width of 4.
        const auto right = std::find_if(line.rbegin(), line.rend(), isInk).base();
        first = {std::min(first.x, static_cast<double>(left - line.begin())), std::min<double>(first.y, y)};
        end = {std::max(end.x, static_cast<double>(right - line.begin())), y + 1.0};
    }
    return end == Point{} ? Rect{} : Rect{first.x, first.y, end.x - first.x, end.y - first.y};
}

Bitmap Bitmap::cropped(int x, int y, Size size) const {
    Bitmap part(size);
    // Cutting 10 columns from x = -3 out of a picture 5 wide copies columns 0 to 4 into columns 3
    // to 7 of the part.
    const int left = std::max(x, 0);
    const int right = std::min(x + part.width(), width());
    // Without overlap the range would run backwards, and the part stays transparent.
    if (left >= right) return part;
    for (int line = std::max(y, 0); line < std::min(y + part.height(), height()); ++line) {
        std::copy(row(line).begin() + left, row(line).begin() + right,
                  part.row(line - y).begin() + (left - x));
    }
    return part;
}

Bitmap Bitmap::scaled(Size size) const {
    if (size == size_) return *this;
    if (pixels_.empty() || size.width <= 0 || size.height <= 0) return Bitmap(size);
    // Bilinear sampling skips pixels when it shrinks by more than half, so it gets there in steps.
    Bitmap step({std::max(size.width, (width() + 1) / 2), std::max(size.height, (height() + 1) / 2)});
    SDL_SoftStretchLinear(surfaceOver(pixels_, size_).get(), nullptr,
                          surfaceOver(step.pixels_, step.size_).get(), nullptr);
    // From width 100 to 10 the steps are 50, 25, 13 and 10; enlarging takes a single step.
    return step.size_ == size ? step : step.scaled(size);
}

}  // namespace brakkon
