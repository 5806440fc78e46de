// The outlined text of the panels and of the screens around a match.
#pragma once

#include <cstdint>

#include "engine/Label.h"

namespace brakkon::lettering {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kYellow = 0xFFD84D;
inline constexpr std::uint32_t kCyan = 0x8FE0FF;

// Hangs from its position.
constexpr LabelStyle block(int size, Align align = Align::Left, std::uint32_t color = kWhite) {
    return {.color = color, .size = size, .align = align, .outline = {size < 20 ? 3.0 : 4.0}};
}

// Its position is at half its height.
constexpr LabelStyle line(int size, Align align = Align::Center, std::uint32_t color = kWhite) {
    LabelStyle style = block(size, align, color);
    style.valign = VAlign::Center;
    return style;
}

constexpr LabelStyle gothic(LabelStyle style) {
    style.fontName = "YGO";
    return style;
}

}  // namespace brakkon::lettering
