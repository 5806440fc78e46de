// A picture on the GPU. It lies at the top left of a texture whose sides are powers of two.
#pragma once

#include <memory>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "platform/Bitmap.h"
#include "platform/Gpu.h"

namespace brakkon {

// How a texture is stored, which decides how it is blended.
enum class TextureMode { Normal, Dxt1, Dxt5 };

struct TextureElement {
    // From 8 to 2048 a side; a longer picture is cut off.
    static Size textureSize(Size picture);

    void setImage(Bitmap picture);
    // A block that the GPU does not take is logged and leaves `tex` empty.
    void setBlock(ByteView block, Size picture);
    void dispose() { tex.reset(); }

    Size size() const { return {width, height}; }

    std::unique_ptr<Texture> tex;
    // The texture's size, and the picture's own.
    Size rect;
    int width = 0;
    int height = 0;
    TextureMode mode = TextureMode::Normal;
};

}  // namespace brakkon
