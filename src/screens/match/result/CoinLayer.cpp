/*
 * Turns a total into a limited number of points, starts one delayed tween for each, and draws the
 * shared sprite at all of them in every frame.
 */
#include "screens/match/result/CoinLayer.h"

#include <algorithm>
#include <ranges>

#include "engine/SoundManager.h"
#include "platform/Platform.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

constexpr int kWorthOfOne = 25;
constexpr int kMostCoins = 15;
constexpr ExPoint kStart{500, 0, 0};
constexpr double kSpacing = 8;
constexpr double kFlightSeconds = 0.5;
constexpr double kSecondsBetween = 0.1;

}  // namespace

// A total of 130 gives 130 / 25 = 5 coins. Below 25 there are none, and from 375 on there are 15.
CoinLayer::CoinLayer(int total)
    : coin_(add<SpriteElement>({}, "icon_coin")),
      points_(static_cast<std::size_t>(std::clamp(total / kWorthOfOne, 0, kMostCoins)), kStart) {
    int index = 0;
    for (ExPoint& point : points_) {
        // Each coin sets off 0.1 seconds after the one before, so the last of 15 lands after 1.4 +
        // 0.5 = 1.9 seconds.
        platform().tweener().to(this, {.values = {{&point.x, kSpacing * index}, {&point.alpha, 1}},
                                       .seconds = kFlightSeconds,
                                       .delay = kSecondsBetween * index,
                                       .onComplete = [] { SoundManager::getInstance().play(kSound); }});
        ++index;
    }
}

void CoinLayer::render(VexelView& view) {
    // Backwards, so that the first coin is drawn last and lies on top.
    for (const ExPoint& point : std::views::reverse(points_)) {
        coin_->moveTo(point);
        coin_->alpha = point.alpha;
        coin_->render(view);
    }
}

}  // namespace brakkon
