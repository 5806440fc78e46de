// Arithmetic on single pixels 0xAARRGGBB whose colours are premultiplied by their alpha.
#pragma once

#include <cstdint>

namespace brakkon::pixel {

constexpr std::uint32_t kOpaque = 0xFF000000;

constexpr std::uint32_t alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// Multiplies all four channels by part / 255, rounded; two channels share each multiplication.
constexpr std::uint32_t scaled(std::uint32_t pixel, std::uint32_t part) {
    constexpr std::uint32_t kEvenChannels = 0x00FF00FF;
    const auto scalePair = [part](std::uint32_t pair) {
        const std::uint32_t product = (pair & kEvenChannels) * part + 0x00800080;
        return ((product + ((product >> 8) & kEvenChannels)) >> 8) & kEvenChannels;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

// A colour 0xRRGGBB at an opacity from 0 to 255.
constexpr std::uint32_t of(std::uint32_t color, std::uint32_t opacity) {
    return scaled(color | kOpaque, opacity);
}

constexpr std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    return top + scaled(bottom, 255 - alpha(top));
}

// To and from the byte order red, green, blue, alpha.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

}  // namespace brakkon::pixel
