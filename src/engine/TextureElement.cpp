#include "engine/TextureElement.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

constexpr int kShortestSide = 8;
constexpr int kLongestSide = 2048;

int textureSide(int side) {
    return static_cast<int>(
        std::bit_ceil(static_cast<unsigned>(std::clamp(side, kShortestSide, kLongestSide))));
}

TextureMode modeOf(BlockFormat format) {
    if (format == BlockFormat::Bgra) return TextureMode::Normal;
    return format == BlockFormat::Dxt1 ? TextureMode::Dxt1 : TextureMode::Dxt5;
}

}  // namespace

Size TextureElement::textureSize(Size picture) {
    return {textureSide(picture.width), textureSide(picture.height)};
}

void TextureElement::setImage(Bitmap picture) {
    *this = {.rect = textureSize(picture.size()), .width = picture.width(), .height = picture.height()};
    tex = platform().gpu().createTexture(std::move(picture), rect);
}

void TextureElement::setBlock(ByteView block, Size picture) {
    *this = {.rect = textureSize(picture), .width = picture.width, .height = picture.height};
    try {
        mode = modeOf(Gpu::blockFormat(block));
        tex = platform().gpu().createCompressedTexture(block, rect);
    } catch (const std::runtime_error& error) {
        Debug::error(error.what());
    }
}

}  // namespace brakkon
