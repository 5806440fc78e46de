#include "platform/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <SDL_opengles2.h>

#include "platform/Gpu.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

// OpenGL ES has no other byte order that every driver can make mip levels of.
void swapToRgba(Bitmap& pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
        for (std::uint32_t& value : pixels.row(y)) value = pixel::swapRedAndBlue(value);
    }
}

void uploadLevel(int level, const Bitmap& rgba) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.row(0).data());
}

void uploadAsRgba(int level, Bitmap pixels) {
    swapToRgba(pixels);
    uploadLevel(level, pixels);
}

// The picture at the top left of a transparent texture of that size, in the GPU's byte order, in one pass.
Bitmap rgbaLevel(const Bitmap& picture, Size size) {
    Bitmap level(size);
    const auto width = static_cast<std::size_t>(std::min(picture.width(), size.width));
    for (int y = 0; y < std::min(picture.height(), size.height); ++y)
        std::ranges::transform(picture.row(y).first(width), level.row(y).begin(), pixel::swapRedAndBlue);
    return level;
}

// The mean of two pixels in each of their four bytes, rounded up.
constexpr std::uint32_t meanUp(std::uint32_t one, std::uint32_t other) {
    return (one | other) - (((one ^ other) & 0xFEFEFEFE) >> 1);
}

// The next level of a picture whose sides are powers of two: each texel the mean of the pair across, and
// then of the two pairs down, rounded up each time. That is exactly what the software rasteriser's
// glGenerateMipmap gives, and it costs the CPU a fraction of a millisecond, where the rasteriser's first
// glGenerateMipmap compiles a program for it that holds up the frame for tens of milliseconds.
Bitmap halved(const Bitmap& level) {
    Bitmap next({std::max(level.width() / 2, 1), std::max(level.height() / 2, 1)});
    const int across = level.width() > 1 ? 1 : 0;
    const int down = level.height() > 1 ? 1 : 0;
    for (int y = 0; y < next.height(); ++y) {
        const auto top = level.row(y * 2);
        const auto bottom = level.row(y * 2 + down);
        const auto out = next.row(y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            const std::size_t left = x * 2;
            const std::size_t right = left + static_cast<std::size_t>(across);
            out[x] = meanUp(meanUp(top[left], top[right]), meanUp(bottom[left], bottom[right]));
        }
    }
    return next;
}

bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

void setFilters(GLint shrinking, GLint growing) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
}

}  // namespace

Texture::Texture(Gpu& gpu, Size size)
    : gpu_(gpu), size_(size), ink_{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)} {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilters(GL_NEAREST, GL_NEAREST);
}

Texture::~Texture() {
    gpu_.forget(*this);
    glDeleteTextures(1, &name_);
}

void Texture::upload(const Bitmap& picture, bool withLevels) {
    ink_ = picture.inkBounds();
    glBindTexture(GL_TEXTURE_2D, name_);
    Bitmap level = rgbaLevel(picture, size_);
    uploadLevel(0, level);
    // A side that is not a power of two would not halve evenly; the GPU makes those levels itself.
    if (!withLevels || !isPowerOfTwo(size_.width) || !isPowerOfTwo(size_.height)) return;
    for (int index = 1; level.width() > 1 || level.height() > 1; ++index) {
        level = halved(level);
        uploadLevel(index, level);
    }
    hasLevels_ = true;
}

void Texture::upload(ByteView block) {
    const BlockFormat format = texture_block::format(block);
    const auto levels = texture_block::levels(format, size_);
    if (block.size() < levels.back().offset + levels.back().length) {
        throw std::runtime_error("a texture block is too short for its size");
    }
    glGetError();
    for (int index = 0; const auto& [size, offset, length] : levels) {
        if (format == BlockFormat::Bgra) {
            Bitmap pixels(size);
            std::memcpy(pixels.row(0).data(), &block[offset], length);
            uploadAsRgba(index++, std::move(pixels));
        } else {
            const GLenum kind = format == BlockFormat::Dxt1 ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                            : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
            glCompressedTexImage2D(GL_TEXTURE_2D, index++, kind, size.width, size.height, 0,
                                   static_cast<GLsizei>(length), &block[offset]);
        }
    }
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the GPU refuses a texture block");
    hasLevels_ = true;
}

void Texture::select(Sampling sampling) const {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(sampling_, sampling) == sampling) return;
    if (sampling == Sampling::Mipmapped) {
        // Most textures are never drawn small, so their levels wait until one is.
        if (!std::exchange(hasLevels_, true)) glGenerateMipmap(GL_TEXTURE_2D);
        setFilters(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    } else {
        const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
        setFilters(filter, filter);
    }
}

}  // namespace brakkon
