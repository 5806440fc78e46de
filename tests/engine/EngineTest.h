// What the engine's tests share: a drawing view with one listening layer, and ways to measure pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/UILayer.h"
#include "support/SpriteBuilder.h"
#include "support/ViewHarness.h"

namespace brakkon {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}

namespace test {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// The box around every pixel that is about that colour; empty when there is none.
inline Rect boxOf(const Bitmap& screen, std::uint32_t color) {
    const auto isNear = [&](std::uint32_t pixel) {
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                            static_cast<int>(color >> shift & 0xFF)) < 60;
        });
    };
    double left = screen.width(), top = screen.height(), right = 0, bottom = 0;
    for (int y = 0; y < screen.height(); ++y) {
        double x = 0;
        for (const std::uint32_t pixel : screen.row(y)) {
            if (pixel != kBlack && isNear(pixel)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min<double>(top, y);
                bottom = y + 1;
            }
            ++x;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

struct EngineTest : testing::Test, ViewHarness {
    explicit EngineTest(Size stage = {800, 480}) : ViewHarness({.stageSize = stage}) {}

    Ref<UILayer> addLayer() {
        auto added = make<UILayer>();
        view->addPopUP(added);
        added->createUI();
        return added;
    }

    // A button of 40 by 20 that is red, and green while pressed.
    void loadButton() {
        SpriteBuilder()
            .picture({40, 20}, kRed)
            .picture({40, 20}, kGreen)
            .label("DEFAULT", {{0}})
            .label("OVER", {{1}})
            .push("button");
        loadPushed();
    }

    Owner owner;
    const Ref<UILayer> layer = addLayer();
};

}  // namespace test
}  // namespace brakkon
