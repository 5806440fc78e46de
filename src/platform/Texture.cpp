#include "platform/Texture.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include <SDL_opengles2.h>

#include "platform/Gpu.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

// OpenGL ES has no other byte order that every driver can make mip levels of.
void uploadAsRgba(int level, Bitmap pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
        for (std::uint32_t& value : pixels.row(y)) value = pixel::swapRedAndBlue(value);
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.row(0).data());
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

void Texture::upload(const Bitmap& picture) {
    ink_ = picture.inkBounds();
    glBindTexture(GL_TEXTURE_2D, name_);
    uploadAsRgba(0, picture.cropped(0, 0, size_));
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
